/*
 * Runs the lumberjack as a state machine whose states are resting, collecting, unloading and
 * delivering a pack. A manager hands him tasks through the Go methods, which switch the state,
 * fill in its target and send the mover to a place on the target's ring. Clip events are passed on
 * as his own events, so work keeps time with the animation. An upgrade raises a stop flag that
 * turns trips into rest until he is told to continue. Init must run before any task.
 */
#include "economy/Lumberjack.h"

#include "characters/AroundPlacer.h"
#include "characters/Character.h"
#include "characters/CharactersContainer.h"
#include "characters/StateSwitcher.h"
#include "economy/BackPack.h"
#include "economy/CollectableResource.h"
#include "economy/CollectingLumberState.h"
#include "economy/DeliverPackLumberState.h"
#include "economy/ForesterWarehouseManager.h"
#include "economy/IBuild.h"
#include "economy/IdleLumberState.h"
#include "economy/LumberAnimator.h"
#include "economy/LumberMover.h"
#include "economy/ResourceStorageForester.h"
#include "economy/UnloadingLumberState.h"
#include "frame/DialogueUI.h"
#include "frame/InstanceCollection.h"
#include "platform/animation/AnimationEvents.h"
#include "platform/core/Format.h"
#include "platform/core/Random.h"
#include "platform/storage/Prefs.h"
#include "platform/text/Localization.h"

namespace {

constexpr float kTurnSeconds = 0.3f;
constexpr float kLevelOutSeconds = 0.32f;  // after the turn, his tilt about the side axis is set back to 0
constexpr float kPhraseSeconds = 5;
constexpr float kUpgradeRestDelay = 1;  // seconds from an upgrade's stop to his rest

// Null when the registry, the roster or its handler is absent; the animator then leaves the tools
// without one.
SceneObject* RosterParticles() {
    InstanceCollection* registry = InstanceCollection::Instance;
    CharactersContainer* roster = registry ? registry->CharactersContainer().Get() : nullptr;
    return roster ? roster->ParticleHandler() : nullptr;
}

}  // namespace

Lumberjack::Lumberjack() = default;
Lumberjack::~Lumberjack() = default;

void Lumberjack::OnCreate() {
    if (!_animator) _animator = Object().Find<LumberAnimator>();
    if (!_mover) _mover = Object().Find<LumberMover>();
    // These two clip events are heard and change nothing.
    AnimationEvents::Listen(*this, "Step", [](const AnimationEvent&) {});
    AnimationEvents::Listen(*this, "PlayAbilityParticle", [](const AnimationEvent&) {});
    AnimationEvents::Listen(*this, "CollectResource", [this](const AnimationEvent&) { OnCollecting.Raise(); });
    AnimationEvents::Listen(*this, "Unload", [this](const AnimationEvent&) { OnUnloaded.Raise(); });
    AnimationEvents::Listen(*this, "ShakeResource", [this](const AnimationEvent&) { ShakeResource(); });
}

void Lumberjack::OnDisable() {
    OnReached.Remove(this, &Lumberjack::TurnToTarget);
    // Lets the next Init subscribe to the arrival again.
    _listening = false;
}

template <class State>
State& Lumberjack::StateOf() const {
    // The cast is unchecked: it holds because Init stores each state under the kind of its own
    // type.
    return static_cast<State&>(*_states.at(KindOf<State>()));
}

// Null until Init has made the switcher.
BaseState* Lumberjack::CurrentState() const { return _stateSwitcher ? _stateSwitcher->CurrentState() : nullptr; }

