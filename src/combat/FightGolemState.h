#pragma once

#include "characters/BaseState.h"
#include "platform/core/Ref.h"
#include "platform/timing/Tween.h"

class Fighter;
class FightStartCollider;
class Golem;
class GolemMover;

/// The golem's melee: he runs to the enemy he saw, faces it and strikes until it dies or leaves his sight.
class FightGolemState : public BaseState {
public:
    FightGolemState(GolemMover& mover, Golem& golem, FightStartCollider* fightCollider);

    void Enter() override;
    void Exit() override;

private:
    void SetTarget(Fighter* target, bool overtakes);
    void StartHitting(Fighter* target, FightStartCollider* collider);
    void Hit(int damage, int id);
    void EndFight();
    void FaceTarget(float seconds);

    GolemMover& _mover;
    Golem& _golem;
    Ref<FightStartCollider> _fightCollider;
    Ref<Fighter> _listenedTarget;  // whose `OnDead` this state hears
    bool _isExit = true;
    Tween _lookTween;
};
