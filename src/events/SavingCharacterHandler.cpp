/*
 * Runs one prison from scene start to rescue. Init reads the saved flag and either restores a
 * freed captive or registers the guards and imprisons the captive. ActivateEvent hands the captive
 * and the run points to the base event, and CompleteEvent saves the result, frees the captive and
 * starts a delayed return to the normal screen. The collected flag gates both of these, so a
 * prison is won once.
 */
#include "events/SavingCharacterHandler.h"

#include "characters/Character.h"
#include "characters/CharacterClickable.h"
#include "characters/CharactersContainer.h"
#include "combat/Enemy.h"
#include "combat/EnemyContainer.h"
#include "economy/CraftEffect.h"
#include "economy/CraftManager.h"
#include "events/GameEventsByTimerModel.h"
#include "events/SavingCharactersContainer.h"
#include "frame/CameraController.h"
#include "frame/CanvasUIScreens.h"
#include "frame/DayNightModel.h"
#include "frame/DialogueUI.h"
#include "frame/EventManager.h"
#include "frame/InstanceCollection.h"
#include "platform/core/Format.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Prefs.h"
#include "services/TutorList.h"

namespace {

InstanceCollection* Registry() { return InstanceCollection::Instance.Get(); }

std::string SavedKey(int slot) { return SavingCharacterHandler::kCharacterSavedKeyPrefix + std::to_string(slot); }

}  // namespace

void SavingCharacterHandler::Init(int id, SavingCharactersContainer& container) {
    _currentEvent = InteractiveEvent::Rescue;
    _savingCharactersContainer = container;
    _id = id;
    const std::vector<Enemy*> guards = Object().FindAllInChildren<Enemy>(true);
    // Read before the captive is checked, so the container skips a rescued slot even when no
    // captive is wired. A key that was never written counts as 0, still imprisoned.
    _isCollected = Prefs::GetInt(SavedKey(_id), 0) == 1;
    ::Character* captive = _character;
    if (!captive) return;
    captive->Object().SetActive(true);
    _dialogueUI = captive->Dialogue();
    CharactersContainer* roster = Registry() ? Registry()->CharactersContainer().Get() : nullptr;
    if (_isCollected) {
        // Free for good: a roster member like any other, and its guards stay where they stood, unregistered.
        if (roster) roster->InitSceneCharacter(*captive, true);
        captive->SetImprisoned(false, false, {}, nullptr);
        // The zone's hidden state is not saved itself; it follows from the rescue flag and is
        // applied again at each start.
        if (_id == 0) HideNotWalkableZone();
        return;
    }
    if (EnemyContainer* enemies = Registry() ? Registry()->EnemyContainer().Get() : nullptr) {
        for (Enemy* guard : guards) {
            enemies->InitSceneEnemy(*guard);
            guard->ActivateGuarding(_id);
        }
    }
    if (roster) roster->InitSceneCharacter(*captive, false);
    captive->SetImprisoned(true, false, _idlePoints, this);
    if (CharacterClickable* tap = captive->Clickable.Get()) {
        tap->SetEnabled(false);
        tap->SetEnabled(true);
    }
}

void SavingCharacterHandler::ActivateEvent(InteractiveEvent state) {
    if (_isCollected) return;
    ::Character* captive = _character;
    // Filled in before the base call, so that the base event starts with this prison's captive and
    // points.
    Target = captive ? &captive->Object() : nullptr;
    // Character is a member here and hides the class of that name, hence ::Character for the type
    // in these methods.
    Character = Target;
    RunPoints = _runPoints;
    EventContainer::ActivateEvent(state);
}

