#pragma once

#include "platform/animation/Animator.h"
#include "platform/scene/Component.h"

class Golem;
class ParticleEffect;

/// Drives the golem's animator from his move and fight events, and his sleep effect.
class GolemAnimator : public Component {
public:
    void Init(Golem& golem, ParticleEffect* sleepParticle);

    /// Straight to the awake idle pose.
    void FastIdle();
    /// The wake-up after a purchase.
    void Activate();
    /// 1 walking, 2 running.
    void StartMove(int speed);
    void StopMove();
    void StartFight();
    void StopFight();
    /// Turns to stone at a patrol stop; the sleep effect comes a moment later.
    void GoToStone();
    void GoToRise();

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    void Wake();

    static constexpr ParameterId kMoveSpeed = Animator::Id("MoveSpeed");
    static constexpr ParameterId kMoving = Animator::Id("Moving");
    static constexpr ParameterId kFighting = Animator::Id("Fighting");
    static constexpr ParameterId kFastIdle = Animator::Id("FastIdle");
    static constexpr ParameterId kActivate = Animator::Id("Activate");
    static constexpr ParameterId kGoToStone = Animator::Id("GoToStone");
    static constexpr ParameterId kGoToRise = Animator::Id("GoToRise");

    Ref<Animator> _animator;
    Ref<Golem> _golem;
    Ref<ParticleEffect> _sleepParticle;
    Tween _sleepTween;
};
