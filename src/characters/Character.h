#pragma once

#include <map>
#include <memory>
#include <optional>

#include "characters/Fighter.h"
#include "characters/StateKind.h"
#include "characters/StateSwitcher.h"

class BaseState;

/// One of the player's colonists.
class Character : public Fighter {
public:
    using StateTable = std::map<StateKind, std::unique_ptr<BaseState>>;

    Character();
    ~Character() override;

    /// Switches its state machine to its state object of that kind. The coarse state and the idle-action restart
    /// around the switch come with the character.
    void ChangeState(StateKind kind, bool exitFromPrevious);
    // Remembers the running task and pauses it; comes with the character.
    void PauseCurrentTask() {}

    BaseState* CurrentState() const { return _switcher ? _switcher->CurrentState() : nullptr; }
    BaseState* State(StateKind kind) const;

protected:
    /// Takes a fresh state table and starts in the state of kind `initial`, which the table must hold.
    void SetStates(StateTable states, StateKind initial);

private:
    StateTable _states;
    std::optional<StateSwitcher> _switcher;
};
