/*
 * Keeps a dancer dropping finds through a timer that sets itself again each time it fires, from
 * the arrival until `Leave` kills it.
 */
#include "events/PartyState.h"

#include "characters/Character.h"
#include "characters/CharacterAnimator.h"
#include "characters/CharacterEmotions.h"
#include "events/Explorer.h"
#include "events/InteractiveEvent.h"

void PartyState::AtStartPoint() {
    _currentState = EventState::RunToFinishEventPoint;
    StartTimer();
    _animator->PlayEventAnimation(InteractiveEvent::Party);
}

void PartyState::StartTimer() {
    Explorer* site = SiteExplorer();
    if (!site) return;
    Schedule(_timerTween, site->GetRandomTime(), [this] {
        // The site is looked up afresh at each firing; once there is none, `StartTimer` schedules
        // nothing more.
        if (Explorer* show = SiteExplorer()) show->SpawnGem(FindPosition());
        StartTimer();
        _character.PlayEmotion(EmotionType::Party, true);
    });
}

void PartyState::Leave() {
    _timerTween.Kill();
    _animator->ExitFromInteractiveEvent();
}
