#include "combat/Enemy.h"

#include <cmath>

#include "characters/CharactersContainer.h"
#include "characters/StateSwitcher.h"
#include "combat/BossEnemyState.h"
#include "combat/BossesContainer.h"
#include "combat/EnemyAnimator.h"
#include "combat/EnemyContainer.h"
#include "combat/EnemyMover.h"
#include "combat/EnemyResourceHandler.h"
#include "combat/EnemyStats.h"
#include "combat/FadeEnemyCollider.h"
#include "combat/FightEnemyState.h"
#include "combat/FightStartCollider.h"
#include "combat/GuardingEnemyState.h"
#include "combat/HPBar.h"
#include "combat/IceSpellParticle.h"
#include "combat/IdleEnemyState.h"
#include "combat/ParticlePool.h"
#include "combat/RaidingBaseEnemyState.h"
#include "economy/LootSpawner.h"
#include "events/EventContainer.h"
#include "events/GameEventsByTimerModel.h"
#include "frame/EventManager.h"
#include "frame/FadingObject.h"
#include "frame/InstanceCollection.h"
#include "platform/core/Random.h"
#include "platform/navigation/NavAgent.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleEffect.h"
#include "platform/storage/Prefs.h"

namespace {

constexpr std::uint32_t kFightGraph = 1;   // joins spawns, storages and rally points
constexpr std::uint32_t kWanderGraph = 2;  // leaves the camp out
constexpr float kRecheckArm = 1;           // seconds after a wandering request until the re-check is armed
constexpr float kRecheckDelay = 1;         // and then until it fires
constexpr float kUndergroundDelay = 1.5f;  // seconds from death until the body is removed
constexpr float kDeadPuffLife = 3;
constexpr float kDeadPuffHeight = 2;
constexpr float kDeactivatePuffHeight = 0.5f;
constexpr float kBossStopDelay = 1;  // real seconds
constexpr float kGemSpread = 6.01f;
constexpr float kGemPush = 20;

InstanceCollection* Registry() { return InstanceCollection::Instance.Get(); }

ParticlePool* FreezePool() {
    InstanceCollection* registry = Registry();
    EnemyContainer* container = registry ? registry->EnemyContainer().Get() : nullptr;
    return container ? container->FreezeSpellParticlePool() : nullptr;
}

}  // namespace

Enemy::Enemy() = default;
Enemy::~Enemy() = default;

BaseState* Enemy::CurrentState() const { return _stateSwitcher ? _stateSwitcher->CurrentState() : nullptr; }

BaseState* Enemy::GetState(StateKind kind) const {
    const auto found = _states.find(kind);
    return found == _states.end() ? nullptr : found->second.get();
}

FightEnemyState* Enemy::FightState() const { return GetState<FightEnemyState>(); }

void Enemy::OnCreate() {
    _stats = Object().Find<EnemyStats>();
    Fighter::OnCreate();
}

void Enemy::OnEnable() {
    Fighter::OnEnable();
    SetGraphMask(kWanderGraph);
    // Hiding unbinds the chase; whoever shows the enemy again (a pool, a boss event) may not run `Init`.
    BindRunToTarget();
    if (InstanceCollection* registry = Registry()) {
        if (EnemyContainer* container = registry->EnemyContainer()) container->AddEnemyToList(*this);
    }
}

void Enemy::OnDisable() {
    if (State != EnemyState::Dead) {
        if (ParticleEffect* puff = _deactivateParticle) {
            puff->Object().SetPosition(Position() + Vec3{0, kDeactivatePuffHeight, 0});
            puff->Play();
        }
    }
    Fighter::OnDisable();
    if (InstanceCollection* registry = Registry()) {
        if (EnemyContainer* container = registry->EnemyContainer()) container->RemoveEnemyFromList(*this);
    }
    OnDead.Raise();
    UnbindRunToTarget();
    OnHealthChanged.Clear();
    _calculateRandomPointTween.Kill();
    _recheckArmTween.Kill();
    _subtractHealthTween.Kill();
    _moveUndergroungTween.Kill();
    if (BaseState* current = CurrentState()) current->Pause();
}

void Enemy::BindRunToTarget() {
    // Exactly one binding: a removal of an absent handler does nothing.
    OnRunToTarget.Remove(this, &Enemy::RunToFightTarget);
    OnRunToTarget.Add(this, &Enemy::RunToFightTarget);
}

void Enemy::UnbindRunToTarget() { OnRunToTarget.Remove(this, &Enemy::RunToFightTarget); }

