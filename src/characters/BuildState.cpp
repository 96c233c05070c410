/*
 * Brings a builder to a site and has it hammer there until told to stop. The character's events
 * drive it: a start order begins the hammering at once or sends the builder walking, in which case
 * the arrival begins it, and `Build` then schedules itself again and again. `Exit` resets the
 * progress state, while `Pause` keeps it together with the site, so that `Continue` can walk back
 * and go on.
 */
#include "characters/BuildState.h"

#include "characters/AroundPlacer.h"
#include "characters/Character.h"
#include "characters/CharacterAnimator.h"
#include "characters/CharacterEffect.h"
#include "characters/CharacterMover.h"
#include "characters/CharacterStats.h"
#include "economy/BuildingBase.h"
#include "economy/IBuild.h"

namespace {

constexpr float kWalkDelay = 0.3f;
constexpr float kHammerReach = 2;  // metres from the site's centre within which a builder starts at once

}  // namespace

using BuilderStates::State;

BuildState::BuildState(Character& character, CharacterAnimator& animator, CharacterStats& stats)
    : _character(character), _animator(animator), _stats(stats) {}

BuilderStates::State BuildState::CurrentState() const { return _currentState; }

void BuildState::Bind() {
    // Makes binding repeatable: `Continue` may follow a state that is still bound, and a handler
    // added twice would run twice per event.
    Unbind();
    _character.OnReached.Add(this, &BuildState::Reached);
    _character.OnStartBuilding.Add(this, &BuildState::StartBuilding);
    _character.OnStopBuilding.Add(this, &BuildState::StopBuilding);
    _character.OnWaitForBuilding.Add(this, &BuildState::WaitForBuilding);
    _onStopBuilding.Add(this, &BuildState::FinishTask);
}

void BuildState::Unbind() {
    _character.OnReached.Remove(this, &BuildState::Reached);
    _character.OnStartBuilding.Remove(this, &BuildState::StartBuilding);
    _character.OnStopBuilding.Remove(this, &BuildState::StopBuilding);
    _character.OnWaitForBuilding.Remove(this, &BuildState::WaitForBuilding);
    // Drops every listener of this event, unlike the removals above, which take out only this
    // state's own handlers.
    _onStopBuilding.Clear();
}

void BuildState::Enter() {
    Exit();
    if (_character.IsGoingAway()) _character.FinishTask();
    Bind();
}

void BuildState::Exit() {
    _buildingTween.Kill();
    Unbind();
    _currentState = State::NotBuilding;
}

void BuildState::Pause() {
    _animator.DeactivateTool();
    _buildingTween.Kill();
    Unbind();
}

Vec3 BuildState::Continue(CharacterMover& mover) {
    IBuild* site = _currentBuilding.Get();
    // Without a site or its placer there is nowhere to walk to, so the character goes to idle.
    if (!site || !site->AroundPlacer()) return BaseState::Continue(mover);
    Bind();
    // Running makes the arrival start the hammering. A waiting builder walks back as well but
    // keeps its state, so `Reached` returns early and it stands there until the start order.
    if (_currentState != State::WaitForStartBuilding) _currentState = State::RunToBuilding;
    RunToSite(mover);
    return site->AroundPlacer()->CentralLookAtPoint();
}

// Needs a current building with a placer; both callers check for them first. Each call takes the
// next position of the ring, so a resumed builder may end up at another spot.
void BuildState::RunToSite(CharacterMover& mover) {
    mover.MoveToPoint(_currentBuilding->AroundPlacer()->GiveNewPosition(), kWalkDelay, true);
}

void BuildState::WaitForBuilding(IBuild* site) {
    _currentBuilding = site;
    _currentState = State::WaitForStartBuilding;
}

void BuildState::StartBuilding(IBuild* site, CharacterMover* mover) {
    _currentBuilding = site;
    // A waiting builder skips the distance check and hammers where it stands, as does one whose
    // site is null or has no placer. For the others, 1.9 metres from the centre starts the work
    // and exactly 2 still means a walk.
    if (_currentState != State::WaitForStartBuilding && site && site->AroundPlacer()) {
        const Vec3 centre = site->AroundPlacer()->CentralLookAtPoint();
        if (glm::distance(_character.Position(), centre) >= kHammerReach) {
            _currentState = State::RunToBuilding;
            RunToSite(mover ? *mover : _character.Mover());
            return;
        }
    }
    StartHammering();
}

void BuildState::Reached() {
    if (_currentState == State::WaitForStartBuilding) return;
    StartHammering();
}

void BuildState::StartHammering() {
    _currentState = State::ProcessBuilding;
    _animator.ActivateHummer();
    Build();
}

void BuildState::Build() {
    // One pending hit at most: a second schedule would leave the first running and hammer twice per interval.
    _buildingTween.Kill();
    // The buff multiplies the interval, so a smaller value is faster: a building time of 2 seconds
    // with a buff of 0.5 gives a hit each second.
    const float buff = _character.Effect ? _character.Effect->BuildingSpeedBuff : 1.f;
    // The next hit is scheduled before progress is added. If that progress completes the building
    // and leads to `StopBuilding`, the pending timer is there to be killed; scheduled afterwards,
    // it would outlive the stop and hammer on.
    _buildingTween =
        Tweens::Delay(_character.Object(), _stats.CurrentBuildingTime * buff, [this] { Build(); }).LinkTo(*this);
    IBuild* site = _currentBuilding.Get();
    if (::BuildingBase* building = site ? site->BuildingBase() : nullptr) building->AddBuildingProgress();
}

void BuildState::StopBuilding() {
    _currentState = State::NotBuilding;
    _buildingTween.Kill();
    _animator.DeactivateTool();
    // Raised last, because `FinishTask` may end the character's task, and by then the state, the
    // timer and the tool are already settled.
    _onStopBuilding.Raise();
}

void BuildState::FinishTask() {
    if (_character.IsGoingAway()) _character.FinishTask();
}
