/*
 * Runs the foreman as a state machine fed by site orders, raid calls, timers and the mover's
 * arrivals. An order sets `_currentState`, cancels the timers and usually sends him off; on
 * arrival OnArrived decides by that state what he does there. `_currentBuildingState` is kept
 * apart so that it outlives a raid and tells him what to resume. Init must come before any order,
 * since it finds and connects the mover. Animations are not touched directly but follow from the
 * events raised here.
 */
#include "characters/Foreman.h"

#include "characters/AroundPlacer.h"
#include "characters/ForemanAnimator.h"
#include "characters/ForemanEmotions.h"
#include "characters/ForemanMover.h"
#include "characters/RandomPhrase.h"
#include "economy/CollectableResource.h"
#include "economy/IBuild.h"
#include "frame/DialogueUI.h"
#include "frame/InstanceCollection.h"
#include "platform/animation/AnimationEvents.h"
#include "platform/core/Random.h"

namespace {
constexpr float kFirstWanderDelay = 2;  // seconds after Init, a stop of building or an idle raid end
constexpr float kWalkStartDelay = 0.3f;
constexpr float kTurnSeconds = 0.3f;
constexpr float kBubbleSeconds = 3;
constexpr float kBuildingPhraseSeconds = 3;  // the start phrase shows before the building emoji begin
}  // namespace

void Foreman::OnCreate() {
    AnimationEvents::Listen(*this, "Land", [this](const AnimationEvent&) { Land(); });
    AnimationEvents::Listen(*this, "Step", [this](const AnimationEvent&) { Step(); });
    AnimationEvents::Listen(*this, "DoAction", [this](const AnimationEvent&) { DoAction(); });
}

void Foreman::Init(std::vector<Ref<Point>> idleMovePoints, Point* raidIdlePoint) {
    _idleMovePoint = std::move(idleMovePoints);
    _raidIdlePoint = raidIdlePoint;
    if (InstanceCollection* registry = InstanceCollection::Instance) _randomPhrase = registry->RandomPhrase();
    if (!_mover) _mover = Object().Find<ForemanMover>();
    if (!_animator) _animator = Object().Find<ForemanAnimator>();
    if (!_emotions) _emotions = Object().Find<ForemanEmotions>();
    // The mover and the animator are required and used unchecked, whereas the emotions, phrases
    // and dialogue may be absent.
    _mover->Init(*this);
    _animator->Init(*this, _mover->MoveSpeed());
    _mover->OnReached.Add(this, &Foreman::OnArrived);
    _currentState = ForemanState::Idle;
    WanderLater(kFirstWanderDelay);
}

void Foreman::ActivateSign() {
    if (SceneObject* sign = _summonSign) sign->SetActive(true);
}

ForemanState Foreman::CurrentState() const { return _currentState; }
ForemanBuildingState Foreman::CurrentBuildingState() const { return _currentBuildingState; }

void Foreman::WanderLater(float seconds) {
    // Replacing the pending timer keeps a single wander chain alive.
    _wanderTimer.Kill();
    _wanderTimer = After(seconds, [this] { MoveToRandomPoint(); });
}

void Foreman::MoveToRandomPoint() {
    if (_idleMovePoint.empty()) return;
    // The point he is at is left out: with A, B and C, standing at B, he draws from A and C.
    std::vector<Point*> choices;
    for (const Ref<Point>& point : _idleMovePoint) {
        if (point.Get() && point.Get() != _currentPoint.Get()) choices.push_back(point.Get());
    }
    // With a single idle point he keeps going back to it.
    if (!_currentPoint || !choices.empty()) {
        if (!_currentPoint) {
            choices.clear();
            for (const Ref<Point>& point : _idleMovePoint) choices.push_back(point.Get());
        }
        _currentPoint = Random::Pick(choices);
    }
    // A turn still running from the last point would otherwise work against the walk.
    _lookAtTween.Kill();
    _mover->Move(_currentPoint->Position(), kWalkStartDelay, false);
}

