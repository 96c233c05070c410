#pragma once

#include "characters/Fighter.h"
#include "combat/Enemy.h"
#include "platform/scene/Template.h"

class FightStartCollider;
class KestEnemyAnimator;
class KestEnemyContainer;
class KestEnemyMover;
class ParticleEffect;
class TargetFollower;

/// An enemy of the joystick scene: it wanders round its spawn point, walks after the hero that comes into its sight,
/// strikes it at melee range and goes back to wandering when the hero gets away or is defeated. A killed one vanishes
/// two seconds later in a puff.
class KestEnemy : public Fighter {
public:
    /// Metres within which a strike lands.
    static constexpr float kStrikeReach = 2.5f;
    /// Seconds from death to removal, and from the puff's start to its end.
    static constexpr float kRemovalDelay = 2;
    static constexpr float kRemainsSeconds = 3;
    static constexpr float kRemainsHeight = 1;  // metres above the enemy

    // Set by the scene.
    int _damage = 1;
    int _health = 10;
    float _waitOnIdlePointDuration = 5;  // seconds at the end of a wander walk
    Template<ParticleEffect> _deadParticle;
    Ref<KestEnemyMover> _mover;
    Ref<KestEnemyAnimator> _animator;
    Ref<TargetFollower> targetFollower;

    EnemyState State = EnemyState::Idle;
    float WaitOnIdlePointDuration() const { return _waitOnIdlePointDuration; }

    void Init(KestEnemyContainer& container);

    // The handlers of its own fight events.
    void TakeDamage(int damage, bool byCharacter);
    void HitCharacter(int damage, int id);
    void DetectTarget(Fighter* target, bool isOvertaking);
    void StartHitting(Fighter* target, FightStartCollider* startCollider);
    void RunToTarget(Vec3 point);
    void ExitFromDetectionCollider();
    void Dead();

    void ActivateFighter();
    void ChangeState(EnemyState state) { State = state; }
    void SetSpawnPoint(Vec3 point);

private:
    void OnDestroy() override { _deadTween.Kill(); }
    void ListenToOwnFight();
    void Remove();

    Ref<FightStartCollider> _startCollider;
    Ref<KestEnemyContainer> _enemyContainer;
    Tween _deadTween;
};
