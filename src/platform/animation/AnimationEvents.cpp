/*
 * Keeps one table from a scene object to its listeners and hands clip events out through it.
 * Adding a listener stores a life handle beside it; delivery, listing and sweeping use that handle
 * to pass over or drop listeners whose component has died, so a component need not sign off.
 * Delivery prefers the listeners registered under the event's name and falls back to the catch-all
 * ones.
 */
#include "platform/animation/AnimationEvents.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/scene/Component.h"

namespace AnimationEvents {
namespace {

struct Listener {
    Life owner;
    // Only compared by address, in Forget; whether the component still lives is asked of `owner`.
    const Component* component = nullptr;
    std::string function;  // empty for a catch-all
    Callback callback;
};

// By object; a listener whose component is gone drops out at the next delivery to that object.
std::unordered_map<const SceneObject*, std::vector<Listener>>& Listeners() {
    static std::unordered_map<const SceneObject*, std::vector<Listener>> listeners;
    return listeners;
}

// Drops the objects whose listeners are all gone, once the table has doubled since the last sweep, so that it stays
// as large as the listening objects that live.
void Sweep() {
    static std::size_t sweptAt = 64;
    auto& listeners = Listeners();
    // With the starting value of 64 the first sweep comes at 128 objects; if 100 of them remain,
    // the next comes at 200. The floor of 64 keeps a small table from being scanned at every add.
    if (listeners.size() < 2 * sweptAt) return;
    for (auto entry = listeners.begin(); entry != listeners.end();) {
        std::erase_if(entry->second, [](const Listener& listener) { return !listener.owner.IsAlive(); });
        entry = entry->second.empty() ? listeners.erase(entry) : std::next(entry);
    }
    sweptAt = std::max<std::size_t>(listeners.size(), 64);
}

void Add(Component& owner, std::string function, Callback callback) {
    Sweep();
    Listeners()[&owner.Object()].push_back({owner.GetLife(), &owner, std::move(function), std::move(callback)});
}

}  // namespace

void Listen(Component& owner, std::string function, Callback callback) {
    if (function.empty()) throw std::invalid_argument("an animation event listener needs a function name");
    Add(owner, std::move(function), std::move(callback));
}

void ListenToAll(Component& owner, Callback callback) { Add(owner, {}, std::move(callback)); }

void Forget(const Component& owner) {
    const auto found = Listeners().find(&owner.Object());
    if (found == Listeners().end()) return;
    // A list emptied here keeps its table entry until the next delivery to the object or a sweep
    // takes it out.
    std::erase_if(found->second, [&](const Listener& listener) { return listener.component == &owner; });
}

std::vector<std::string> Listened(const SceneObject& object) {
    std::vector<std::string> functions;
    const auto found = Listeners().find(&object);
    if (found == Listeners().end()) return functions;
    for (const Listener& listener : found->second) {
        if (listener.owner.IsAlive()) functions.push_back(listener.function);
    }
    return functions;
}

void Deliver(SceneObject& object, const AnimationEvent& event) {
    const auto found = Listeners().find(&object);
    // The callbacks are copied out before the first one runs, because a callback may add or remove
    // listeners and so change the list or the table under the loop.
    std::vector<Callback> named;
    std::vector<Callback> catchAll;
    if (found != Listeners().end()) {
        std::vector<Listener>& list = found->second;
        std::erase_if(list, [](const Listener& listener) { return !listener.owner.IsAlive(); });
        for (const Listener& listener : list) {
            if (listener.function.empty()) {
                catchAll.push_back(listener.callback);
            } else if (listener.function == event.function) {
                named.push_back(listener.callback);
            }
        }
        if (list.empty()) Listeners().erase(found);
    }
    const std::vector<Callback>& chosen = named.empty() ? catchAll : named;
    if (chosen.empty()) {
        Errors::Report(object.Path() + ": no component handles the animation event \"" + std::string{event.function} +
                       "\"");
        return;
    }
    for (const Callback& callback : chosen) Errors::Guard([&] { callback(event); });
}

}  // namespace AnimationEvents
