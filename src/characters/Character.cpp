/*
 * Runs a character's life: it chooses the active behaviour state, sends the character on tasks and
 * events, remembers what an interruption broke off and takes it off the map at the end. Init
 * builds one object per state kind and must come before any state change; ChangeState then
 * switches between them and keeps the coarse State field in step. Task orders enter a state, hand
 * it the details and start the walk. PauseCurrentTask stores the broken-off state in
 * _previousState or _previousEventState, and ResumePreviousTask takes it up again or falls back to
 * idling or leaving. Animation clips call back into the class through named events.
 */
#include "characters/Character.h"

#include <cmath>
#include <stdexcept>

#include "characters/AbilitiesParticles.h"
#include "characters/AborigineIdleState.h"
#include "characters/AroundPlacer.h"
#include "characters/BaseState.h"
#include "characters/BoostedMoveState.h"
#include "characters/BuildState.h"
#include "characters/CharacterAnimator.h"
#include "characters/CharacterEffect.h"
#include "characters/CharacterEmotions.h"
#include "characters/CharacterMarkers.h"
#include "characters/CharacterMover.h"
#include "characters/CharacterPool.h"
#include "characters/CharacterStats.h"
#include "characters/CharactersContainer.h"
#include "characters/CollectState.h"
#include "characters/FightState.h"
#include "characters/GoToFinalPortalState.h"
#include "characters/HandTool.h"
#include "characters/HandToolsHandler.h"
#include "characters/HealOnBonfireState.h"
#include "characters/HealOnSaveZoneState.h"
#include "characters/IdlePlace.h"
#include "characters/IdleState.h"
#include "characters/ImprisonedState.h"
#include "characters/LandState.h"
#include "characters/LevelSystemCharacter.h"
#include "characters/RandomPhrase.h"
#include "characters/UnloadingState.h"
#include "characters/UpgradePanelPhrases.h"
#include "combat/BossesContainer.h"
#include "combat/FightDetectionCollider.h"
#include "combat/FightStartCollider.h"
#include "combat/GuardBaseState.h"
#include "combat/RaidBossState.h"
#include "economy/BackPack.h"
#include "economy/CollectableResource.h"
#include "economy/IBuild.h"
#include "economy/ResourceStorage.h"
#include "economy/TaskSystemBase.h"
#include "events/CaveState.h"
#include "events/EventBaseState.h"
#include "events/ExcavationsState.h"
#include "events/InteractiveEvent.h"
#include "events/PartyState.h"
#include "events/RescueState.h"
#include "frame/AudioManager.h"
#include "frame/CanvasUIScreens.h"
#include "frame/DialogueUI.h"
#include "frame/EventManager.h"
#include "frame/FPSCounter.h"
#include "frame/FadingManager.h"
#include "frame/FadingObject.h"
#include "frame/InstanceCollection.h"
#include "frame/OpenCloseSelf.h"
#include "platform/animation/AnimationEvents.h"
#include "platform/animation/Animator.h"
#include "platform/core/Random.h"
#include "platform/navigation/NavAgent.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleEffect.h"
#include "platform/storage/Prefs.h"
#include "platform/text/Localization.h"

namespace {

constexpr const char* kPlayStartAnimation = "PlayStartAnimation";

constexpr float kWalkDelay = 0.3f;    // seconds from a task's order to its walk
constexpr float kTurnSeconds = 0.3f;  // the look-at turn
constexpr float kPhraseSeconds = 4;   // landing, leaving and rescue phrases
constexpr float kEmotionSeconds = 2;  // an emoji over the head
constexpr float kPositionCheckSeconds = 3;
constexpr float kLostHeight = -5;       // below this a character has fallen off the world
constexpr Vec3 kSafePoint{0, 0.5f, 0};  // where a lost character is put back; walkable on every map
constexpr int kLowFrameRate = 15;       // frames a second at or below which the mover is made lenient
constexpr float kSunkHeight = -1.5f;    // at a low frame rate, a character this low is lifted to the ground
constexpr float kRiseSeconds = 0.5f;    // growth and shrink of the rise spell
constexpr float kPortalGrowSeconds = 3;
constexpr float kPortalShrinkSeconds = 0.3f;
constexpr float kPortalHeight = 0.2f;
constexpr float kHealParticleHeight = 1;
// Seconds from the end of an event to its closing clip; the next value is how long the animator
// then stays in it.
constexpr float kEventFinishDelay = 0.2f;
constexpr float kEventFinishSeconds = 5;
constexpr float kRescueSeconds = 5;
constexpr float kAborigineExitDelay = 0.1f;

}  // namespace

// Defined here, where the state and backpack types are complete, as destroying them through their
// owning pointers requires.
Character::Character() = default;
Character::~Character() = default;

// Steps.

void Character::OnCreate() {
    _mover = Object().Find<CharacterMover>();
    _animator = Object().Find<CharacterAnimator>();
    // An effect set beforehand is kept; otherwise one is found on the object or added. The rest of
    // the class therefore uses Effect without a null check.
    if (!Effect) Effect = Object().Find<CharacterEffect>();
    if (!Effect) Effect = Object().Add<CharacterEffect>();
    // Stays null in test mode, which turns GuardLowFrameRate off.
    if (!IsTest && InstanceCollection::Instance) _fpsCounter = InstanceCollection::Instance->FPSCounter().Get();
    Fighter::OnCreate();
    // The flag makes the registration happen once per object, even if OnCreate runs again.
    if (!_listensToClips) {
        _listensToClips = true;
        AnimationEvents::Listen(*this, "CollectResource", [this](const AnimationEvent&) { CollectResource(); });
        AnimationEvents::Listen(*this, "Unload", [this](const AnimationEvent&) { Unload(); });
        AnimationEvents::Listen(*this, "Step", [this](const AnimationEvent&) { Step(); });
        AnimationEvents::Listen(*this, "ShakeResource", [this](const AnimationEvent&) { ShakeResource(); });
        AnimationEvents::Listen(*this, "Land", [this](const AnimationEvent&) { Land(); });
        AnimationEvents::Listen(*this, "Disappeared", [this](const AnimationEvent&) { Disappeared(); });
        AnimationEvents::Listen(*this, "ActivateFirstZone", [this](const AnimationEvent&) { ActivateFirstZone(); });
        AnimationEvents::Listen(*this, "PlayAbilityParticle",
                                [this](const AnimationEvent& event) { PlayAbilityParticle(event.intValue); });
    }
}

void Character::OnStart() {
    // The size that ScaleUp multiplies and ScaleDown returns to.
    _startScale = Object().LocalScale();
    _handTools = Object().FindInChildren<HandToolsHandler>(true);
    _positionCheck = After(kPositionCheckSeconds, [this] { CheckPosition(); });
}

// Schedules itself again at the end, so the one call set up in OnStart keeps the check going. A
// character at height -6 is put back at the rescue point, one at exactly -5 is not.
void Character::CheckPosition() {
    if (Position().y < kLostHeight) Object().SetPosition(kSafePoint);
    _positionCheck = After(kPositionCheckSeconds, [this] { CheckPosition(); });
}

void Character::OnUpdate() { GuardLowFrameRate(); }

