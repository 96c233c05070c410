#pragma once

#include "platform/scene/Component.h"
#include "platform/timing/Tween.h"

class Animator;
class Enemy;
class NavAgent;

/// Drives an enemy's animation controller: "Idle", "Run", "Walk" and "Dead" triggers, the "Fight" and
/// "CollectFromStorage" bools and the "Animator ID" variant (1..3).
class EnemyAnimator : public Component {
public:
    Ref<::Animator> _animator;  // scene data
    Ref<NavAgent> _agent;       // scene data

    void Init();
    void PlayIdleAnimation();
    void ResetTriggers();
    void PlayMoveAnimation(bool isRunning);
    void PlayFightAnimation();
    void StopFight();
    void PlayDeadAnimation();
    void PlayCollectFromStorageAnimation();
    void StopCollectingFromStorage();
    /// Animation speed 0 and no turning.
    void Freeze();
    /// Back to full speed, at once for a dead enemy, else over 1 s; turning comes back in both cases.
    void Unfreeze(bool isDead);

    ::Animator* Animator() const { return _animator; }

private:
    Ref<Enemy> _enemy;
    float _rotationSpeed = 0;  // degrees per second, the agent's own, saved at `Init`
    bool _rotationSaved = false;
    Tween _speedTween;
};
