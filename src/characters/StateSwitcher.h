#pragma once

#include "platform/core/Ref.h"

class BaseState;
class Fighter;

/// Holds an agent's running state and keeps two permission flags of its owner in step with every switch: whether the
/// owner may heal in the safe zone and whether it may start an event.
class StateSwitcher {
public:
    /// Enters `initial` at once when given; sets no flag. `owner` may be null (the lumberjack has none).
    StateSwitcher(BaseState* initial, Fighter* owner);

    /// Sets the owner's flags from the kind of `state`, exits the current state when asked, then enters `state`.
    /// Switching to the current state with exit restarts it.
    void ChangeState(BaseState& state, bool exitFromPrevious);

    BaseState* CurrentState() const { return _current; }
    /// Replaces the current state and does nothing else: no exit, no enter, no flag. Only the resume step uses it.
    void SetCurrentState(BaseState* state) { _current = state; }

private:
    BaseState* _current = nullptr;
    Ref<Fighter> _owner;
};