void Enemy::SetGraphMask(unsigned mask) {
    if (NavAgent* agent = _agent) agent->_graphMask = mask;
}

void Enemy::Init(Pool<Enemy>* pool) {
    if (CharactersContainer* roster = Registry() ? Registry()->CharactersContainer().Get() : nullptr) {
        ParticleEffect* puff = _deactivateParticle;
        SceneObject* parent = roster->ParticleHandler();
        if (puff && parent) puff->Object().SetParent(*parent);
    }
    _agent = Object().Find<NavAgent>();
    _enemiesPool = pool;
    EnemyMover* mover = _mover;
    EnemyAnimator* animator = _animator;
    if (!mover) mover = Object().Find<EnemyMover>();
    if (!animator) animator = Object().Find<EnemyAnimator>();
    _mover = mover;
    _animator = animator;
    if (mover && animator) mover->Init(*this, *animator);
    if (animator) animator->Init();
    FightStartCollider* startCollider = Object().FindInChildren<FightStartCollider>(true);

    // The old states are dropped without an exit; their handlers and timers go with them.
    _stateSwitcher.reset();
    _previousState = nullptr;
    _states.clear();
    auto idle = std::make_unique<IdleEnemyState>(*this, _waitTime);
    IdleEnemyState* idleState = idle.get();
    _states[KindOf<IdleEnemyState>()] = std::move(idle);
    _states[KindOf<GuardingEnemyState>()] = std::make_unique<GuardingEnemyState>();
    if (mover) {
        _states[KindOf<FightEnemyState>()] = std::make_unique<FightEnemyState>(*this, *mover, startCollider);
        if (animator) {
            _states[KindOf<RaidingBaseEnemyState>()] =
                std::make_unique<RaidingBaseEnemyState>(*this, *mover, *animator, _resourcehandler.Get());
        }
    }
    _states[KindOf<BossEnemyState>()] = std::make_unique<BossEnemyState>(*this);
    _stateSwitcher = std::make_unique<StateSwitcher>(idleState, this);

    BindRunToTarget();
    SetGraphMask(kWanderGraph);
}

void Enemy::Activate(bool setAlive, bool enterToIdleState) {
    if (setAlive) IsAlive = true;
    _isStand = true;
    _spawnPoint = Position();
    SetGraphMask(kWanderGraph);
    Object().SetActive(true);
    State = EnemyState::Idle;
    const int damage = _stats ? _stats->CurrentDamage() : Damage;
    const int health = _stats ? _stats->CurrentHealth() : DefaultHealth;
    InitFighter(damage, health, *this, false);
    if (enterToIdleState) ChangeState(KindOf<IdleEnemyState>(), true);
}

void Enemy::ActivateGuarding(int guardingID) {
    IsGuarding = true;
    GuardingID = guardingID;
    if (InstanceCollection* registry = Registry()) {
        if (EnemyContainer* container = registry->EnemyContainer()) container->RemoveEnemyFromList(*this);
    }
    ChangeState(KindOf<GuardingEnemyState>(), true);
    if (auto* guarding = GetState<GuardingEnemyState>()) guarding->SetGuardPosition(Position());
    if (EnemyMover* mover = _mover) mover->StopMoving(false);
    if (EnemyAnimator* animator = _animator) animator->PlayIdleAnimation();
}

void Enemy::InitBoss(EventContainer* container, const std::string& name, int damage, int health) {
    _bossEventContainer = container;
    IsAlive = true;
    EnableToSearch = true;
    _isBoss = true;
    SetGraphMask(kWanderGraph);
    Object().SetActive(true);
    State = EnemyState::Idle;
    if (HPBar* bar = Object().FindInChildren<HPBar>(true)) bar->InitBossBar(name);
    InitFighter(damage, health, *this, _isBossInited);
    _isBossInited = true;
    OnHealthChanged.Raise(static_cast<float>(DefaultHealth), static_cast<float>(CurrentHealth));
    if (auto* boss = GetState<BossEnemyState>()) boss->InitBoss(Position(), container);
    ChangeState(KindOf<BossEnemyState>(), true);
}

void Enemy::AddDeadSubscription(EventContainer& container) {
    _onBossDead.Clear();
    _onBossDead.Add(&container, &EventContainer::CompleteEvent);
    if (auto* bosses = dynamic_cast<BossesContainer*>(&container)) _onBossDead.Add(bosses, &BossesContainer::BossDead);
}

void Enemy::ResetBoss() { _onBossDead.Clear(); }

