#pragma once

#include "characters/BaseState.h"
#include "platform/core/Event.h"
#include "platform/timing/Tween.h"

class Character;
class CharacterAnimator;
class CharacterStats;
class IBuild;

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

private:
    void Bind();
    void Unbind();
    void WaitForBuilding(IBuild* site);
    void StartBuilding(IBuild* site, CharacterMover* mover);
    void Reached();
    void StartHammering();
    /// One hammer hit; the next is scheduled first.
    void Build();
    void StopBuilding();
    void FinishTask();
    void RunToSite(CharacterMover& mover);

    Character& _character;
    CharacterAnimator& _animator;
    CharacterStats& _stats;
    BuilderStates::State _currentState = BuilderStates::State::NotBuilding;
    Ref<IBuild> _currentBuilding;
    Tween _buildingTween;
    Event<> _onStopBuilding;
};