// Judged by the state at the moment of arrival, so an order given on the way changes what he does
// there.
void Foreman::OnArrived() {
    switch (_currentState) {
        case ForemanState::Idle:
            // Closes the idle loop: rest, walk to another point, arrive, rest again.
            WanderLater(_waitOnIdlePointDuration);
            if (SceneObject* look = _currentPoint ? _currentPoint->LookAtPoint() : nullptr) {
                LookAtTarget(look->Position());
            }
            IdleActionRoll();
            ShowEmotion(ForemanEmotionType::Idle, false, false);
            break;
        case ForemanState::WaitForBuilding:
            if (_randomPhrase) Say(_randomPhrase->GetWaitForBuildingPhrase());
            // The first emoji waits for the show delay, by default 5 seconds, so the 3-second
            // phrase is gone by then.
            StartEmotionRolls(ForemanEmotionType::WaitForBuilding, false, _emotionShowDelay);
            LookAtTarget(SiteLookAtPoint());
            OnWaitForBuilding.Raise();
            break;
        // StartBuilding has already raised the event, spoken and begun the emoji, so arriving late
        // adds nothing.
        case ForemanState::Building: break;
        case ForemanState::ContinueBuilding:
            // Work resumes only once he is back at the site; this also moves the state on to
            // `Building`.
            StartBuilding();
            LookAtTarget(SiteLookAtPoint());
            break;
        case ForemanState::Raid:
            StartEmotionRolls(ForemanEmotionType::Raid, false, _emotionShowDelay);
            if (SceneObject* look = _raidIdlePoint ? _raidIdlePoint->LookAtPoint() : nullptr) {
                LookAtTarget(look->Position());
            }
            OnStartRaid.Raise();
            break;
    }
}

void Foreman::IdleActionRoll() {
    // At the default of 50 the draws 51 to 100 play, which is 50 of 101. A higher value makes the
    // action rarer, and 100 rules it out.
    if (_actionChance < Random::IntInclusive(0, 100)) OnIdleAction.Raise();
}

void Foreman::SetBuilding(IBuild* building) { _currentBuilding = building; }

void Foreman::WaitForBuild() {
    _currentState = ForemanState::WaitForBuilding;
    _currentBuildingState = ForemanBuildingState::WaitForeBuilding;
    CancelTimers();
    RunToSite();
}

void Foreman::StartBuilding() {
    // Without a site the order is dropped and both states stay as they were.
    if (!_currentBuilding) return;
    _currentState = ForemanState::Building;
    _currentBuildingState = ForemanBuildingState::Building;
    // Must precede the emoji rolls and the turn below, which it would otherwise kill.
    CancelTimers();
    OnBuilding.Raise();
    if (_randomPhrase) Say(_randomPhrase->GetStartBuildingPhrase());
    // By default 5 + 3 = 8 seconds until the first building emoji.
    StartEmotionRolls(ForemanEmotionType::Building, true, _emotionShowDelay + kBuildingPhraseSeconds);
    LookAtTarget(SiteLookAtPoint());
}

void Foreman::StopBuilding() {
    _currentState = ForemanState::Idle;
    // With this at `Null`, the end of a later raid sends him wandering and not back to the site.
    _currentBuildingState = ForemanBuildingState::Null;
    CancelTimers();
    OnStopBuilding.Raise();
    _mover->ResetPath();
    if (_randomPhrase) Say(_randomPhrase->GetStopBuildingPhrase());
    WanderLater(kFirstWanderDelay);
}

void Foreman::ContinueBuilding() {
    // The building state is left alone, so a raid during the run back still ends in another return
    // to the site.
    _currentState = ForemanState::ContinueBuilding;
    CancelTimers();
    RunToSite();
}