void Enemy::StopBossState() {
    _deactivateBossStateTween.Kill();
    _deactivateBossStateTween = Tweens::Delay(Object(), kBossStopDelay, [this] {
                                    if (auto* boss = dynamic_cast<BossEnemyState*>(CurrentState())) boss->Stop();
                                }).InRealTime();
}

void Enemy::EnableToFight() {
    IsAlive = true;
    EnableToSearch = true;
}

void Enemy::GoToRaid(RaidContainer& raidContainer, Vec3 runPoint, float subtractingDelay) {
    const int damage = _stats ? _stats->CurrentDamage() : Damage;
    const int health = _stats ? _stats->CurrentHealth() : DefaultHealth;
    InitFighter(damage, health, *this, false);
    ChangeState(KindOf<RaidingBaseEnemyState>(), true);
    const int a = Random::IntExclusive(-2, 1);
    const int b = Random::IntExclusive(-2, 1);
    const Vec3 moved = runPoint + Vec3{static_cast<float>(a), 0, static_cast<float>(b)};
    if (auto* raiding = GetState<RaidingBaseEnemyState>()) raiding->InitState(&raidContainer, moved, subtractingDelay);
    Target = nullptr;
    IsAlive = true;
    EnableToSearch = true;
    _isRaiding = true;
    SetGraphMask(kFightGraph);
    _raidPoint = moved;
}

void Enemy::CalculateRaidMovePoint() {
    const int x = Random::IntExclusive(-4, 3);
    const int z = Random::IntExclusive(-4, 3);
    if (EnemyMover* mover = _mover) {
        mover->MoveToPoint(_raidPoint + Vec3{static_cast<float>(x), 0, static_cast<float>(z)}, false);
    }
}

void Enemy::StopSubtractingStorage() {
    if (auto* raiding = dynamic_cast<RaidingBaseEnemyState*>(CurrentState())) raiding->StopSubtracting();
}

void Enemy::AddAction(const std::string& action) {
    if (_recordActions) ActionList.push_back(action);
}

void Enemy::ActivateIceStrike(float duration) {
    _isFreezed = true;
    if (ParticlePool* pool = FreezePool()) {
        IceSpellParticle& ice = pool->Get();
        ice.Object().SetPosition(Position());
        ice.ActivateParticle();
        _freezeSpellParticle = ice;
    }
    if (EnemyAnimator* animator = _animator) animator->Freeze();
    _unfreezeTween.Kill();
    _unfreezeTween = Tweens::Delay(Object(), duration, [this] { DeactivateIceStrike(false); });
}

void Enemy::DeactivateIceStrike(bool isDead) {
    _isFreezed = false;
    if (IceSpellParticle* ice = _freezeSpellParticle) ice->DectivateParticle(isDead);
    _freezeSpellParticle = nullptr;
    _unfreezeTween.Kill();
    if (EnemyAnimator* animator = _animator) animator->Unfreeze(isDead);
}

void Enemy::TakeDamageByLightning(int damage) {
    if (IsGuarding) return;
    if (ParticleEffect* strike = _lightningStrikeParticle) {
        strike->Stop();
        strike->Clear();
    }
    const int half = static_cast<int>(std::ceil(static_cast<float>(damage) * 0.5f));
    _lightningTween = Tweens::Delay(Object(), Random::Float(0, 0.3f), [this, damage, half] {
        if (ParticleEffect* strike = _lightningStrikeParticle) strike->Play();
        TakeDamageByTower(damage - half);
        _lightningTween = Tweens::Delay(Object(), Random::Float(0.4f, 0.6f), [this, half] {
            if (ParticleEffect* strike = _lightningStrikeParticle) {
                strike->Stop();
                strike->Clear();
                strike->Play();
            }
            TakeDamageByTower(half);
        });
    });
}

void Enemy::TakeDamageByTower(int damage) {
    if (FightEnemyState* fight = FightState()) fight->TakeDamageByTower(damage);
}

void Enemy::EnterToFade(int damage, float delay) {
    if (!_isRaiding) {
        AddAction("Calculate From Fade");
        CalculateRandomPoint();
    }
    if (FightEnemyState* fight = FightState()) fight->EnterToSafeZone();
    _isOnFade = true;
    _subtractHealthTween.Kill();
    // Each tick schedules the next while the enemy stays in the zone.
    auto tick = std::make_shared<std::function<void()>>();
    *tick = [this, damage, delay, weak = std::weak_ptr<std::function<void()>>(tick)] {
        if (!_isOnFade) return;
        OnTakeDamageViaZone.Raise(damage, false);
        if (!_isOnFade) return;
        if (auto next = weak.lock()) _subtractHealthTween = Tweens::Delay(Object(), delay, [next] { (*next)(); });
    };
    _subtractHealthTween = Tweens::Delay(Object(), delay, [tick] { (*tick)(); });
}

