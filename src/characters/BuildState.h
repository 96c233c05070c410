#pragma once

#include "characters/BaseState.h"

class Character;
class CharacterAnimator;
class CharacterStats;

namespace BuilderStates {
enum class State : int { NotBuilding = 0, WaitForStartBuilding = 1, ProcessBuilding = 2, RunToBuilding = 3 };
}

/// The character's side of construction: wait at the site, run to it, and hammer one hit per building interval.
class BuildState : public BaseState {
public:
    BuildState(Character& character, CharacterAnimator& animator, CharacterStats& stats);

    void Enter() override;
    void Exit() override;
    void Pause() override;
    Vec3 Continue(CharacterMover& mover) override;
    using BaseState::Continue;

    BuilderStates::State CurrentState() const;
};