void Lumberjack::Init(Point* idlePoint, Point* deliveryPoint, int capacity) {
    _idlePoint = idlePoint;
    _deliveryPoint = deliveryPoint;
    _currentCapacity = capacity;
    LumberMover& mover = *_mover;
    LumberAnimator& animator = *_animator;
    mover.Init(*this);
    animator.Init(RosterParticles(), *this);

    // The backpack outlives a repeated Init and just takes the new capacity; the states, which
    // refer to it, are built anew.
    if (!_backPack) _backPack = std::make_unique<::BackPack>(_resources.Get());
    _backPack->SetData(capacity);

    _states.clear();
    // Both points are dereferenced in this block, so neither may be null.
    _states[KindOf<IdleLumberState>()] = std::make_unique<IdleLumberState>(*this, animator, mover, *_idlePoint);
    _states[KindOf<CollectingLumberState>()] = std::make_unique<CollectingLumberState>(*this, animator, *_backPack);
    _states[KindOf<UnloadingLumberState>()] = std::make_unique<UnloadingLumberState>(*this, *_backPack);
    _states[KindOf<DeliverPackLumberState>()] =
        std::make_unique<DeliverPackLumberState>(*this, mover, *_backPack, *_deliveryPoint);
    _state = CharacterState::Idle;
    _stateSwitcher = std::make_unique<StateSwitcher>(&StateOf<IdleLumberState>(), nullptr);

    const float gathering = Prefs::GetFloat(kGatheringSpeedKey, 1);
    animator.SetWoodChoppingMultiplier(gathering);
    // Written back so that the default of 1 is stored on the first run.
    Prefs::SetFloat(kGatheringSpeedKey, gathering);
    const float move = Prefs::GetFloat(kMoveSpeedKey, 1);
    animator.SetMoveMultiplier(move);
    Prefs::SetFloat(kMoveSpeedKey, move);
    Prefs::SetInt(kBackpackCapacityKey, capacity);

    if (!_listening) {
        _listening = true;
        OnReached.Add(this, &Lumberjack::TurnToTarget);
    }
    _state = CharacterState::Idle;
    // Comes last: a task may be given within this call, and it needs the states, the switcher and
    // the backpack.
    GiveNewTask();
}

void Lumberjack::SetLanded() { _animator->SetLanded(); }

void Lumberjack::ChangeState(StateKind kind, bool exitFromPrevious) {
    const bool idle = kind == KindOf<IdleLumberState>();
    // Phrases belong to resting with a full warehouse, so any work silences them.
    if (!idle) StopPhrases();
    _state = idle ? CharacterState::Idle : CharacterState::NotIdle;
    _stateSwitcher->ChangeState(*_states.at(kind), exitFromPrevious);
}

void Lumberjack::CancelPendingRest() { _idleDelayTween.Kill(); }

void Lumberjack::RunTo(Vec3 position) { _mover->MoveToPoint(position, 0, true); }

void Lumberjack::GoCollectResource(int count, CollectableResource& resource, IBuild& building) {
    // Back to his own capacity, since a trip to a storage sets it to the stored amount.
    _backPack->SetData(_currentCapacity);
    // A delayed rest that fired during the new trip would pull him out of it.
    CancelPendingRest();
    // During an upgrade no new trip starts.
    if (_isStopped) return;
    ChangeState(KindOf<CollectingLumberState>(), true);
    _storage = &building;
    StateOf<CollectingLumberState>().SetUnloadingBuilding(&building);
    OnInitTaskFromMap.Raise(count, resource);
    // A target without a ring changes his state but sends him nowhere.
    if (AroundPlacer* ring = resource.AroundPlacer()) RunTo(ring->GiveNewPosition());
}

void Lumberjack::GoCollectResource(ResourceStorageForester& storage) {
    CancelPendingRest();
    if (_isStopped) return;
    ChangeState(KindOf<CollectingLumberState>(), true);
    // He takes the whole stock in one go, whatever his capacity: 12 stored units make the limit
    // 12. Delivered puts his own limit back.
    _backPack->SetData(storage.CurrentAmount());
    OnInitTaskFromStorage.Raise(storage.CurrentAmount(), storage);
    if (AroundPlacer* ring = storage.AroundPlacer()) RunTo(ring->GiveNewPosition());
}

void Lumberjack::GoUnload(IBuild& building) {
    ChangeState(KindOf<UnloadingLumberState>(), true);
    // Remembered so that an interrupted unloading can be resumed after the upgrade.
    _storage = &building;
    StateOf<UnloadingLumberState>().SetUnloadingBuilding(building);
    if (_isStopped) {
        _previousState = &StateOf<UnloadingLumberState>();
        // The state change above has marked him as not idle, or GoIdle would return at once. As a
        // fast rest it starts now and leaves the delay unused.
        GoIdle(true, true, kUpgradeRestDelay);
        return;
    }
    if (AroundPlacer* ring = building.AroundPlacer()) RunTo(ring->GiveNewPosition());
}

void Lumberjack::GoDeliverPack(ResourceStorageForester& storage) {
    // The storage is set before the switch, so the state has it by the time it is entered.
    StateOf<DeliverPackLumberState>().SetDropSpawner(storage);
    ChangeState(KindOf<DeliverPackLumberState>(), true);
}

