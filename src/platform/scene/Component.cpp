/*
 * Holds the handles of a component's routines and hands its switching on and off to LifeCycle once
 * it sits on an object.
 */
#include "platform/scene/Component.h"

#include <algorithm>

#include "platform/scene/LifeCycle.h"

Component::~Component() { StopAllRoutines(); }

void Component::SetEnabled(bool enabled) {
    if (_object) {
        LifeCycle::SetEnabled(*this, enabled);
    } else {
        // Without an object there is no step to run; LifeCycle::Enable reads the flag later.
        _enabled = enabled;
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!_object || !_object->IsActive()) return {};
    std::erase_if(_routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    RoutineHandle handle = Routines::Add(std::move(routine), _object);
    // Listed before its first slice runs, so that a StopAllRoutines from within that slice reaches
    // it too.
    _routines.push_back(handle);
    Routines::RunFirstSlice(handle);
    return handle;
}

void Component::StopAllRoutines() {
    // Taken out first, so the loop does not depend on a list that a stop might change.
    const std::vector<RoutineHandle> routines = std::move(_routines);
    _routines.clear();
    for (RoutineHandle handle : routines) handle.Stop();
}