// Switches the mover between two settings at 15 frames a second. The flag _isFinishColliderRised
// records which one is on, so the mover is set up again only when the rate crosses the limit and
// not in each frame. Before Init there are no stats and nothing happens.
void Character::GuardLowFrameRate() {
    FPSCounter* counter = _fpsCounter.Get();
    if (!counter || !_stats) return;
    const int fps = counter->FramesPerSecond();
    if (fps == 0) return;  // no whole second counted yet
    if (fps <= kLowFrameRate) {
        // A character on its way out is left alone, since a lift would break into its leap through
        // the portal.
        if (_isOnLeavePortal) return;
        const Vec3 at = Position();
        // Only the height is corrected: a character at height -2 goes to 0 and keeps its place on
        // the ground plane.
        if (at.y <= kSunkHeight) Object().SetPosition(Vec3{at.x, 0, at.z});
        if (!_isFinishColliderRised) {
            _isFinishColliderRised = true;
            _mover->SetFPSMultiplier(2);
            _mover->SetData(*_stats, IsShop);
        }
    } else if (_isFinishColliderRised) {
        _isFinishColliderRised = false;
        _mover->SetFPSMultiplier(1);
        _mover->SetData(*_stats, IsShop);
    }
}

// Undoes the bindings that Init made, so a character that comes back from the pool does not carry
// the listeners of its last life. The pool is forgotten together with the release handler;
// otherwise Init would take the same pool for already bound and leave the handler out.
void Character::OnDisable() {
    Fighter::OnDisable();
    _lookAtTween.Kill();
    OnRelease.Clear();
    _releasePool = nullptr;
    Unsubscribe();
    if (BaseState* current = CurrentState()) current->Exit();
}

// Shared by Init and OnDisable. It works on the stats still held in _stats, so it has to run
// before that field is given new ones.
void Character::Unsubscribe() {
    OnReached.Remove(this, &Character::LookAtTarget);
    OnRunToTarget.Remove(this, &Character::RunToFightTarget);
    if (CharacterStats* stats = _stats.Get()) {
        stats->OnStatsChange.Remove(this, &Character::SetData);
        stats->OnUpgrade.Remove(this, &Character::UpgradeEmoji);
    }
}

void Character::OnTriggerStay(Collider& other) {
    // A collider counts as a healing zone if its object carries a FadingObject.
    if (!other.Object().Find<FadingObject>()) return;
    auto* zone = StateOf<HealOnSaveZoneState>();
    // This callback repeats while the character stays inside, so the flag check keeps a running
    // heal from being entered again. The zone state is entered directly and not through
    // ChangeState: healing runs beside the current task and does not replace it.
    if (zone && !IsHealingOnSafeZone && IsEnableToHealOnSafeZone && CurrentHealth < DefaultHealth) zone->Enter();
}

void Character::OnTriggerExit(Collider& other) {
    if (!other.Object().Find<FadingObject>()) return;
    // Called on leaving a zone whether or not healing had begun there.
    if (auto* zone = StateOf<HealOnSaveZoneState>()) zone->Exit();
}

// Set-up.

void Character::Init(CharacterStats& stats, SceneObject* particleHandler, CharacterPool* pool) {
    // Prepares the character for one life, the first or a later one from the pool. Mover, animator
    // and backpack are set up before the states, because the states are built with references to
    // them. SetData comes last, as it needs all of these.
    _dialogue = Object().FindInChildren<DialogueUI>(true);
    _fightDetectionCollider = Object().FindInChildren<FightDetectionCollider>(true);
    // Made once and kept through later calls; the new states refer to the same backpack.
    if (!_backPack) _backPack = std::make_unique<BackPack>(BackpackView.Get());

    // Takes the handlers off the old stats before they are replaced, and keeps the Add calls below
    // from registering anything twice.
    Unsubscribe();
    _stats = stats;

    _mover->Init(*this, *_animator);
    _animator->Init(particleHandler, *this, *_mover);

    // Stats times buff, cut down to a whole number: a damage of 10 with a buff of 2 starts the
    // fighter at 20.
    const int damage =
        static_cast<int>(static_cast<float>(stats.CurrentDamage) * static_cast<float>(Effect->DamageBuff));
    const int health = static_cast<int>(static_cast<float>(stats.CurrentHealth) * static_cast<float>(Effect->HPBuff));
    InitFighter(damage, health, *this, false);

    // Puts back the agent settings that GoAway turns round for the leap into the portal; without
    // this a reused character would keep them.
    if (NavAgent* agent = Object().Find<NavAgent>()) {
        agent->_movedByRootMotion = true;
        agent->_driftWithoutOrder = false;
    }
    if (!Idle) Idle = Scenes::Root().FindInChildren<IdlePlace>(true);

    IsTemporary = false;
    _isOnLeavePortal = false;

    // A pool that is already bound is skipped, and a different one replaces the old handler, so
    // one release reaches one pool.
    if (pool && _releasePool.Get() != pool) {
        OnRelease.Clear();
        OnRelease.Bind(*pool, [pool](Character* character) { pool->OnRelease(*character); });
        _releasePool = pool;
    }
    OnReached.Add(this, &Character::LookAtTarget);
    OnRunToTarget.Add(this, &Character::RunToFightTarget);
    stats.OnStatsChange.Add(this, &Character::SetData);
    stats.OnUpgrade.Add(this, &Character::UpgradeEmoji);

    // What was remembered lived in the states of the last life.
    _previousState = nullptr;
    _previousEventState = nullptr;

    CharacterMover& mover = *_mover;
    CharacterAnimator& animator = *_animator;
    AbilitiesParticles* abilities = Abilities.Get();
    // Collected in a local table first; none of these can become current until SetStates takes the
    // table over.
    StateTable states;
    states[KindOf<BoostedMoveState>()] = std::make_unique<BoostedMoveState>(*this, BoostedRunParticle);
    states[KindOf<LandState>()] = std::make_unique<LandState>(*this);
    states[KindOf<BuildState>()] = std::make_unique<BuildState>(*this, animator, stats);
    states[KindOf<GuardBaseState>()] = std::make_unique<GuardBaseState>(mover, *this);
    states[KindOf<CollectState>()] = std::make_unique<CollectState>(*this, animator, *_backPack, abilities);
    states[KindOf<FightState>()] = std::make_unique<FightState>(
        *this, animator, mover, Object().FindInChildren<FightStartCollider>(true), abilities);
    states[KindOf<HealOnBonfireState>()] = std::make_unique<HealOnBonfireState>(*this, stats, HealingParticle.Get());
    states[KindOf<HealOnSaveZoneState>()] = std::make_unique<HealOnSaveZoneState>(*this, stats, HealingParticle.Get());
    states[KindOf<IdleState>()] = std::make_unique<IdleState>(*this, animator);
    states[KindOf<ImprisonedState>()] = std::make_unique<ImprisonedState>(*this, mover, animator);
    states[KindOf<RaidBossState>()] = std::make_unique<RaidBossState>(*this, mover);
    // The rescue state gets the turn towards the look-at point as a callback.
    states[KindOf<RescueState>()] = std::make_unique<RescueState>(*this, mover, [this] { LookAtTarget(); });
    states[KindOf<GoToFinalPortalState>()] = std::make_unique<GoToFinalPortalState>(*this);
    states[KindOf<UnloadingState>()] = std::make_unique<UnloadingState>(*this, *_backPack);
    states[KindOf<CaveState>()] = std::make_unique<CaveState>(*this, mover);
    states[KindOf<ExcavationsState>()] = std::make_unique<ExcavationsState>(*this, mover, animator);
    states[KindOf<PartyState>()] = std::make_unique<PartyState>(*this, mover, animator);
    states[KindOf<AborigineIdleState>()] = std::make_unique<AborigineIdleState>(*this, mover);
    SetStates(std::move(states), KindOf<IdleState>());

    // Entered outside the switcher, so it works alongside whichever state is current.
    GetState(KindOf<BoostedMoveState>())->Enter();
    // The first idle state is set without ChangeState, which would otherwise make this check
    // itself.
    if (Idle && Idle->HaveInPlace(*this)) StateOf<IdleState>()->PlayIdleAction();
    SetData();
}

