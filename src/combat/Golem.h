#pragma once

#include <map>
#include <memory>

#include "characters/Fighter.h"
#include "characters/StateKind.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Pool.h"
#include "platform/scene/Template.h"
#include "platform/timing/Tween.h"

class BaseState;
class EventBaseState;
class FightDetectionCollider;
class FightStartCollider;
class GolemAnimator;
class GolemMover;
class ParticleEffect;
class StateSwitcher;

/// The one friendly stone guardian of a map. He sleeps until bought, then patrols his way points, fights every enemy
/// that comes into his sight and, during a raid, guards the base. Nothing hurts him: his health stays 1 and he never
/// dies.
class Golem : public Fighter {
public:
    Golem();
    ~Golem() override;

    // Set by the scene.
    Template<ParticleEffect> _regularHitParticle;
    Template<ParticleEffect> _finalHitParticle;
    Ref<ParticleEffect> _sleepParticle;

    /// The wake-up after a purchase; `Init` follows with the same values after the wake-up clip.
    void Activate(float waitOnPointDelay, int damage, Vec3 raidIdlePoint, float stoneStateChance);
    /// Makes him an active fighter and starts his patrol; nothing while his object is hidden.
    void Init(float waitOnPointDelay, int damage, Vec3 raidIdlePoint, float stoneStateChance);
    /// A raid starts: he runs to the base raid point and guards it. Before his `Init` the raid waits for it.
    void PrepareForRaid();
    /// The raid is over: back to the patrol.
    void StopRaid();

    void ChangeState(StateKind kind, bool exitFromPrevious);
    /// Remembers an interrupted event state and exits it; any other state is simply left for the fight.
    void PauseCurrentTask();
    /// After a fight, and at the end of a raid: back to the remembered event state, or to the patrol.
    void ContinuePreviousTask();
    void RunToFightTarget(Vec3 position);
    void ReachedToRaidPoint();
    /// The effect of hit id 0 or 1 (ordinary) or 2 (the final, big hit) at `position`; other ids show nothing.
    void PlayParticle(int id, Vec3 position);

    BaseState* CurrentState() const;
    /// True once `Init` has built his states.
    bool IsInitialised() const { return _stateSwitcher != nullptr; }
    bool IsOnBaseGuarding() const { return _onBaseGuarding; }
    ::FightDetectionCollider* FightDetectionCollider() const { return _fightDetectionCollider.Get(); }
    GolemMover& Mover() const { return *_mover; }

    /// 1 walking, 2 running.
    Event<int> OnStartMove;
    Event<> OnStopMove;
    Event<> OnStartFight;
    Event<> OnStopFight;
    Event<> OnReached;

    /// He is running back to the base raid point: he detects and starts no fight meanwhile.
    bool IsRunToRaid = false;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;

private:
    template <class State>
    bool IsIn() const;
    void RunBackToRaidPoint();
    void ReturnFinalParticle();

    Ref<GolemAnimator> _animator;
    Ref<GolemMover> _mover;
    Ref<::FightDetectionCollider> _fightDetectionCollider;
    std::map<StateKind, std::unique_ptr<BaseState>> _states;
    std::unique_ptr<StateSwitcher> _stateSwitcher;
    EventBaseState* _previousState = nullptr;
    Vec3 _raidIdlePoint{};
    bool _onBaseGuarding = false;
    Pool<ParticleEffect> _regularParticlePool;
    Ref<ParticleEffect> _currentFinalParticle;
    Tween _initTween;
};
