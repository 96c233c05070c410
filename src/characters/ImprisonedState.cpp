/*
 * Runs two independent loops for a captive. The pacing loop walks to a point, waits for the
 * arrival, picks a rest, a wave or a sit, and walks on after the pause. The plea loop speaks at
 * random intervals and sets its own timer again. Waving joins the two, since it replaces the
 * current plea and restarts that loop. SetIdlePoints has to supply the points before the first
 * walk is due, or no pacing begins.
 */
#include "characters/ImprisonedState.h"

#include "characters/Character.h"
#include "characters/CharacterAnimator.h"
#include "characters/CharacterMover.h"
#include "characters/CharactersContainer.h"
#include "events/SavingCharacterHandler.h"
#include "frame/InstanceCollection.h"
#include "platform/core/Random.h"

namespace {

constexpr float kFirstWalkDelay = 3;
constexpr float kWalkStartDelay = 0.2f;
constexpr float kRestSeconds = 5;
constexpr float kWaveSeconds = 7;
constexpr float kSitSeconds = 20;
constexpr float kPhraseSpread = 5;  // seconds added at random to the plea delay
constexpr float kTurnSeconds = 0.3f;

}  // namespace

ImprisonedState::ImprisonedState(Character& character, CharacterMover& mover, CharacterAnimator& animator)
    : _character(character), _mover(mover), _animator(animator) {}

// The position in the round is kept, so a new list is taken up at the old index; Walk brings it
// back to 0 if the list is shorter.
void ImprisonedState::SetIdlePoints(const std::vector<Ref<SceneObject>>& points, SavingCharacterHandler* handler) {
    _movePoints = points;
    _savingCharacterHandler = handler;
}

void ImprisonedState::Enter() {
    _character.IsEnableToContinueTask = false;
    _character.OnReached.Remove(this, &ImprisonedState::Reached);
    _character.OnReached.Add(this, &ImprisonedState::Reached);
    _waitTimer.Kill();
    _phraseTimer.Kill();
    SchedulePhrase();
    // The first walk is delayed, while the arrival handler is already in place.
    _waitTimer = Tweens::Delay(_character.Object(), kFirstWalkDelay, [this] { Walk(); }).LinkTo(*this);
}

void ImprisonedState::Exit() {
    _waitTimer.Kill();
    _phraseTimer.Kill();
    _lookTween.Kill();
    _mover.ResetPath();
    _character.IsEnableToContinueTask = true;
    _character.OnReached.Remove(this, &ImprisonedState::Reached);
}

void ImprisonedState::Walk() {
    if (_movePoints.empty()) return;
    // With three points the index runs 0, 1, 2 and, on reaching 3, starts at 0 again.
    if (_currentPointID >= static_cast<int>(_movePoints.size())) _currentPointID = 0;
    SceneObject* point = _movePoints[_currentPointID];
    ++_currentPointID;
    if (!point) return;
    _character.SetLookAtTargetPosition(point->Position(), false);
    _mover.MoveToPoint(point->Position(), kWalkStartDelay, false);
}

// Of the three equally likely first draws one leads to an action, and a second draw splits it
// evenly: a wave and a sit come up one time in six each, a plain rest four times in six.
void ImprisonedState::Reached() {
    // Taken off for the length of the pause, so another arrival cannot start a second one;
    // ResumeAfter puts it back.
    _character.OnReached.Remove(this, &ImprisonedState::Reached);
    _waitTimer.Kill();
    float pause = kRestSeconds;
    if (Random::IntInclusive(0, 2) == 1) {
        if (Random::IntInclusive(0, 1) == 1) {
            _animator.PlayWaveAnimation();
            // Stops a due plea from being spoken over the wave phrase; Wave sets the plea timer
            // again.
            _phraseTimer.Kill();
            if (SavingCharacterHandler* handler = _savingCharacterHandler) handler->SayWavePhrase(0);
            Wave();
            pause = kWaveSeconds;
        } else {
            _animator.PlaySitAnimation();
            pause = kSitSeconds;
        }
    }
    ResumeAfter(pause);
}

void ImprisonedState::Wave() {
    InstanceCollection* registry = InstanceCollection::Instance;
    // Without a roster the captive does not turn, but the pleas still restart.
    if (CharactersContainer* roster = registry ? registry->CharactersContainer().Get() : nullptr) {
        _lookTween.Kill();
        _lookTween = Tweens::LookAt(_character.Object(), roster->Position(), kTurnSeconds).LinkTo(*this);
    }
    SchedulePhrase();
}

// Does not cancel an earlier wait itself; both callers kill _waitTimer beforehand. The handler is
// added before Walk so that the arrival of the new walk is heard.
void ImprisonedState::ResumeAfter(float seconds) {
    _waitTimer = Tweens::Delay(_character.Object(), seconds, [this] {
                     _character.OnReached.Remove(this, &ImprisonedState::Reached);
                     _character.OnReached.Add(this, &ImprisonedState::Reached);
                     Walk();
                 }).LinkTo(*this);
}

void ImprisonedState::SchedulePhrase() {
    _phraseTimer.Kill();
    const float seconds = _phraseDelay + Random::Float(0, kPhraseSpread);
    _phraseTimer = Tweens::Delay(_character.Object(), seconds, [this] {
                       if (SavingCharacterHandler* handler = _savingCharacterHandler) handler->SayIdlePhrase(0);
                       SchedulePhrase();
                   }).LinkTo(*this);
}

// The handler goes before the path is reset, so an arrival raised by the stop would not start a
// new pause.
void ImprisonedState::StopPacing() {
    _character.OnReached.Remove(this, &ImprisonedState::Reached);
    _mover.ResetPath();
    _waitTimer.Kill();
    _phraseTimer.Kill();
}

// Nothing is scheduled afterwards, so pacing and pleas stay off until something starts them again,
// such as Enter.
void ImprisonedState::PlayFinishEventAnimation() {
    StopPacing();
    _animator.PlayEventFinishAnimation();
}

// Unlike the finish animation, this only interrupts: Wave restarts the pleas and the walk resumes
// after the wave's pause.
void ImprisonedState::PlyTutorAnimation() {
    StopPacing();
    _animator.PlayWaveAnimation();
    Wave();
    ResumeAfter(kWaveSeconds);
}