// Hands the current stats on to mover, backpack and animator. It runs at the end of Init, whenever
// the stats report a change and after a skill bonus is applied, so it must bear being repeated.
void Character::SetData() {
    if (!_stats) return;
    CharacterStats& stats = *_stats;
    // A stored value of 2 or more counts as boosted; the default of 1 does not. The flag decides
    // whether Step reports footsteps.
    _isBoosted = Prefs::GetInt(CharacterStats::kBoostSpeedKey, 1) > 1;
    _mover->SetData(stats, IsShop);
    _backPack->SetData(stats.CurrentBackpackCapacity);
    MoveSpeed = _animator->SetAnimationSpeed(stats);
    if (Effect->Health > 1) {
        UpdateHealth(static_cast<int>(Effect->Health));
        if (_isRised) {
            // Full health comes from the start health; a running rise keeps its factor on top.
            DefaultHealth *= _riseHealthMultiplier;
            CurrentHealth *= _riseHealthMultiplier;
            OnHealthChanged.Raise(static_cast<float>(DefaultHealth), static_cast<float>(CurrentHealth));
        }
    }
}

// States.

BaseState* Character::GetState(StateKind kind) const {
    // Null for a kind that Init did not build, and for every kind before the first Init.
    const auto found = _states.find(kind);
    return found == _states.end() ? nullptr : found->second.get();
}

// The switcher refers to a state of the old table, so it is dropped before that table is destroyed
// and made again once the new one is in place.
void Character::SetStates(StateTable states, StateKind initial) {
    _switcher.reset();
    _states = std::move(states);
    _switcher.emplace(GetState(initial), this);
}

// Compares objects, not types: true only when the current state is the very one stored under the
// kind asked for.
template <class State>
bool Character::IsIn() const {
    return CurrentState() && CurrentState() == GetState(KindOf<State>());
}

// True for every state derived from EventBaseState, guarding the base included.
bool Character::IsInEventState() const { return dynamic_cast<EventBaseState*>(CurrentState()) != nullptr; }

CharactersContainer* Character::Roster() const {
    return InstanceCollection::Instance ? InstanceCollection::Instance->CharactersContainer().Get() : nullptr;
}

// The usual way into a state; it throws if the kind is missing or Init has not run. Event calls
// pass false for exitFromPrevious, because the state they leave has been paused and remembered and
// must not be ended.
void Character::ChangeState(StateKind kind, bool exitFromPrevious) {
    BaseState* state = GetState(kind);
    if (!state || !_switcher) throw std::logic_error(Object().Path() + " has no state of the kind asked for");

    // A new state makes the complaint about missing resources out of date, so its timer, bubble
    // and subscription all go.
    if (_isShowNoResourcePhrase) {
        _noResourcePhraseTimer.Kill();
        _isShowNoResourcePhrase = false;
        if (DialogueUI* dialogue = _dialogue.Get()) dialogue->HideMessage();
        // The character's own handler is removed before the roster is told, so that the call does
        // not come back to this character.
        if (CharactersContainer* roster = _phraseRoster.Get()) {
            roster->OnDeactivateNoResource.Remove(this, &Character::DeactivateNoResourcePhrase);
        }
        if (CharactersContainer* roster = Roster()) roster->DeactivateNoResource();
    }

    // The coarse value is written before the switch, so one that the new state sets on entering
    // would stand. Callers that need another value, such as Imprisoned or OnPortal, write it after
    // this method returns.
    if (kind == KindOf<IdleState>()) {
        State = CharacterState::Idle;
        EnableToSearch = true;
    } else if (kind == KindOf<HealOnBonfireState>()) {
        State = CharacterState::HealingOnBoneFire;
    } else {
        State = CharacterState::NotIdle;
    }

    _switcher->ChangeState(*state, exitFromPrevious);

    // An idler that already stands in its place starts its idle action now; one that still has to
    // walk there does not.
    if (kind == KindOf<IdleState>() && Idle && Idle->HaveInPlace(*this)) StateOf<IdleState>()->PlayIdleAction();
}

// Tasks.

void Character::GoCollectResource(int count, CollectableResource& resource, IBuild* building) {
    if (CharactersContainer* roster = Roster()) roster->DeactivateNoResource();
    // The state is entered before the task is announced, so whatever it sets up on entering is in
    // place when the count, resource and building arrive. The walk is ordered last.
    ChangeState<CollectState>(true);
    // The placer hands out a place to stand around the resource and a common point to face.
    // Without one the character walks to the resource's own position.
    AroundPlacer* placer = resource.AroundPlacer();
    _lookAtPoint = placer ? placer->CentralLookAtPoint() : resource.Position();
    _currentBuilding = building;
    OnInitTaskFromMap.Raise(count, &resource, building);
    _mover->MoveToPoint(placer ? placer->GiveNewPosition() : resource.Position(), kWalkDelay, true);
}

// Takes the same steps as for a resource on the map, but announces the task through
// OnInitTaskFromStorage.
void Character::GoCollectResource(int count, ResourceStorage& storage, IBuild* building) {
    if (CharactersContainer* roster = Roster()) roster->DeactivateNoResource();
    ChangeState<CollectState>(true);
    AroundPlacer* placer = storage.AroundPlacer();
    _lookAtPoint = placer ? placer->CentralLookAtPoint() : storage.Position();
    _currentBuilding = building;
    OnInitTaskFromStorage.Raise(count, &storage, building);
    _mover->MoveToPoint(placer ? placer->GiveNewPosition() : storage.Position(), kWalkDelay, true);
}

// A null building is allowed: the character then faces and walks to its own position.
void Character::GoUnload(IBuild* unloadingBuilding) {
    AroundPlacer* placer = unloadingBuilding ? unloadingBuilding->AroundPlacer() : nullptr;
    _lookAtPoint = placer ? placer->CentralLookAtPoint() : Position();
    ChangeState<UnloadingState>(true);
    // Handed over after the switch and before the walk, so the state knows its target by the time
    // the character arrives.
    StateOf<UnloadingState>()->SetUnloadingBuilding(unloadingBuilding);
    // Without stand positions it puts down where it stands.
    _mover->MoveToPoint(placer ? placer->GiveNewPosition() : Position(), kWalkDelay, true);
}

// Waits at the building remembered from the collecting order. An event keeps the character, and
// the request is dropped.
void Character::WaitForBuild() {
    if (IsInEventState()) return;
    ChangeState<BuildState>(true);
    OnWaitForBuilding.Raise(_currentBuilding);
}

// Ignored during an event and while IsEnableToContinueTask is false; in both cases the remembered
// building stays as it was.
void Character::StartBuilding(IBuild* build) {
    if (IsInEventState() || !IsEnableToContinueTask) return;
    _currentBuilding = build;
    ChangeState<BuildState>(true);
    if (AroundPlacer* placer = build ? build->AroundPlacer() : nullptr) _lookAtPoint = placer->CentralLookAtPoint();
    OnStartBuilding.Raise(build, _mover.Get());
}

