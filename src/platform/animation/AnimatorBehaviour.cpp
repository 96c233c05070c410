/*
 * Maps behaviour names to their factories in one table shared by the whole program; it is built on
 * first use, so registering during static initialisation works whatever the order.
 */
#include "platform/animation/AnimatorBehaviour.h"

#include <map>

namespace AnimatorBehaviours {
namespace {
std::map<std::string, Factory, std::less<>>& Factories() {
    static std::map<std::string, Factory, std::less<>> factories;
    return factories;
}
}  // namespace

void RegisterFactory(const std::string& name, Factory factory) { Factories()[name] = std::move(factory); }

std::unique_ptr<AnimatorBehaviour> Create(const std::string& name) {
    const auto found = Factories().find(name);
    return found == Factories().end() ? nullptr : found->second();
}

}  // namespace AnimatorBehaviours