/// The zone whose burn `other` carries for enemies: a zone's ring, or the sphere of a zone that has no ring.
const FadingObject* Enemy::ZoneFelt(const Collider& other) {
    const SceneObject& object = other.Object();
    if (object.Find<FadeEnemyCollider>()) return object.Parent() ? object.Parent()->Find<FadingObject>() : nullptr;
    const FadingObject* zone = object.Find<FadingObject>();
    return zone && !zone->HasEnemyCollider() ? zone : nullptr;
}

void Enemy::OnTriggerEnter(Collider& other) {
    const FadingObject* zone = ZoneFelt(other);
    if (!zone || !IsAlive) return;
    EnterToFade(zone->Damage(), zone->Delay());
}

void Enemy::OnTriggerExit(Collider& other) {
    if (ZoneFelt(other) && _isOnFade) ExitFromFade();
}

void Enemy::ExitFromFade() {
    if (FightEnemyState* fight = FightState()) fight->ExitFromSafeZone();
    StopSubtractingHealth();
}

void Enemy::StopSubtractingHealth() {
    _subtractHealthTween.Kill();
    _isOnFade = false;
}

void Enemy::LeaveStates() {
    // A body reused from its pool must carry no binding of its last life into the next.
    if (BaseState* current = CurrentState()) current->Exit();
    // The task a fight paused (a raider's plunder) lets go of its storage and its loot too.
    if (_previousState && _previousState != CurrentState()) _previousState->Exit();
    if (FightEnemyState* fight = FightState()) {
        fight->ExitFromSafeZone();
        if (fight != CurrentState()) fight->Exit();
    }
    _previousState = nullptr;
    StopSubtractingHealth();
}

void Enemy::ReleaseToPool() {
    LeaveStates();
    if (_enemiesPool && !_enemiesPool->IsFree(*this)) {
        _enemiesPool->Release(*this);
    } else {
        Object().SetActive(false);
    }
}

void Enemy::FastDead() {
    if (!Object().IsActive() || !IsEnabled()) return;
    IsAlive = false;
    if (_isFreezed) DeactivateIceStrike(true);
    _calculateRandomPointTween.Kill();
    _recheckArmTween.Kill();
    State = EnemyState::Dead;
    if (EnemyMover* mover = _mover) mover->StopMoving(true);
    StopSubtractingHealth();
    if (BaseState* current = CurrentState()) current->Pause();
    ReleaseToPool();
}

void Enemy::Dead(bool byCharacter) {
    IsAlive = false;
    if (_isFreezed) DeactivateIceStrike(true);
    _calculateRandomPointTween.Kill();
    _recheckArmTween.Kill();
    State = EnemyState::Dead;
    if (EnemyMover* mover = _mover) mover->StopMoving(true);
    if (EnemyAnimator* animator = _animator) animator->PlayDeadAnimation();
    StopSubtractingHealth();
    if (!IsTest) TryDropLoot();
    if (byCharacter) {
        if (EventManager* bus = EventManager::Instance) bus->KillEnemy();
    }
    if (_isBoss) {
        // Once: a second death must not complete the boss event again through this.
        _onBossDead.Raise();
        _onBossDead.Clear();
        Prefs::SetInt(BossesContainer::kBossAliveKey, 0);
        if (InstanceCollection* registry = Registry()) {
            if (GameEventsByTimerModel* events = registry->GameEvents()) events->EnableSpeedAfter();
            if (LootSpawner* loot = registry->LootSpawner()) loot->SpawnKey(Position());
        }
    }
    if (BaseState* current = CurrentState()) current->Pause();
    _moveUndergroungTween.Kill();
    _moveUndergroungTween = Tweens::Delay(Object(), kUndergroundDelay, [this] { MoveUnderground(); });
}

void Enemy::MoveUnderground() {
    if (!Object().IsActive()) return;
    if (_deadParticle) {
        ParticleEffect& puff = Instantiate(_deadParticle, Position() + Vec3{0, kDeadPuffHeight, 0});
        puff.Play();
        SceneObject& puffObject = puff.Object();
        Tweens::Delay(puffObject, kDeadPuffLife, [&puffObject] { puffObject.Destroy(); });
    }
    if (_isBoss) {
        _isBossInited = false;
        LeaveStates();
        Object().SetActive(false);
        return;
    }
    ReleaseToPool();
}