// Enters the build state unconditionally, without the checks that StartBuilding makes.
void Character::ContinueBuildingAfterReload(IBuild* building) {
    ChangeState<BuildState>(true);
    OnStartBuilding.Raise(building, _mover.Get());
    if (AroundPlacer* placer = building ? building->AroundPlacer() : nullptr) {
        _lookAtPoint = placer->CentralLookAtPoint();
    }
}

// Ends the remembered task for good. The field is cleared before Exit runs, so nothing that Exit
// sets off can find the task and resume it.
void Character::DropPreviousState() {
    if (BaseState* previous = _previousState) {
        _previousState = nullptr;
        previous->Exit();
    }
}

// Drops a remembered build state without calling its Exit; a remembered task of another kind is
// kept.
void Character::ForgetRememberedBuild() {
    if (_previousState && _previousState == GetState(KindOf<BuildState>())) _previousState = nullptr;
}

void Character::StopBuilding() {
    // Read before OnStopBuilding is raised, since its listeners may change the current state.
    const bool inEvent = IsInEventState();
    if (!inEvent) PlayEmotion(EmotionType::CompleteBuilding, false);
    _currentBuilding = nullptr;
    OnStopBuilding.Raise();
    // The site is finished: a build state remembered from before an interruption must never be resumed.
    ForgetRememberedBuild();
    // An event, a fight or the final run keeps the character; it takes up what it remembers when that ends.
    if (inEvent || IsIn<FightState>() || IsIn<GoToFinalPortalState>()) return;
    // A character that is due to leave is given nothing new to do here.
    if (_isGoingAway) return;
    ContinuePreviousTask();
    if (IsInEventState()) return;  // it has joined a raid
    if (IsEnableToContinueTask) {
        ChangeState<IdleState>(true);
    } else {
        DropPreviousState();
    }
}

// The look-at point is stored before the walk because the turn towards it is made on arrival,
// through OnReached.
void Character::GoIdle(Vec3 position, Vec3 lookAtPoint) {
    State = CharacterState::Idle;
    _lookAtPoint = lookAtPoint;
    ChangeState<IdleState>(true);
    _mover->MoveToPoint(position, kWalkDelay, false);
}

// Breaks off the current state so that it can be taken up later. Event states go into
// _previousEventState and others into _previousState, so one of each can be remembered at a time.
// A fight is neither stored nor paused, which leaves the task from before it in memory.
void Character::PauseCurrentTask() {
    // Zone healing runs beside the current state, so it has to be ended separately.
    if (auto* zone = StateOf<HealOnSaveZoneState>()) zone->Exit();
    BaseState* current = CurrentState();
    if (!current) return;
    if (IsIn<HealOnBonfireState>()) {
        // Taken from the bonfire (a raid): the stay ends here, and the task from before the beating stays
        // remembered with its load and its reservations, to be taken up afterwards.
        current->Exit();
        IsEnableToContinueTask = true;
        if (CharacterMover* mover = _mover.Get()) mover->ResetPath();
        return;
    }
    if (auto* event = dynamic_cast<EventBaseState*>(current)) {
        _previousEventState = event;
    } else if (!IsIn<FightState>()) {
        // A second pause overwrites the first; the task it drops gives back what it had reserved.
        if (_previousState != current) DropPreviousState();
        // Pausing the same state twice keeps it: the check above ends only a different remembered
        // task.
        _previousState = current;
    }
    if (IsIn<FightState>()) return;
    current->Pause();
    if (CharacterMover* mover = _mover.Get()) mover->ResetPath();
}

// The ordinary form, in which a running raid may claim the character before its old task does.
void Character::ContinuePreviousTask() { ResumePreviousTask(true); }

// Decides what comes next, in this order: a remembered event, a raid in progress, the remembered
// task, then leaving or idling. The final run is not interrupted. Callers pass false for
// mayJoinRaid when they are about to send the character to an event themselves and only need its
// old task back as the current one.
void Character::ResumePreviousTask(bool mayJoinRaid) {
    if (IsIn<GoToFinalPortalState>()) return;

    if (EventBaseState* event = _previousEventState) {
        // Cleared even if the character may not continue, so an event missed now is not taken up
        // later.
        _previousEventState = nullptr;
        if (IsEnableToContinueTask) {
            // The remembered state was paused, not ended. It is therefore put back with
            // SetCurrentState and Continue, while ChangeState would be the way to start it anew.
            CurrentState()->Exit();
            _switcher->SetCurrentState(event);
            State = CharacterState::NotIdle;
            _lookAtPoint = event->Continue(*_mover);
            IsEnableToStartEvent = true;
        }
        return;
    }

    // A worker healing at the fire stays there until it is whole: only its end of healing lets it join a raid.
    if (mayJoinRaid && IsEnableToContinueTask && !IsIn<GuardBaseState>()) {
        CharactersContainer* roster = Roster();
        if (roster && roster->State() == InteractiveEvent::GuardBase) {
            roster->AddCharacterToRaid(*this);
            return;
        }
    }

    if (!IsEnableToContinueTask) return;

    // With nothing to resume, a character that was told to leave does so now. Any other goes to
    // the idle place, or idles where it stands if the map has none.
    if (!_previousState) {
        if (_isGoingAway) {
            GoAway();
        } else if (IdlePlace* idle = Idle.Get()) {
            GoIdle(idle->GiveNewPosition(), idle->GetAroundPlacer().CentralLookAtPoint());
        } else {
            ChangeState<IdleState>(true);
        }
        return;
    }

    // Taken out of the field first, because the Exit and Continue below may remember or drop a
    // task and must not meet this one.
    BaseState* previous = _previousState;
    _previousState = nullptr;
    CurrentState()->Exit();
    _switcher->SetCurrentState(previous);
    // A resumed task is busy, whatever the interruption (the bonfire, say) had made of the coarse state; a state that
    // cannot be resumed falls back to idle and says so itself.
    State = CharacterState::NotIdle;
    _lookAtPoint = previous->Continue(*_mover);
    IsEnableToStartEvent = true;
    // A state that could not be resumed has fallen back to idle, so a character told to leave has
    // nothing left to finish and goes at once.
    if (_isGoingAway && IsIn<IdleState>()) GoAway();
}

// Look-at.

void Character::SetLookAtTargetPosition(Vec3 point, bool playAnimation) {
    _lookAtPoint = point;
    if (playAnimation) LookAtTarget();
}

void Character::LookAtTarget() {
    // Levelled to the character's own height, so the body turns about the vertical axis and does
    // not tilt: a point at height 2 seen from height 0 is treated as lying at 0.
    _lookAtPoint.y = Position().y;
    // A turn still running is stopped, so that it does not pull against the new one.
    _lookAtTween.Kill();
    _lookAtTween = Tweens::LookAt(Object(), _lookAtPoint, kTurnSeconds);
}

// The target is also the look-at point, and the walk starts at once, without the delay that task
// orders use.
void Character::RunToFightTarget(Vec3 point) {
    _lookAtPoint = point;
    _mover->MoveToPoint(point, 0, true);
}

// Animation events.

void Character::CollectResource() { OnCollecting.Raise(); }
void Character::Unload() { OnUnloaded.Raise(); }

void Character::Step() {
    if (_isBoosted) OnStep.Raise();
}

// Passed on only while collecting, so a clip that is still running after a switch shakes nothing.
void Character::ShakeResource() {
    if (IsIn<CollectState>()) StateOf<CollectState>()->ShakeResource();
}

