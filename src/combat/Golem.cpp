/*
 * Takes the golem from dormant to patrol, fight and raid by building his states and switching
 * between them. Activate plays the wake-up and calls Init after it, while a restored golem gets
 * Init directly; before that, the raid methods only record _onBaseGuarding, which Init reads at
 * its end. An interruption goes through PauseCurrentTask and ContinuePreviousTask, with
 * _previousState carrying the interrupted state between them. Hit effects come from a pool for
 * ordinary hits and from one reused effect for the final hit.
 */
#include "combat/Golem.h"

#include "characters/CharactersContainer.h"
#include "characters/StateSwitcher.h"
#include "combat/FightDetectionCollider.h"
#include "combat/FightGolemState.h"
#include "combat/FightStartCollider.h"
#include "combat/GolemAnimator.h"
#include "combat/GolemMover.h"
#include "combat/GuardBaseGolemState.h"
#include "combat/IdleGolemState.h"
#include "frame/AudioManager.h"
#include "frame/InstanceCollection.h"
#include "platform/render/ParticleEffect.h"

namespace {

constexpr float kWakeUpSeconds = 3;    // the wake-up clip, before he starts his patrol
constexpr float kParticleSeconds = 1;  // a hit effect shows this long before it is put away
constexpr float kNearRaidPoint = 4;    // metres: a fight that ends farther off sends him running back first
constexpr int kSoundVariants = 2;      // "golem_hit_0" and "golem_hit_1", and so on

// Null when the registry or the roster is absent; the callers then leave the effect under its
// present parent.
SceneObject* RosterParticles() {
    InstanceCollection* registry = InstanceCollection::Instance;
    CharactersContainer* roster = registry ? registry->CharactersContainer().Get() : nullptr;
    return roster ? roster->ParticleHandler() : nullptr;
}

void PlaySound(const char* name) {
    if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayRandom(kSoundVariants, name);
}

}  // namespace

Golem::Golem() = default;
Golem::~Golem() = default;

void Golem::OnCreate() {
    Fighter::OnCreate();
    _animator = Object().Find<GolemAnimator>();
    _mover = Object().Find<GolemMover>();
    _animator->Init(*this, _sleepParticle.Get());
    _mover->Init(*this);
    _onBaseGuarding = false;
}

void Golem::OnStart() {
    // Dormant until bought. A manager that restored him before this step has already made him a fighter.
    if (IsInitialised()) return;
    IsAlive = false;
    EnableToSearch = false;
}

void Golem::OnDisable() {
    Fighter::OnDisable();
    OnRunToTarget.Remove(this, &Golem::RunToFightTarget);
    OnReached.Remove(this, &Golem::ReachedToRaidPoint);
}

BaseState* Golem::CurrentState() const { return _stateSwitcher ? _stateSwitcher->CurrentState() : nullptr; }

template <class State>
bool Golem::IsIn() const {
    // Compares the object, not just its type: the running state must be the very one stored under
    // that kind. Before Init the map is empty and the answer is false.
    const auto found = _states.find(KindOf<State>());
    return found != _states.end() && CurrentState() == found->second.get();
}

void Golem::Activate(float waitOnPointDelay, int damage, Vec3 raidIdlePoint, float stoneStateChance) {
    _animator->Activate();
    // A second call during the wake-up starts the wait over, so Init follows only the latest call
    // and its values.
    _initTween.Kill();
    _initTween = After(kWakeUpSeconds, [this, waitOnPointDelay, damage, raidIdlePoint, stoneStateChance] {
        Init(waitOnPointDelay, damage, raidIdlePoint, stoneStateChance);
    });
}

