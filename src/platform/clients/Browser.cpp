#include "platform/clients/Browser.h"

#include <thread>

#include <spawn.h>
#include <sys/wait.h>

#include "platform/core/Log.h"

extern char** environ;

namespace Browser {

bool IsSafeAddress(std::string_view url) {
    constexpr std::string_view kScheme = "https://";
    if (url.size() <= kScheme.size() || url.size() > 2048) return false;
    for (std::size_t i = 0; i < kScheme.size(); ++i) {
        const char c = url[i];
        if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != kScheme[i]) return false;
    }
    for (const char c : url) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7f) return false;
    }
    // A host must follow, not a path or a credential.
    const char first = url[kScheme.size()];
    return first != '/' && first != '@' && first != '?' && first != '#' && first != ':';
}

bool Open(const std::string& url) {
    if (!IsSafeAddress(url)) {
        Log::Warning("An address that is not a plain https one is not opened");
        return false;
    }
    std::string program = "xdg-open";
    std::string address = url;
    char* arguments[] = {program.data(), address.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0) {
        Log::Warning("The browser cannot be started");
        return false;
    }
    // The opener is waited for aside, so that the game does not stall and leaves no zombie.
    std::thread([child] {
        int status = 0;
        waitpid(child, &status, 0);
    }).detach();
    return true;
}

}  // namespace Browser