// Healing.

void Character::GoHealing() {
    PlayEmotion(EmotionType::Lose, false);
    // A remembered event is ended here, since a beaten character does not return to it. Guarding
    // the base is the exception: it stays remembered and can be resumed after the healing.
    if (_previousEventState && !dynamic_cast<GuardBaseState*>(_previousEventState)) {
        _previousEventState->Exit();
        _previousEventState = nullptr;
    }
    IdlePlace* idle = Idle.Get();
    if (idle) _lookAtPoint = idle->GetAroundPlacer().CentralLookAtPoint();
    ChangeState<HealOnBonfireState>(true);
    // Without an idle place the character heals where it stands.
    _mover->MoveToPoint(idle ? idle->GiveNewPosition() : Position(), kWalkDelay, true);
}

void Character::ApplyHealSpell(ParticleEffect* healParticle) {
    if (!EnableToHealSpell()) return;
    // Health is full before the states are told, so they already see the new value.
    CurrentHealth = DefaultHealth;
    if (IsIn<HealOnBonfireState>()) StateOf<HealOnBonfireState>()->ApplyHealSpell();
    auto* zone = StateOf<HealOnSaveZoneState>();
    // The zone state's answer decides whether the change is announced here; without a zone state
    // it is announced in any case.
    if (!zone || zone->ApplyHealSpell()) {
        OnHealthChanged.Raise(static_cast<float>(DefaultHealth), static_cast<float>(CurrentHealth));
    }
    if (healParticle) {
        healParticle->Object().SetPosition(Position() + Vec3{0, kHealParticleHeight, 0});
        healParticle->Play();
    }
}

// Events and raids.

void Character::LeaveFight() {
    // Leaves the character out of any fight with its task remembered. During a fight this first
    // call stores nothing, so the steps below stop the fight, take up the task from before it and
    // pause that one properly.
    PauseCurrentTask();
    if (!IsIn<FightState>()) return;
    OnStopFight.Raise();
    // Joining a raid is ruled out here, because the caller is about to send the character
    // somewhere itself.
    ResumePreviousTask(false);
    PauseCurrentTask();
}

void Character::EndOutingOnItsWayBack() {
    auto* outing = dynamic_cast<ExplorerEventState*>(CurrentState());
    if (!outing || !outing->IsWalkingOff()) return;
    // Its outing is over but for the walk: it ends here, and the task from before it is taken up, to be remembered
    // by the event that takes the character now.
    IsAlive = true;
    ResumePreviousTask(false);
}

// Sends the character to an event. The steps before the switch end an outing that is only walking
// back, stop the movement and leave the old task remembered. Each case then enters its state and
// gives it the data that only this kind needs, and the shared call at the end starts the event.
void Character::InitEvent(Vec3 targetPosition, SceneObject& waitPoint, EventContainer* eventContainer,
                          InteractiveEvent eventType, SceneObject* savingCharacter,
                          InteractiveEventsContainer* interactiveEventsContainer) {
    EndOutingOnItsWayBack();
    _animator->ResetAnimatorStates();
    _mover->ResetPath();
    LeaveFight();
    switch (eventType) {
        case InteractiveEvent::Cave:
            ChangeState<CaveState>(false);
            StateOf<CaveState>()->SetInteractiveEventContainer(interactiveEventsContainer);
            break;
        case InteractiveEvent::Party:
            ChangeState<PartyState>(false);
            StateOf<PartyState>()->SetInteractiveEventContainer(interactiveEventsContainer);
            break;
        case InteractiveEvent::Excavations:
            ChangeState<ExcavationsState>(false);
            StateOf<ExcavationsState>()->SetInteractiveEventContainer(interactiveEventsContainer);
            break;
        case InteractiveEvent::Boss:
            ChangeState<RaidBossState>(false);
            // The cast is not checked at run time, so a boss event must come with a
            // BossesContainer or with null, which is skipped.
            if (auto* bosses = static_cast<BossesContainer*>(eventContainer)) {
                StateOf<RaidBossState>()->SetEventPoint(bosses->GetEventPoint());
            }
            break;
        case InteractiveEvent::Rescue:
            ChangeState<RescueState>(false);
            StateOf<RescueState>()->SetSavingCharacter(savingCharacter);
            break;
        default: return;  // only the five kinds above send characters
    }
    // Relies on the switch above: each case that gets here has just made an event state current.
    static_cast<EventBaseState*>(CurrentState())->InitEvent(eventContainer, targetPosition, waitPoint.Position(), true);
}

void Character::PlayEventFinishAnimation() {
    // A remembered raid is dropped first, so the call below goes on to the ordinary task and does
    // not return to that guard state.
    if (dynamic_cast<GuardBaseState*>(_previousEventState)) _previousEventState = nullptr;
    ContinuePreviousTask();
    // One handle holds first the short delay and then the wait for the clip's end, so a single
    // Kill stops whichever is pending. Together they last 5.2 seconds.
    _eventFinishTimer.Kill();
    _eventFinishTimer = After(kEventFinishDelay, [this] {
        // A character that died during the delay gets no closing clip, but the animator must still
        // be let out of the event.
        if (!IsAlive) {
            _animator->ExitFromEvent();
            return;
        }
        _animator->PlayEventFinishAnimation();
        _eventFinishTimer = After(kEventFinishSeconds, [this] { _animator->ExitFromEvent(); });
    });
}

// Follows the order of InitEvent: the old task has to be paused and remembered before the guard
// state takes its place.
void Character::PrepareForRaid(SceneObject& raidIdlePosition) {
    EndOutingOnItsWayBack();
    _animator->ResetAnimatorStates();
    _mover->ResetPath();
    if (FightDetectionCollider* detection = _fightDetectionCollider.Get()) detection->RiseCollider(2);
    LeaveFight();
    ChangeState<GuardBaseState>(false);
    StateOf<GuardBaseState>()->InitEvent(raidIdlePosition.Position(), true);
}

// The rise spell.

void Character::ScaleUp(float scaleMultiplier, int damageMultiplier, int healthMultiplier, float animationSpeed,
                        ParticleEffect* particle) {
    // Removing before adding keeps a second spell cast during the first from registering the
    // handler twice.
    OnDead.Remove(this, &Character::ScaleDown);
    OnDead.Add(this, &Character::ScaleDown);
    _isRised = true;
    // Kept because SetData and UpgradeUniqStatsForChar work out health and damage from the base
    // values and must put the running rise back on top.
    _riseDamageMultiplier = damageMultiplier;
    _riseHealthMultiplier = healthMultiplier;
    // Measured from the start size and not from the present one, so spells do not pile up: a
    // factor of 2 cast twice still ends at twice the start size.
    Tweens::Scale(Object(), _startScale * scaleMultiplier, kRiseSeconds).SetEase(Ease::Linear);
    RiseStats(damageMultiplier, healthMultiplier);
    _animator->SlowDown(animationSpeed);
    if (FightDetectionCollider* detection = _fightDetectionCollider.Get()) detection->DecreaseRadius(2);
    if (particle) {
        particle->Object().SetPosition(Position());
        particle->Play();
    }
}

