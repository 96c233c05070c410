#pragma once

#include <functional>

#include "platform/core/Event.h"
#include "platform/scene/SceneObject.h"
#include "platform/timing/Routine.h"
#include "platform/timing/Tween.h"

class Collider;

/// A piece of behaviour on a scene object. Its steps come in the order create, enable, start, update, disable, destroy.
class Component : public Tracked {
public:
    ~Component() override;

    SceneObject& Object() const { return *_object; }
    Vec3 Position() const { return _object->Position(); }

    /// A disabled component gets no start or update; its routines and tweens go on.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return _enabled; }
    /// True from its enable step to its disable step.
    bool IsRunning() const { return _running; }

    /// Runs the routine at once, up to its first wait. It ends when the object is hidden or destroyed; on a hidden
    /// object it does not start.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();
    /// A delayed call in game time, linked to the object: it also comes while that is hidden.
    Tween After(float seconds, std::function<void()> call);

    // Contacts of the colliders on this object. A component that does not override the stay is asked it only once.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) { _hearsStays = false; }
    virtual void OnTriggerExit(Collider& /*other*/) {}
    bool HearsStays() const { return _hearsStays; }

protected:
    /// Once, when the object is first active, also for a disabled component.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only after a create step.
    virtual void OnDestroy() {}
    /// The game goes to the background (true) or comes back (false).
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}

private:
    friend class LifeCycle;
    friend class SceneObject;

    // A component that does not override one of these is asked only once.
    virtual void OnUpdate() { _update.wanted = false; }
    /// After animation, movement and contacts.
    virtual void OnLateUpdate() { _lateUpdate.wanted = false; }

    struct Turn {
        bool wanted = true;
        bool listed = false;
    };

    SceneObject* _object = nullptr;
    std::vector<RoutineHandle> _routines;
    Turn _update;
    Turn _lateUpdate;
    bool _hearsStays = true;
    bool _enabled = true;
    bool _running = false;
    bool _created = false;
    bool _started = false;
};