void Lumberjack::Delivered() { _backPack->SetData(_currentCapacity); }

bool Lumberjack::WarehouseIsFull() const {
    const ForesterWarehouseManager* manager = _foresterManager;
    // Without a manager the warehouse counts as not full.
    return manager && manager->IsFull();
}

void Lumberjack::GoIdle(bool fast, bool exitFromPrevious, float delay) {
    if (_state == CharacterState::Idle) return;
    if (WarehouseIsFull()) SayPhrase();
    // Marked idle before the delay runs out, so a second call in the meantime is ignored even
    // though the old state is still current.
    _state = CharacterState::Idle;
    if (fast) {
        ChangeState(KindOf<IdleLumberState>(), exitFromPrevious);
        return;
    }
    _idleDelayTween.Kill();
    _idleDelayTween = Tweens::Delay(
        *this, delay, [this, exitFromPrevious] { ChangeState(KindOf<IdleLumberState>(), exitFromPrevious); });
}

void Lumberjack::GiveNewTask() {
    if (ForesterWarehouseManager* manager = _foresterManager) manager->GiveNewTask();
}

void Lumberjack::StopTaskForUpgrade() {
    _isStopped = true;
    // Unloading is interrupted here; a collecting trip goes on and is caught by GoUnload, which
    // checks the flag.
    if (CurrentState() == &StateOf<UnloadingLumberState>()) {
        _previousState = CurrentState();
        GoIdle(false, true, kUpgradeRestDelay);
    }
}

bool Lumberjack::ContinueTaskAfterUpgrade() {
    // Cleared first, or GoUnload below would send him straight back to rest.
    _isStopped = false;
    // Serves as a mark that an unloading was cut short; the unloading itself starts afresh with a
    // new place on the ring. False tells the caller that there was nothing to resume.
    if (!_previousState) return false;
    _previousState = nullptr;
    IBuild* storage = _storage;
    if (!storage) return false;
    GoUnload(*storage);
    return true;
}

void Lumberjack::SetLookAtTargetPosition(Vec3 targetPosition, bool playAnimation) {
    _targetLookPosition = targetPosition;
    // Otherwise the target waits for his next arrival, which turns him.
    if (playAnimation) TurnToTarget();
}

void Lumberjack::TurnToTarget() {
    _lookTween.Kill();
    // Both go together: an earlier turn's levelling would otherwise cut into the new turn.
    _tiltTween.Kill();
    // The target is taken at his own height, so that he turns without looking up or down.
    const Vec3 target{_targetLookPosition.x, Position().y, _targetLookPosition.z};
    _lookTween = Tweens::LookAt(Object(), target, kTurnSeconds);
    _tiltTween = Tweens::Delay(*this, kLevelOutSeconds, [this] {
        Vec3 angles = EulerAngles(Object().Rotation());
        angles.x = 0;
        Object().SetRotation(Euler(angles));
    });
}

void Lumberjack::SayPhrase() {
    _phraseTween.Kill();
    if (!_messages.empty()) {
        // The list gives only the number of phrases; the text comes from the localization key.
        // With 3 entries the keys end in 0, 1 or 2.
        const int i = Random::IntInclusive(0, static_cast<int>(_messages.size()) - 1);
        if (DialogueUI* bubble = _dialogueUI)
            bubble->PlayTextMessage(Localization::Get(Format("Phrases/forester_{0}", i)), kPhraseSeconds);
    }
    // Calls itself again until StopPhrases, in real time, so a pause does not hold it up.
    _phraseTween = Tweens::Delay(*this, _showMessageDelay, [this] { SayPhrase(); }).InRealTime();
}

void Lumberjack::StopPhrases() { _phraseTween.Kill(); }

void Lumberjack::StartStockRoutine(Routine routine) {
    // One stock routine at a time: a new one replaces the one still running.
    _stockRoutine.Stop();
    _stockRoutine = StartRoutine(std::move(routine));
}

void Lumberjack::ShakeResource() {
    if (!_stateSwitcher) return;
    // Outside collecting the cast gives null, so a late clip event shakes nothing.
    if (auto* collecting = dynamic_cast<CollectingLumberState*>(CurrentState())) collecting->ShakeResource();
}