// Also runs on death, through OnDead. Flag and factors are reset before the stats are, so a
// SetData that follows no longer applies the rise.
void Character::ScaleDown() {
    if (!_isRised) return;
    OnDead.Remove(this, &Character::ScaleDown);
    _isRised = false;
    _riseDamageMultiplier = 1;
    _riseHealthMultiplier = 1;
    ResetStats();
    _animator->SetNormalSpeed();
    if (FightDetectionCollider* detection = _fightDetectionCollider.Get()) detection->RiseCollider(2);
    Tweens::Scale(Object(), _startScale, kRiseSeconds).SetEase(Ease::Linear);
}

// Captivity and natives.

void Character::SetImprisoned(bool state, bool playMessage, const std::vector<Ref<SceneObject>>& idlePoints,
                              SavingCharacterHandler* handler) {
    // There are three ways through. True takes the character captive; false without a message
    // frees it at once; false with a message plays the rescue first and frees it when the timer
    // ends.
    if (state) {
        ChangeState<ImprisonedState>(true);
        StateOf<ImprisonedState>()->SetIdlePoints(idlePoints, handler);
        // Written after ChangeState, which has just set the coarse state to NotIdle.
        IsAlive = false;
        EnableToSearch = false;
        State = CharacterState::Imprisoned;
        return;
    }
    if (!playMessage) {
        ChangeState<IdleState>(true);
        IsAlive = true;
        EnableToSearch = true;
        State = CharacterState::Idle;
        return;
    }
    // Only a captive can be rescued, so a second call after the release does nothing.
    if (!IsIn<ImprisonedState>()) return;
    State = CharacterState::NotIdle;
    if (InstanceCollection::Instance && InstanceCollection::Instance->RandomPhrase()) {
        Say(InstanceCollection::Instance->RandomPhrase()->GetRescueText(), kPhraseSeconds);
    }
    StateOf<ImprisonedState>()->PlayFinishEventAnimation();
    _eventFinishTimer.Kill();
    // During these five seconds IsAlive and EnableToSearch are still off from the captivity. They
    // return together with the idle state when the timer ends.
    _eventFinishTimer = After(kRescueSeconds, [this] {
        _animator->ExitFromEvent();
        ChangeState<IdleState>(true);
        IsAlive = true;
        EnableToSearch = true;
        State = CharacterState::Idle;
    });
}

void Character::PlayTutorAnimation() {
    if (IsIn<ImprisonedState>()) StateOf<ImprisonedState>()->PlyTutorAnimation();
}

// Keeps the native out of play: not alive, not searchable and OnPortal. MoveToStartAboriginePoint
// reverses all three.
void Character::GoAborigineIdle(SceneObject& spawnPoint) {
    IsAlive = false;
    EnableToSearch = false;
    ChangeState<AborigineIdleState>(true);
    State = CharacterState::OnPortal;
    StateOf<AborigineIdleState>()->SetSpawnPoint(spawnPoint);
}

void Character::MoveToStartAboriginePoint(SceneObject& exitPoint) {
    ChangeState<IdleState>(true);
    // GoAway walks the native back to this point when its stay is over.
    _aborigineExitPoint = exitPoint;
    State = CharacterState::Idle;
    IsAlive = true;
    EnableToSearch = true;
    if (EventManager::Instance) EventManager::Instance->AmountPlaybableCharactersChanged();
}

// Runs when the native arrives at its exit, and takes itself off OnReached so that a later walk
// does not end the stay again. The leave flags are cleared in the timer, before the roster is
// told; GoAway would otherwise refuse the next departure.
void Character::AborigineExit() {
    OnReached.Remove(this, &Character::AborigineExit);
    State = CharacterState::OnPortal;
    _mover->ResetPath();
    _aborigineExitTimer.Kill();
    _aborigineExitTimer = After(kAborigineExitDelay, [this] {
        _isGoingAway = false;
        _isOnLeavePortal = false;
        if (CharactersContainer* roster = Roster()) roster->DeactivateAborigine(*this);
    });
}

// Arriving and leaving.

void Character::ShowSummonSign(bool shown) {
    if (auto* sign = Object().FindInChildren<SummonSign>(true)) sign->Object().SetActive(shown);
}

// Looks for the speech bubble again if none is known yet; a character without one stays silent.
void Character::Say(const std::string& text, float seconds) {
    if (!_dialogue) _dialogue = Object().FindInChildren<DialogueUI>(true);
    if (DialogueUI* dialogue = _dialogue.Get()) dialogue->PlayTextMessage(text, seconds);
}

// The coarse state stays OnPortal during the fall, and Land or SetLanded ends that.
void Character::ExitFromPortal() {
    _animator->PlayFallAnimation();
    State = CharacterState::OnPortal;
}

void Character::SetLanded() {
    _animator->SetLanded();
    State = CharacterState::Idle;
    if (IsShop) ShowSummonSign(true);
}

void Character::Land() {
    if (IsTest) return;
    if (IsTemporary || IsShop) ShowSummonSign(true);
    if (EventManager::Instance) EventManager::Instance->AmountPlaybableCharactersChanged();
    // An event or the final run may have taken the character while it fell; it stays theirs.
    // A colonist who still has the opening walk to the crystal ahead stays out of play until it has woken the crystal,
    // so that no task steers it away: waking the crystal is the only way out of the opening's screen mode.
    const bool opening = _animator && _animator->_animator && _animator->_animator->GetBool(kPlayStartAnimation);
    if (!opening && !IsInEventState() && !IsIn<GoToFinalPortalState>()) {
        CharactersContainer* roster = Roster();
        // A raid in progress takes the newcomer at once, ahead of any task.
        if (roster && roster->State() == InteractiveEvent::GuardBase) {
            roster->AddCharacterToRaid(*this);
        } else {
            // Set before the task system is asked, so that it finds the character free.
            State = CharacterState::Idle;
            if (InstanceCollection::Instance) {
                if (TaskSystemBase* tasks = InstanceCollection::Instance->TaskSystem().Get()) tasks->GiveTask(nullptr);
            }
        }
    }
    // The character marked IsFirst lands without a phrase.
    if (!IsFirst && InstanceCollection::Instance && InstanceCollection::Instance->RandomPhrase()) {
        Say(InstanceCollection::Instance->RandomPhrase()->GetLandText(), kPhraseSeconds);
    }
}

// Completes what Land left open for a colonist with the opening walk ahead: the coarse state goes
// from OnPortal to Idle and the task system is asked for work. From any other coarse state the
// call does nothing, so repeating it has no effect.
void Character::FinishOpening() {
    if (State != CharacterState::OnPortal || IsInEventState() || IsIn<GoToFinalPortalState>()) return;
    State = CharacterState::Idle;
    if (InstanceCollection::Instance) {
        if (TaskSystemBase* tasks = InstanceCollection::Instance->TaskSystem().Get()) tasks->GiveTask(nullptr);
    }
}

// An idle character leaves now. A busy one only gets the flag, which ResumePreviousTask reads once
// there is nothing left to resume.
void Character::FinishTaskAndGoAway() {
    _isGoingAway = true;
    if (State != CharacterState::Idle) return;
    State = CharacterState::OnPortal;
    GoAway();
}

// Ends both remembered states through Exit, so neither can be resumed. Each field is cleared
// before its Exit runs.
void Character::ForgetRememberedStates() {
    if (EventBaseState* event = _previousEventState) {
        _previousEventState = nullptr;
        event->Exit();
    }
    if (BaseState* previous = _previousState) {
        _previousState = nullptr;
        previous->Exit();
    }
}

