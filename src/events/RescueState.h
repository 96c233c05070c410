#pragma once

#include <functional>

#include "events/EventBaseState.h"

class Character;
class CharacterMover;
class SceneObject;

/// A character freeing a captive. Its run comes with the rescues.
class RescueState : public EventBaseState {
public:
    RescueState(CharacterMover& mover, std::function<void()> lookAtTarget);

    /// The captive being rescued. Empty until the rescues are built.
    void SetSavingCharacter(SceneObject* /*savingCharacter*/) {}
};
