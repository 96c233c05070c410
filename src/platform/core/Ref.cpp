#include "platform/core/Ref.h"

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

#include <cxxabi.h>

void Life::Release() {
    if (--_record->holders == 0) delete _record;
    _record = nullptr;
}

Tracked::Tracked() { _life._record = new Life::Record{}; }

Tracked::~Tracked() { _life._record->alive = false; }

namespace {

// "Tower**" from the mangled name of a pointer to a pointer, so that an incomplete type can be named.
std::string ReadableName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> name{abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     &std::free};
    std::string text = status == 0 && name ? name.get() : type.name();
    while (!text.empty() && (text.back() == '*' || text.back() == ' ')) text.pop_back();
    return text;
}

}  // namespace

void ThrowEmptyRef(const std::type_info& pointerType) {
    throw std::logic_error("used an empty reference to " + ReadableName(pointerType));
}