// Ends the current work as well as the remembered work and leaves straight away, where
// FinishTaskAndGoAway lets a busy character finish first.
void Character::FinishTask() {
    ForgetRememberedStates();
    if (BaseState* current = CurrentState()) current->Exit();
    GoAway();
}

// The first flag lets a departure start only once; Disappeared or AborigineExit clears it. A
// native walks to its exit point and is removed on arrival. Any other character plays the portal
// clip, and the clip's "Disappeared" event completes the departure.
void Character::GoAway() {
    if (_isOnLeavePortal) return;
    _isOnLeavePortal = true;
    RandomPhrase* phrases = InstanceCollection::Instance ? InstanceCollection::Instance->RandomPhrase().Get() : nullptr;
    CharactersContainer* roster = Roster();

    if (IsAborigine) {
        IsAlive = false;
        EnableToSearch = false;
        State = CharacterState::OnPortal;
        if (phrases) Say(phrases->GetAwayText(), kPhraseSeconds);
        const Vec3 exit = _aborigineExitPoint ? _aborigineExitPoint->Position() : Position();
        // Each axis is moved by -1 or 0, which gives four possible end points, so natives leaving
        // together need not all head for the same spot. An exit at x 5 becomes 4 or 5.
        const Vec3 offset{static_cast<float>(Random::IntInclusive(-1, 0)), 0,
                          static_cast<float>(Random::IntInclusive(-1, 0))};
        _mover->MoveToPoint(exit + offset, kWalkDelay, true);
        if (roster) roster->RemoveFromList(*this);
        if (EventManager::Instance) EventManager::Instance->AmountPlaybableCharactersChanged();
        _currentBuilding = nullptr;
        // Clear drops every listener of these events, not just the ones this class added.
        OnStopBuilding.Clear();
        OnStartBuilding.Clear();
        OnWaitForBuilding.Clear();
        // From here on, arriving anywhere ends the native's stay.
        OnReached.Add(this, &Character::AborigineExit);
        ApplyHealSpell(nullptr);
        return;
    }

    // The leap into the portal is the clip's own motion.
    if (NavAgent* agent = Object().Find<NavAgent>()) {
        agent->_movedByRootMotion = false;
        agent->_driftWithoutOrder = true;
    }
    if (AudioManager::instance) AudioManager::instance->Play("portal_remove_user");
    if (IsTemporary) ShowSummonSign(false);
    if (ParticleEffect* portal = PortalParticle.Get()) {
        SceneObject& effect = portal->Object();
        // Read while the effect still hangs on the character. It is then moved to the scene root,
        // so the portal stays put during the leap, and grows from 0 back to this scale.
        const Vec3 attachedScale = effect.Scale();
        effect.SetParent(Scenes::Root(), true);
        effect.SetPosition(Position() + Vec3{0, kPortalHeight, 0});
        effect.SetLocalScale(0);
        effect.SetActive(true);
        portal->Play();
        Tweens::Scale(effect, attachedScale, kPortalGrowSeconds);
    }
    _animator->PlayDisappearAnimation();
    if (phrases) Say(phrases->GetAwayText(), kPhraseSeconds);
    // Taken off the roster when the clip starts, not when it ends, and before the count is
    // reported as changed, so listeners that count the roster no longer find this character.
    if (roster) roster->RemoveFromList(*this);
    if (EventManager::Instance) EventManager::Instance->AmountPlaybableCharactersChanged();
}

// The last step of a departure through the portal. The leave flags are cleared before OnRelease
// hands the character to its pool, so a reused one is not still marked as leaving.
void Character::Disappeared() {
    IsAlive = false;
    EnableToSearch = false;
    _isGoingAway = false;
    _isOnLeavePortal = false;
    OnRelease.Raise(this);
    State = CharacterState::Idle;
    if (EventManager::Instance) {
        EventManager::Instance->AdsCharsGone();
        EventManager::Instance->AmountPlaybableCharactersChanged();
    }
    if (ParticleEffect* portal = PortalParticle.Get()) {
        SceneObject& effect = portal->Object();
        // The portal stays in the scene while it shrinks. Only then is it hidden, hung back on the
        // character and reset to scale 1, ready for the next departure.
        Tweens::Scale(effect, Vec3{0}, kPortalShrinkSeconds).OnComplete([this, &effect] {
            effect.SetActive(false);
            effect.SetParent(Object(), false);
            effect.SetLocalPosition(Vec3{0, kPortalHeight, 0});
            effect.SetLocalScale(1);
        });
    }
}

void Character::GoOnFinalPortal(Vec3 portalPosition, CharactersContainer& charactersContainer) {
    // Nothing is kept for later, because ResumePreviousTask returns at once for a character on its
    // final run.
    ForgetRememberedStates();
    if (BaseState* current = CurrentState()) current->Exit();
    ChangeState<GoToFinalPortalState>(true);
    // Replaces the NotIdle that ChangeState has just written.
    State = CharacterState::OnPortal;
    StateOf<GoToFinalPortalState>()->SetEvent(charactersContainer);
    _lookAtPoint = portalPosition;
    _mover->MoveToPoint(portalPosition, kWalkDelay, true);
}

// Speech, emotions and skills.

void Character::PlayEmotion(EmotionType type, bool showAnyway) {
    CharactersContainer* roster = Roster();
    CharacterEmotions* emotions = roster ? roster->CharacterEmotions() : nullptr;
    if (!emotions) return;
    int chance = 0;
    const Template<ParticleEffect> particle = emotions->GetParticle(type, chance);
    // The roll runs from 0 to 100 inclusive and the emotion plays if it does not exceed the
    // chance: 30 succeeds on 31 of 101 rolls, and 100 succeeds always. With showAnyway there is no
    // roll.
    if (!showAnyway && chance < Random::IntInclusive(0, 100)) return;
    if (!particle) return;
    if (DialogueUI* dialogue = _dialogue.Get()) dialogue->PlayEmotion(particle, kEmotionSeconds);
}

void Character::SayNoResourcePhrase(const std::string& phrase, float showDuration) {
    // The handler lets the roster close the phrase early. The roster is remembered so that the
    // handler is later removed from the same one, and removing before adding keeps it registered
    // once when phrases follow each other.
    if (CharactersContainer* roster = Roster()) {
        roster->OnDeactivateNoResource.Remove(this, &Character::DeactivateNoResourcePhrase);
        roster->OnDeactivateNoResource.Add(this, &Character::DeactivateNoResourcePhrase);
        _phraseRoster = roster;
    }
    Say(phrase, showDuration);
    _isShowNoResourcePhrase = true;
    _noResourcePhraseTimer.Kill();
    // Only the flag is cleared here; the bubble was given the same duration.
    _noResourcePhraseTimer = After(showDuration, [this] { _isShowNoResourcePhrase = false; });
}

// The roster's call to close the phrase. Unlike ChangeState it does not tell the roster in return,
// because the call came from there.
void Character::DeactivateNoResourcePhrase() {
    if (CharactersContainer* roster = _phraseRoster.Get()) {
        roster->OnDeactivateNoResource.Remove(this, &Character::DeactivateNoResourcePhrase);
    }
    _noResourcePhraseTimer.Kill();
    _isShowNoResourcePhrase = false;
    if (DialogueUI* dialogue = _dialogue.Get()) dialogue->HideMessage();
}

// Gives an empty string for a character without phrases.
std::string Character::GetUpgradePanelPhrase() {
    if (!_upgradePanelPhrases) _upgradePanelPhrases = Object().FindInChildren<UpgradePanelPhrases>(true);
    UpgradePanelPhrases* phrases = _upgradePanelPhrases.Get();
    return phrases ? phrases->getRandomPhrase(ID()) : std::string{};
}