void Foreman::ActivateRaid() {
    // Only the current state is overwritten; DeactivateRaid reads the building state to pick up
    // the earlier work.
    _currentState = ForemanState::Raid;
    CancelTimers();
    if (_randomPhrase) Say(_randomPhrase->GetStartRaidPhrase());
    if (_raidIdlePoint) _mover->Move(_raidIdlePoint->Position(), 0, true);
}

void Foreman::DeactivateRaid() {
    OnStopRaid.Raise();
    _currentState = ForemanState::Idle;
    _mover->ResetPath();
    // Comes before the switch because its cases start new timers or moves. A raid during building
    // leads from `Raid` through `Idle` to `ContinueBuilding`, and to `Building` on arrival.
    CancelTimers();
    switch (_currentBuildingState) {
        case ForemanBuildingState::Null: WanderLater(kFirstWanderDelay); break;
        case ForemanBuildingState::WaitForeBuilding: WaitForBuild(); break;
        case ForemanBuildingState::Building: ContinueBuilding(); break;
    }
}

void Foreman::RunToSite() {
    ::AroundPlacer* placer = _currentBuilding ? _currentBuilding->AroundPlacer() : nullptr;
    Point* spot = placer ? placer->ForemanPosition() : nullptr;
    // Without a site, placer or spot no move is ordered, so no arrival follows from this call.
    if (spot) _mover->Move(spot->Position(), 0, true);
}

Vec3 Foreman::SiteLookAtPoint() const {
    ::AroundPlacer* placer = _currentBuilding ? _currentBuilding->AroundPlacer() : nullptr;
    Point* spot = placer ? placer->ForemanPosition() : nullptr;
    SceneObject* look = spot ? spot->LookAtPoint() : nullptr;
    // His own position stands in when any link of the chain is missing, so callers need no check.
    return look ? look->Position() : Position();
}

void Foreman::Land() {
    if (_randomPhrase) Say(_randomPhrase->GetLandPhrase());
    ActivateSign();
}

void Foreman::DoAction() {
    IdleActionRoll();
    ShowEmotion(ForemanEmotionType::Idle, false, false);
}

void Foreman::LookAtTarget(Vec3 point) {
    _lookAtTween.Kill();
    // Taking his own height keeps him upright: standing at height 1, a point (4, 7, 2) becomes (4,
    // 1, 2).
    _lookAtTween = Tweens::LookAt(Object(), Vec3{point.x, Position().y, point.z}, kTurnSeconds);
}

void Foreman::StartEmotionRolls(ForemanEmotionType emotion, bool building, float delay) {
    // One roll chain at a time; a new kind of emoji replaces the old one.
    _emotionTimer.Kill();
    _emotionTimer = After(delay, [this, emotion, building] { ShowEmotion(emotion, building, true); });
}

void Foreman::ShowEmotion(ForemanEmotionType emotion, bool building, bool repeat) {
    // Raised on each roll whether or not an emoji shows, so the build animation is triggered again
    // every time.
    if (building) OnBuilding.Raise();
    int chance = 0;
    const Template<ParticleEffect>* emoji = _emotions ? _emotions->GetParticle(emotion, chance) : nullptr;
    // A chance of 0 still shows in one roll of 101.
    if (emoji && chance >= Random::IntInclusive(0, 100) && _dialogue) _dialogue->PlayEmotion(*emoji, kBubbleSeconds);
    // The chain renews itself until CancelTimers or another StartEmotionRolls ends it.
    if (repeat) StartEmotionRolls(emotion, building, _emotionShowDelay);
}

// Covers his own three timers only; the wait before a walk belongs to the mover and ends with its
// ResetPath or next Move.
void Foreman::CancelTimers() {
    _emotionTimer.Kill();
    _wanderTimer.Kill();
    _lookAtTween.Kill();
}

void Foreman::Say(const std::string& text) {
    if (_dialogue) _dialogue->PlayTextMessage(text, kBubbleSeconds);
}
