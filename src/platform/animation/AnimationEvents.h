#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class Component;
class SceneObject;

/// One event of a clip as it reaches a listener. A clip event gives any of the three arguments; the rest are zero.
struct AnimationEvent {
    std::string_view function;
    int intValue = 0;
    float floatValue = 0;
    std::string_view text;
};

/// Delivers clip events to the components of the animated object by function name. A listener stays until its
/// component is destroyed or it is removed. An event that nobody on the object listens to is a fault, reported
/// through `Errors`, unless a component there catches all events.
namespace AnimationEvents {

using Callback = std::function<void(const AnimationEvent&)>;

/// `owner` listens on its own object; call it from its create step on, when it has one.
void Listen(Component& owner, std::string function, Callback callback);
/// Takes every event of the object that no named listener handles (a component that swallows them).
void ListenToAll(Component& owner, Callback callback);
/// Removes every listener of `owner`.
void Forget(const Component& owner);

/// The function names that live components of `object` listen to, in the order they were added; an empty name for a
/// component that catches all events.
std::vector<std::string> Listened(const SceneObject& object);

/// Calls the listeners of `object` for `event`, each guarded; reports an event that none handles.
void Deliver(SceneObject& object, const AnimationEvent& event);

}  // namespace AnimationEvents