void Enemy::TryDropLoot() {
    const int r = Random::IntInclusive(0, 99);
    if (!RaidEnemy && r > dropChance) return;
    const int q = Random::IntInclusive(gemsAmountMin, gemsAmountMax);
    if (q <= 0) return;
    if (InstanceCollection* registry = Registry()) {
        if (LootSpawner* loot = registry->LootSpawner()) {
            loot->SpawnGem(q, Position(), kGemSpread, q, _gemType == GemType::Lite, kGemPush);
        }
    }
}

void Enemy::ChangeState(StateKind kind, bool exitFromPrevious) {
    _calculateRandomPointTween.Kill();
    _recheckArmTween.Kill();
    if (State == EnemyState::Dead || !_stateSwitcher) return;
    if (BaseState* state = GetState(kind)) _stateSwitcher->ChangeState(*state, exitFromPrevious);
}

void Enemy::PauseCurrentTask() {
    _previousState = CurrentState();
    if (_previousState) _previousState->Pause();
    if (EnemyMover* mover = _mover) mover->ResetPath();
}

void Enemy::ContinuePreviousState() {
    if (!_stateSwitcher) return;
    if (BaseState* current = CurrentState()) current->Exit();
    BaseState* previous = _previousState;
    _previousState = nullptr;
    if (!previous) {
        if (BaseState* idle = GetState<IdleEnemyState>()) _stateSwitcher->ChangeState(*idle, false);
        return;
    }
    _stateSwitcher->SetCurrentState(previous);
    if (EnemyMover* mover = _mover) previous->Continue(*mover);
}

void Enemy::RunToFightTarget(Vec3 target) {
    State = EnemyState::Fighting;
    _calculateRandomPointTween.Kill();
    _recheckArmTween.Kill();
    SetGraphMask(kFightGraph);
    if (EnemyMover* mover = _mover) mover->MoveToPoint(target, true);
}

void Enemy::StartHitting() {
    if (EnemyAnimator* animator = _animator) animator->PlayFightAnimation();
}

void Enemy::StopHitting() {
    if (EnemyAnimator* animator = _animator) animator->StopFight();
}

void Enemy::ReachedToTarget() {
    if (!_isStand && State == EnemyState::Idle) {
        _calculateRandomPointTween.Kill();
        _recheckArmTween.Kill();
        _isStand = true;
    }
    OnReached.Raise();
}

void Enemy::CalculateRandomPoint() {
    _isStand = false;
    AddAction("Calculate");
    if (NavAgent* agent = _agent) {
        const int length = IsForCreo ? Random::IntExclusive(1000, 2000) : Random::IntExclusive(10000, 20000);
        agent->RandomPath(_spawnPoint, static_cast<float>(length),
                          [this, life = GetLife()](const std::vector<Vec3>& path) {
                              if (life.IsAlive()) PathReady(path);
                          });
    }
    ArmRecheck();
}

void Enemy::ArmRecheck() {
    _recheckArmTween.Kill();
    _calculateRandomPointTween.Kill();
    _recheckArmTween = Tweens::Delay(Object(), kRecheckArm, [this] {
        _calculateRandomPointTween = Tweens::Delay(Object(), kRecheckDelay, [this] {
            const NavAgent* agent = _agent;
            const bool onPath = agent && agent->HasPath();
            if (_isStand || onPath || dynamic_cast<RaidingBaseEnemyState*>(CurrentState())) return;
            AddAction("Calculate From CalculateRandomPoint");
            CalculateRandomPoint();
        });
    });
}

void Enemy::PathReady(const std::vector<Vec3>& path) {
    if (dynamic_cast<RaidingBaseEnemyState*>(CurrentState()) || path.empty()) return;
    if (State == EnemyState::Dead) return;
    if (EnemyMover* mover = _mover) mover->MoveToPoint(path.back(), false);
    if (auto* idle = dynamic_cast<IdleEnemyState*>(CurrentState())) idle->StartMove();
}

void Enemy::ActivateFight() {
    _calculateRandomPointTween.Kill();
    _recheckArmTween.Kill();
    SetGraphMask(kFightGraph);
    State = EnemyState::Fighting;
}

void Enemy::Move(Vec3 point) {
    if (EnemyMover* mover = _mover) mover->MoveToPoint(point, true);
}
