#pragma once

#include "characters/Fighter.h"
#include "characters/StateKind.h"

/// The guardian golem.
class Golem : public Fighter {
public:
    // Remembers the running state and pauses it; comes with the golem.
    void PauseCurrentTask() {}
    // Switches to its state of that kind; comes with the golem.
    void ChangeState(StateKind /*kind*/, bool /*exitFromPrevious*/) {}
    // Runs to its raid point and guards the base; comes with the golem.
    void PrepareForRaid() {}
    // Leaves base guarding for its patrol; comes with the golem.
    void StopRaid() {}
    /// Running back to its raid point, when it takes up no fight; comes with the golem.
    bool IsRunToRaid = false;
};