void Golem::Init(float waitOnPointDelay, int damage, Vec3 raidIdlePoint, float stoneStateChance) {
    // Nothing is set up on an inactive golem, such as one switched off during the wake-up wait.
    if (!Object().IsActive()) return;
    _raidIdlePoint = raidIdlePoint;
    _fightDetectionCollider = Object().FindInChildren<::FightDetectionCollider>(true);
    InitFighter(damage, 1, *this, false);
    _animator->FastIdle();
    FightStartCollider* melee = Object().FindInChildren<FightStartCollider>(true);

    // A second initialisation starts over from a clean patrol.
    if (BaseState* running = CurrentState()) running->Exit();
    // Cleared along with the map that owns the states, because it points at one of them. The
    // running state has to exit before that too, while it still exists.
    _previousState = nullptr;
    _states.clear();
    auto& idle = *(_states[KindOf<IdleGolemState>()] =
                       std::make_unique<IdleGolemState>(*_mover, *_animator, waitOnPointDelay, stoneStateChance));
    _states[KindOf<FightGolemState>()] = std::make_unique<FightGolemState>(*_mover, *this, melee);
    _states[KindOf<GuardBaseGolemState>()] = std::make_unique<GuardBaseGolemState>(*_mover);
    _stateSwitcher = std::make_unique<StateSwitcher>(&idle, this);

    // Removing first keeps this to one registration however often Init runs.
    OnRunToTarget.Remove(this, &Golem::RunToFightTarget);
    OnRunToTarget.Add(this, &Golem::RunToFightTarget);

    // The pool's three steps: make an inactive effect under the golem, show it under the roster's
    // holder while it is lent out, and clear, hide and take it back under the golem on release.
    _regularParticlePool = Pool<ParticleEffect>(
        [this]() -> ParticleEffect& {
            ParticleEffect& effect = _regularHitParticle(Object());
            effect.Object().SetActive(false);
            return effect;
        },
        [](ParticleEffect& effect) {
            effect.Object().SetActive(true);
            if (SceneObject* holder = RosterParticles()) effect.Object().SetParent(*holder);
        },
        [this](ParticleEffect& effect) {
            effect.Clear();
            effect.Object().SetActive(false);
            effect.Object().SetParent(Object());
        });

    IsRunToRaid = false;
    // Undoes what OnStart set for the dormant golem, now that his states, switcher and pool are in
    // place.
    IsAlive = true;
    EnableToSearch = true;

    // A raid that began while he was still waking up takes him now.
    if (_onBaseGuarding) PrepareForRaid();
}

void Golem::ChangeState(StateKind kind, bool exitFromPrevious) {
    const auto found = _states.find(kind);
    // An unknown kind, or a golem without a switcher yet, leaves everything as it is.
    if (found == _states.end() || !_stateSwitcher) return;
    _stateSwitcher->ChangeState(*found->second, exitFromPrevious);
}

void Golem::PauseCurrentTask() {
    BaseState* current = CurrentState();
    if (!current) return;
    // Only an EventBaseState is remembered for a later Continue; pausing any other state leaves an
    // earlier remembered one in place.
    if (auto* event = dynamic_cast<EventBaseState*>(current)) _previousState = event;
    // The switcher still names this exited state as current until ContinuePreviousTask or
    // ChangeState puts another in its place.
    current->Exit();
}

void Golem::ContinuePreviousTask() {
    // On guard and 6 metres from the point, he is marked as running back and takes up no fight on
    // the way; at 3 metres the mark is not set.
    if (_onBaseGuarding && Distance(Position(), _raidIdlePoint) > kNearRaidPoint) RunBackToRaidPoint();
    if (EventBaseState* previous = _previousState) {
        // Forgotten before it continues, so that one pause is resumed only once.
        _previousState = nullptr;
        if (BaseState* current = CurrentState()) current->Exit();
        // A remembered state is put back and continued where it stopped, while the patrol below
        // goes through ChangeState like a fresh start.
        _stateSwitcher->SetCurrentState(previous);
        previous->Continue(*_mover);
        return;
    }
    ChangeState(KindOf<IdleGolemState>(), true);
}

