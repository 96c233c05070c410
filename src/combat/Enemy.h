#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "characters/Fighter.h"
#include "characters/StateKind.h"
#include "platform/core/Pool.h"
#include "platform/scene/Template.h"
#include "platform/timing/Tween.h"

class BaseState;
class EnemyAnimator;
class EnemyMover;
class EnemyResourceHandler;
class EnemyStats;
class EventContainer;
class FadingObject;
class FightEnemyState;
class IceSpellParticle;
class NavAgent;
class ParticleEffect;
class RaidContainer;
class SceneObject;
class StateSwitcher;

/// The coarse state that other components read.
enum class EnemyState { Idle = 0, Fighting = 1, Dead = 2 };

/// The map's hostile unit: a wanderer of a spawn group, a raider, a boss or the guard of a captive. It finds and fights
/// the colonists and the golem through its fight triggers, and its behaviour lives in its five states.
class Enemy : public Fighter {
public:
    /// Which gem pickup a kill drops.
    enum class GemType { Normal = 0, Lite = 1 };

    Enemy();
    ~Enemy() override;

    // Scene data.
    int gemsAmountMin = 0;  // gems dropped on a kill, both ends included
    int gemsAmountMax = 0;
    int dropChance = 0;  // per cent, 0..100
    GemType _gemType = GemType::Normal;
    Ref<ParticleEffect> _deactivateParticle;  // played where the enemy is hidden without dying
    /// Makes the puff left where a dead body is removed; the copy is destroyed 3 s later.
    Template<ParticleEffect> _deadParticle;
    Ref<ParticleEffect> _lightningStrikeParticle;
    Ref<EnemyMover> _mover;
    Ref<EnemyAnimator> _animator;
    Ref<EnemyResourceHandler> _resourcehandler;
    bool _recordActions = false;
    float _waitTime = 10;  // seconds an idle wanderer waits at each reached point

    /// The debug trail, filled while `_recordActions` is set.
    std::vector<std::string> ActionList;

    Event<> OnStopFight;
    /// Raised when the mover reaches its destination.
    Event<> OnReached;
    /// Damage, dealt by a character (always false); raised at each safe-zone tick.
    Event<int, bool> OnTakeDamageViaZone;

    /// A test enemy drops no loot.
    bool IsTest = false;
    /// The captive it guards.
    int GuardingID = 0;
    EnemyState State = EnemyState::Idle;
    bool IsGuarding = false;
    /// Made by a raid: always drops loot.
    bool RaidEnemy = false;
    /// A member of the creative-mode horde: short wandering paths.
    bool IsForCreo = false;

    bool IsBoss() const { return _isBoss; }
    bool IsRaiding() const { return _isRaiding; }
    bool IsFreezed() const { return _isFreezed; }
    bool IsStand() const { return _isStand; }
    bool IsOnFade() const { return _isOnFade; }
    Vec3 SpawnPoint() const { return _spawnPoint; }
    Vec3 RaidPoint() const { return _raidPoint; }
    BaseState* CurrentState() const;
    /// The state object of that kind, or null before `Init`.
    BaseState* GetState(StateKind kind) const;
    template <class State>
    State* GetState() const {
        return static_cast<State*>(GetState(KindOf<State>()));
    }
    FightEnemyState* FightState() const;
    EventContainer* BossEventContainer() const { return _bossEventContainer; }
    NavAgent* Agent() const { return _agent; }
    Pool<Enemy>* EnemiesPool() const { return _enemiesPool; }

    /// Set-up when the object is made, and again at each take by a raid; builds fresh states and a fresh switcher.
    void Init(Pool<Enemy>* pool);
    /// (Re)starts as a fresh enemy at its current position.
    void Activate(bool setAlive, bool enterToIdleState);
    void ActivateGuarding(int guardingID);
    void InitBoss(EventContainer* container, const std::string& name, int damage, int health);
    /// Binds the boss event's completion and its boss-death handler to the boss's death.
    void AddDeadSubscription(EventContainer& container);
    void ResetBoss();
    /// Unbinds the boss state 1 s later in real time.
    void StopBossState();
    void EnableToFight();
    void GoToRaid(RaidContainer& raidContainer, Vec3 runPoint, float subtractingDelay);
    void CalculateRaidMovePoint();
    void StopSubtractingStorage();
    void AddAction(const std::string& action);

    void ActivateIceStrike(float duration);
    void DeactivateIceStrike(bool isDead);
    void TakeDamageByLightning(int damage);
    void TakeDamageByTower(int damage);
    /// Entering and leaving a safe zone's enemy ring, with its damage per tick and its seconds between ticks.
    void EnterToFade(int damage, float delay);
    void ExitFromFade();
    void StopSubtractingHealth();

    /// Vanishes at once, without loot or kill count.
    void FastDead();
    void Dead(bool byCharacter);

    void ChangeState(StateKind kind, bool exitFromPrevious);
    void PauseCurrentTask();
    void ContinuePreviousState();

    void RunToFightTarget(Vec3 target);
    void StartHitting();
    void StopHitting();
    void ReachedToTarget();
    void CalculateRandomPoint();

    void ActivateFight();
    void Move(Vec3 point);
    void SetSpawnPoint(Vec3 point) { _spawnPoint = point; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    /// A territory zone's sphere burns an enemy inside it, tick by tick, until it leaves.
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    static const FadingObject* ZoneFelt(const Collider& other);
    void SetGraphMask(unsigned mask);
    void BindRunToTarget();
    void UnbindRunToTarget();
    void TryDropLoot();
    /// Back to the pool, or hidden without one; leaves every state and the zone tick first.
    void ReleaseToPool();
    void LeaveStates();
    void PathReady(const std::vector<Vec3>& path);
    void ArmRecheck();
    void MoveUnderground();

    Ref<NavAgent> _agent;
    std::unique_ptr<StateSwitcher> _stateSwitcher;
    std::map<StateKind, std::unique_ptr<BaseState>> _states;
    BaseState* _previousState = nullptr;
    Ref<EnemyStats> _stats;
    Pool<Enemy>* _enemiesPool = nullptr;
    Ref<IceSpellParticle> _freezeSpellParticle;
    Vec3 _spawnPoint{0};
    bool _isOnFade = false;
    bool _isRaiding = false;
    bool _isBoss = false;
    bool _isStand = false;
    bool _isBossInited = false;
    bool _isFreezed = false;
    Vec3 _raidPoint{0};
    Tween _subtractHealthTween;
    Tween _moveUndergroungTween;
    Tween _calculateRandomPointTween;
    Tween _recheckArmTween;
    Tween _unfreezeTween;
    Tween _deactivateBossStateTween;
    Tween _lightningTween;
    Event<> _onBossDead;
    Ref<EventContainer> _bossEventContainer;
};