void SavingCharacterHandler::CompleteEvent() {
    // Each rescuer that arrives before its own state is marked complete reports here; the first
    // one wins and a later report ends at this check.
    if (_isCollected) return;
    EventContainer::CompleteEvent();
    _isCollected = true;
    Prefs::SetInt(SavedKey(_id), 1);
    // The second argument is true for a rescue that has just happened and false when Init restores
    // an old one.
    if (::Character* captive = _character) captive->SetImprisoned(false, true, {}, nullptr);
    InstanceCollection* registry = Registry();
    if (GameEventsByTimerModel* events = registry ? registry->GameEvents().Get() : nullptr) events->EnableSpeedAfter();
    if (EventManager* bus = EventManager::Instance) bus->NewCharacterSaved();
    // Cleared before the crafts are refreshed, so that the refresh already finds this slot's key
    // at 0.
    Prefs::SetInt(Format(CraftEffect::kCanSaveCharacterKey, _id), 0);
    if (CraftManager* crafts = registry ? registry->CraftManager().Get() : nullptr) crafts->UpdateCraftsAvailability();
    StartRoutine(BackToNormal());
    // Done at once, without waiting for the five seconds of BackToNormal.
    if (_id == 0) HideNotWalkableZone();
}

void SavingCharacterHandler::ResetEventProperties() {
    // At any tutorial step other than 21 a lost rescue leaves the clock alone.
    if (Prefs::GetInt(TutorList::kCurrentStepKey, 0) != kTutorialRescueStep) return;
    InstanceCollection* registry = Registry();
    if (DayNightModel* clock = registry ? registry->DayNightModel().Get() : nullptr) clock->RestartFirstEvent();
}

Routine SavingCharacterHandler::BackToNormal() {
    co_await Seconds{kBackToNormalSeconds};
    // Looked up after the wait, since the registry may have gone during those seconds. The
    // tutorial step below is also read only now, so it is the step at that moment that counts.
    InstanceCollection* registry = Registry();
    if (!registry) co_return;
    if (CanvasUIScreens* screens = registry->CanvasUIScreens()) screens->TurnOnNormalMode();
    if (CameraController* camera = registry->CameraController()) camera->TurnOnNormalCamera();
    if (EventManager* bus = EventManager::Instance) bus->AmountPlaybableCharactersChanged();
    if (Prefs::GetInt(TutorList::kCurrentStepKey, 0) == kTutorialRescueStep) {
        if (TutorList* tutorial = registry->TutorManager()) {
            tutorial->SaveCurrentProgress();
            tutorial->ShowNextHint();
        }
    }
}

void SavingCharacterHandler::HideNotWalkableZone() {
    if (SceneObject* zone = _enemyNotWalkableZone.Get()) zone->SetActive(false);
}

void SavingCharacterHandler::SayIdlePhrase(float delay) {
    if (SavingCharactersContainer* container = _savingCharactersContainer) Say(container->GetRandomIdlePhrase(), delay);
}

void SavingCharacterHandler::SayWavePhrase(float delay) {
    if (SavingCharactersContainer* container = _savingCharactersContainer) Say(container->GetRandomWavePhrase(), delay);
}

void SavingCharacterHandler::SayTutorPhrase(float delay) {
    // The wave starts at once, while the phrase waits for its delay.
    if (::Character* captive = _character) captive->PlayTutorAnimation();
    if (SavingCharactersContainer* container = _savingCharactersContainer) Say(container->TutorPhrase(), delay);
}

void SavingCharacterHandler::Say(std::string text, float delay) {
    // Still empty when Init found no captive or the captive had no bubble yet, so it is asked for
    // again.
    if (!_dialogueUI) {
        if (::Character* captive = _character) _dialogueUI = captive->Dialogue();
    }
    // One tween serves all pleas: a plea asked for with a delay of 3 seconds is dropped if another
    // comes 1 second later. The text is picked at the request, but the bubble is read when the
    // delay ends.
    _waitTween.Kill();
    _waitTween = Tweens::Delay(Object(), delay, [this, text = std::move(text)] {
        if (DialogueUI* dialogue = _dialogueUI) dialogue->PlayTextMessage(text, kPhraseSeconds);
    });
}
