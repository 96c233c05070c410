#pragma once

#include "characters/BaseState.h"
#include "platform/core/Ref.h"
#include "platform/timing/Tween.h"

class Enemy;
class EnemyMover;
class Fighter;
class FightStartCollider;

/// Fights one target, takes damage and dies. Damage from towers, lightning and safe zones also comes through here,
/// whatever the enemy's current state.
class FightEnemyState : public BaseState {
public:
    FightEnemyState(Enemy& enemy, EnemyMover& mover, FightStartCollider* fightCollider);
    ~FightEnemyState() override;

    void Enter() override;
    void Exit() override;

    void TakeDamage(int damage, bool byCharacter);
    void HitTarget(int damage, int id);
    void SetTarget(Fighter* target, bool isOvertaking);
    void StartHittingTarget(Fighter* target, FightStartCollider* collider);
    void ExitFromFight();
    void TakeDamageByTower(int damage);
    void Dead();
    void EnterToSafeZone();
    void ExitFromSafeZone();

    /// An arrival of the chase: a target still alive but not in reach is run to again.
    void Reached();

    bool IsExited() const { return _isExit; }

private:
    void Subscribe();
    void Unsubscribe();
    void ForgetTarget();
    void LeaveReach();
    bool TargetGone() const;
    void Watch();

    Enemy& _enemy;
    EnemyMover& _mover;
    Ref<FightStartCollider> _fightCollider;
    bool _isExit = true;
    bool _subscribed = false;
    bool _inSafeZone = false;
    Tween _lookTween;
    Tween _watchTween;
};