// Orders no move itself: it only sets the flag and listens for the arrival, so the move has to
// come from the state that is entered or continued.
void Golem::RunBackToRaidPoint() {
    IsRunToRaid = true;
    OnReached.Remove(this, &Golem::ReachedToRaidPoint);
    OnReached.Add(this, &Golem::ReachedToRaidPoint);
}

void Golem::ReachedToRaidPoint() {
    OnReached.Remove(this, &Golem::ReachedToRaidPoint);
    IsRunToRaid = false;
}

void Golem::PrepareForRaid() {
    _onBaseGuarding = true;
    // Still waking up: `Init` brings him to the base.
    if (!IsInitialised()) return;
    _previousState = nullptr;
    _animator->FastIdle();
    // Forgets the arrival of the move under way, so that it cannot pass for the arrival at the
    // base.
    _mover->ResetPath(true);
    // Asked before the change of state, since IsIn would no longer find the fight after it.
    if (IsIn<FightGolemState>()) OnStopFight.Raise();
    ChangeState(KindOf<GuardBaseGolemState>(), true);
    // The cast holds because Init stores a GuardBaseGolemState under this kind.
    static_cast<GuardBaseGolemState&>(*_states.at(KindOf<GuardBaseGolemState>())).InitEvent(_raidIdlePoint, true);
    RunBackToRaidPoint();
}

void Golem::StopRaid() {
    // Both flags drop before the check for initialisation, so a raid that ends during the wake-up
    // is not picked up by Init. They also drop before ContinuePreviousTask, which would otherwise
    // mark him as running back.
    IsRunToRaid = false;
    _onBaseGuarding = false;
    if (!IsInitialised()) return;
    // With nothing remembered, ContinuePreviousTask falls through to the patrol.
    _previousState = nullptr;
    // The patrol's exit of the fight leaves the swing to the animator; end it here.
    if (IsIn<FightGolemState>()) OnStopFight.Raise();
    ContinuePreviousTask();
}

void Golem::RunToFightTarget(Vec3 position) { _mover->Move(position, 0, true); }

// Ids 0 and 1 are ordinary hits, and several of their effects can show at once. Id 2 is the final
// hit with its single effect; any other id plays nothing.
void Golem::PlayParticle(int id, Vec3 position) {
    if (id == 0 || id == 1) {
        if (!_regularHitParticle) return;
        ParticleEffect& effect = _regularParticlePool.Get();
        effect.Object().SetPosition(position);
        effect.Play();
        PlaySound("golem_hit_");
        // The delayed release looks the effect up again through a Ref, as it may be gone by then.
        Ref<ParticleEffect> shown = &effect;
        Tweens::Delay(effect, kParticleSeconds, [this, shown] {
            if (ParticleEffect* done = shown.Get()) _regularParticlePool.Release(*done);
        }).LinkTo(*this);
    } else if (id == 2) {
        if (!_currentFinalParticle) {
            if (!_finalHitParticle) return;
            _currentFinalParticle = &_finalHitParticle(Object());
        } else {
            // Made once and kept, the effect may be hidden or still playing from the last final
            // hit, so it is shown, stopped and cleared before it plays again.
            _currentFinalParticle->Object().SetActive(true);
            _currentFinalParticle->Stop();
            _currentFinalParticle->Clear();
        }
        ParticleEffect& effect = *_currentFinalParticle;
        // The final hit shows at the right foot, or at the golem himself when no foot is set; the
        // position passed in is not used.
        effect.Object().SetPosition(_mover->RightFoot() ? _mover->RightFoot()->Position() : Position());
        if (SceneObject* holder = RosterParticles()) effect.Object().SetParent(*holder);
        effect.Play();
        PlaySound("golem_big_hit_");
        Tweens::Delay(effect, kParticleSeconds, [this] { ReturnFinalParticle(); }).LinkTo(*this);
    }
}

void Golem::ReturnFinalParticle() {
    ParticleEffect* effect = _currentFinalParticle.Get();
    if (!effect) return;
    effect->Clear();
    effect->Object().SetActive(false);
    effect->Object().SetParent(Object());
}
