/*
 * Keeps a character digging in a loop: a dig sets one timer for its find and one for its end, and
 * the end sends the character to a new start point, where arrival begins the next dig. The phase
 * stays Excavate meanwhile, and Leave breaks the loop.
 */
#include "events/ExcavationsState.h"

#include "characters/Character.h"
#include "characters/CharacterAnimator.h"
#include "characters/CharacterEmotions.h"
#include "events/Explorer.h"
#include "events/InteractiveEvent.h"
#include "events/InteractiveEventsContainer.h"

void ExcavationsState::AtStartPoint() {
    _currentState = EventState::Excavate;
    Excavate();
}

void ExcavationsState::Excavate() {
    Explorer* site = SiteExplorer();
    if (!site) return;
    _animator->PlayEventAnimation(InteractiveEvent::Excavations);
    const float digTime = site->GetRandomTime();
    // A dig of 7 s with a lead of 1.5 s brings its find after 5.5 s.
    SpawnGem(digTime - site->GetRandomTimeSpawnGem());
    Schedule(_excavateTween, digTime, [this] {
        _animator->ResetExcavateAnimation();
        MoveToPoint();
    });
}

void ExcavationsState::SpawnGem(float duration) {
    Schedule(_timerTween, duration, [this] {
        if (Explorer* site = SiteExplorer()) site->SpawnGem(FindPosition());
        _character.PlayEmotion(EmotionType::Excavation, true);
    });
}

void ExcavationsState::MoveToPoint() {
    if (!_eventsContainer) return;
    _startEventPoint = _eventsContainer->GetStartEventPoint();
    RunTo(_startEventPoint);
}

void ExcavationsState::Leave() {
    _animator->DeactivateTool();
    _timerTween.Kill();
    // A dig end still pending would send the character to another start point instead of the
    // finish.
    _excavateTween.Kill();
    _animator->ExitFromInteractiveEvent();
}
