#pragma once

#include <functional>
#include <memory>
#include <string>

class Animator;

/// Game code attached to a controller state by name. Each animator has its own instance for each state that names
/// it. Enter runs when a transition into the state begins (or the default state first plays), update once a frame
/// while it is the current state, exit when a transition out of it begins.
class AnimatorBehaviour {
public:
    virtual ~AnimatorBehaviour() = default;
    virtual void OnStateEnter(Animator& /*animator*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/) {}
    virtual void OnStateExit(Animator& /*animator*/) {}
};

/// The behaviours that controllers may name.
namespace AnimatorBehaviours {

using Factory = std::function<std::unique_ptr<AnimatorBehaviour>()>;

/// A second registration of a name replaces the first.
void RegisterFactory(const std::string& name, Factory factory);

template <class T>
void Register(const std::string& name) {
    RegisterFactory(name, [] { return std::make_unique<T>(); });
}

/// A new instance, or null for a name that was never registered.
std::unique_ptr<AnimatorBehaviour> Create(const std::string& name);

}  // namespace AnimatorBehaviours