void Character::ActivateFirstZone() {
    _dialogue = Object().FindInChildren<DialogueUI>(true);
    InstanceCollection* registry = InstanceCollection::Instance.Get();
    if (registry && registry->FadingManager()) registry->FadingManager()->ActivateFirstZone();
    DialogueUI* dialogue = _dialogue.Get();
    // The phrases go with the bubble; the return to normal mode, the only way out of the start's hidden interface,
    // must come even without one.
    const Tracked& owner = dialogue ? static_cast<const Tracked&>(dialogue->Object()) : Object();
    auto say = [this](const char* key) {
        if (DialogueUI* bubble = _dialogue.Get()) bubble->PlayTextMessage(Localization::Get(key), 3);
    };
    // The delays are nested, so each starts when the one before has ended: the second phrase comes
    // after 3 seconds, the third after 6.5, and normal mode returns after 9.5.
    Tweens::Delay(owner, 3, [this, &owner, say] {
        say("Phrases/startph_2");
        Tweens::Delay(owner, 3.5f, [&owner, say] {
            say("Phrases/startph_3");
            Tweens::Delay(owner, 3, [] {
                InstanceCollection* registry = InstanceCollection::Instance.Get();
                if (registry && registry->CanvasUIScreens()) registry->CanvasUIScreens()->TurnOnNormalMode();
            });
        });
    });
}

// Decided from the stored skill, not from the running effects: a level of 0 means no ability, and
// the stored parameter must match the type asked for.
bool Character::IsAbilityEnable(ParamCharForUpdgrade type) const {
    if (Prefs::GetInt(LevelSystemCharacter::LevelKey(ID()), 0) <= 0) return false;
    return Prefs::GetInt(LevelSystemCharacter::ParamTypeKey(ID()), 0) == static_cast<int>(type);
}

// The id comes from the clip's event. An id other than 1, 2 or 3 plays nothing, and neither does a
// skill of another type.
void Character::PlayAbilityParticle(int id) {
    AbilitiesParticles* abilities = Abilities.Get();
    if (!abilities) return;
    if (id == 3 && IsAbilityEnable(ParamCharForUpdgrade::Damage)) abilities->PlayHitParticle();
    if (id == 2 && IsAbilityEnable(ParamCharForUpdgrade::SpeedStone)) abilities->PlayPickaxeParticle();
    if (id == 1 && IsAbilityEnable(ParamCharForUpdgrade::SpeedWood)) abilities->PlayAxeParticle();
}

void Character::UpgradeUniqStatsForChar(ParamCharForUpdgrade param, float valueProfit) {
    if (!_handTools) _handTools = Object().FindInChildren<HandToolsHandler>(true);
    HandToolsHandler* tools = _handTools.Get();
    auto scale = [](HandTool* tool, float size) {
        if (tool) tool->Object().SetLocalScale(size);
    };
    // The profit is a percentage: 20 gives a share of 0.2 and a factor of 1.2. The buffs below are
    // overwritten, not multiplied up, so the caller must pass the whole bonus and not just the
    // latest step.
    const float share = valueProfit / 100;
    const float factor = 1 + share;
    CharacterEffect& effect = *Effect;
    switch (param) {
        case ParamCharForUpdgrade::Damage:
            // Both sizes are set only when there are at least two swords; the first is enlarged
            // and the second is put at its plain size.
            if (tools && tools->Swords().size() > 1) {
                scale(tools->Swords()[0].Get(), 1.5f);
                scale(tools->Swords()[1].Get(), 1);
            }
            // Damage grows in whole steps: a bonus of 50 gives 1, 100 gives 2 and 150 gives 3.
            effect.DamageBuff = static_cast<int>(std::nearbyint(share)) + 1;  // a half goes to the even neighbour
            // Damage is otherwise set only at initialisation, before the skill is applied.
            if (_stats) {
                // A running rise keeps its factor: a damage of 10 with a buff of 2 and a rise of 3
                // gives 60.
                Damage = static_cast<int>(static_cast<float>(_stats->CurrentDamage) *
                                          static_cast<float>(effect.DamageBuff)) *
                         _riseDamageMultiplier;
            }
            break;
        case ParamCharForUpdgrade::Health: effect.Health = factor; break;
        case ParamCharForUpdgrade::SpeedWood:
            if (tools) scale(tools->GetAxe(), 1);
            effect.WoodGatheringBuff = factor;
            break;
        case ParamCharForUpdgrade::SpeedStone:
            if (tools) scale(tools->GetPickaxe(), 1);
            effect.StoneGatheringBuff = factor;
            break;
        case ParamCharForUpdgrade::SpeedFood:
            if (tools) scale(tools->GetFishingRog(), 1.5f);
            effect.FoodGatheringBuff = factor;
            break;
        case ParamCharForUpdgrade::SpeedGatherAll:
            // In this switch iron is raised only by this case; the others touch one resource each
            // at most.
            effect.WoodGatheringBuff = factor;
            effect.StoneGatheringBuff = factor;
            effect.FoodGatheringBuff = factor;
            effect.IronGatheringBuff = factor;
            break;
    }
    // The health bonus reaches the fighter only through this call, which reads it back from the
    // effect.
    SetData();
}

// Puts the emoji off until the upgrade window closes. Removing before adding means that several
// upgrades in one visit still lead to one emoji.
void Character::UpgradeEmoji() {
    if (State == CharacterState::Imprisoned) return;
    InstanceCollection* registry = InstanceCollection::Instance.Get();
    OpenCloseSelf* window = registry ? registry->OpenCloseSelf().Get() : nullptr;
    if (!window) return;
    window->IsClose.Remove(this, &Character::ShowUpgradeEmojiandParticle);
    window->IsClose.Add(this, &Character::ShowUpgradeEmojiandParticle);
    _upgradeWindow = window;
}

void Character::ShowUpgradeEmojiandParticle() {
    // Taken off the window it was added to, so that closing it again without an upgrade shows
    // nothing.
    if (OpenCloseSelf* window = _upgradeWindow.Get()) {
        window->IsClose.Remove(this, &Character::ShowUpgradeEmojiandParticle);
    }
    CharactersContainer* roster = Roster();
    CharacterEmotions* emotions = roster ? roster->CharacterEmotions() : nullptr;
    if (!emotions) return;
    const Template<ParticleEffect> particle = emotions->GetUpgradeParticle();
    DialogueUI* dialogue = _dialogue.Get();
    if (particle && dialogue) dialogue->PlayEmotion(particle, kEmotionSeconds);
}

void Character::ShowUpgradeParticleLevelUp() {
    if (ParticleEffect* particle = UpgradeParticle.Get()) {
        // Stopped first, so that a second level bought during the effect starts it afresh.
        particle->Stop();
        particle->Play();
    }
}

// Cheat and test tools.

void Character::SetTestData(int damage, int health) {
    // Takes effect after one second and replaces whatever values the character's set-up has
    // written by then.
    After(1, [this, damage, health] {
        Damage = damage;
        DefaultHealth = health;
        CurrentHealth = health;
    });
}

void Character::HitByCheatSpell() {
    // Sends the damage through the fight state's own method, whichever state is current.
    if (auto* fight = StateOf<FightState>()) fight->TakeDamage(100, true);
}
