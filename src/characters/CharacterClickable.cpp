/*
 * Turns a tap on a character into a camera-follow request and shows a tap hint while the first
 * advice is still due. Follow only asks the camera; _isFollow changes through the two icon
 * methods, which keep it in step with the eye icon. OnStart binds the hint events, and closing the
 * hint or disabling the component unbinds them.
 */
#include "characters/CharacterClickable.h"

#include "characters/Character.h"
#include "frame/AllAnalytics.h"
#include "frame/CameraController.h"
#include "frame/DialogueUI.h"
#include "frame/EventManager.h"
#include "frame/InstanceCollection.h"
#include "platform/storage/Prefs.h"
#include "platform/text/Localization.h"

namespace {

bool AdviceShown() { return Prefs::GetInt(CharacterClickable::kAdviceHintShowedKey) == 1; }

// Null while there is no instance collection, so callers must check the result.
CameraController* Cameras() {
    return InstanceCollection::Instance ? InstanceCollection::Instance->CameraController().Get() : nullptr;
}

}  // namespace

void CharacterClickable::OnCreate() {
    if (!_character) _character = Object().FindInParents<Character>();
    if (!_dialogue) _dialogue = Object().FindInParents<DialogueUI>();
    // Reached when no dialogue lies on this object or above it; the search then goes down from the
    // character.
    if (!_dialogue && _character) _dialogue = _character->Object().FindInChildren<DialogueUI>(true);
}

void CharacterClickable::Follow() {
    Character* character = _character;
    if (!character || Prefs::GetInt(kAdviceHintShowedKey) == 0) return;
    if (character->State == CharacterState::Imprisoned || _isFollow) return;
    CameraController* cameras = Cameras();
    if (!cameras || cameras->State() == CameraState::Follow) return;
    // The camera opens the window, as it was not following yet.
    cameras->FollowForChar(character->Object(), character->ID());
    // Reported only after every check has passed, so refused taps are not counted.
    if (AllAnalytics* analytics = AllAnalytics::instance) analytics->CharFollow("true");
}

void CharacterClickable::FollowViewIconEnable() {
    _isFollow = true;
    if (DialogueUI* dialogue = _dialogue) dialogue->ShowIconEye();
}

void CharacterClickable::FollowViewIconDisable() {
    _isFollow = false;
    if (DialogueUI* dialogue = _dialogue) dialogue->HideIconEye();
}

void CharacterClickable::OnStart() {
    if (AdviceShown() || !EventManager::Instance) return;
    // Checked once, at the start: a character imprisoned at that moment gets no hint handlers,
    // even if it is freed later.
    if (const Character* character = _character; character && character->State == CharacterState::Imprisoned) return;
    EventManager::Instance->IsShowTapHint.Add(this, &CharacterClickable::ShowTapOnMeHint);
    EventManager::Instance->IsHideTapHint.Add(this, &CharacterClickable::CloseTapOnMeHint);
}

void CharacterClickable::OnDisable() {
    if (!AdviceShown()) UnbindHints();
}

void CharacterClickable::ShowTapOnMeHint() {
    if (DialogueUI* dialogue = _dialogue) dialogue->PlayTextMessage(Localization::Get("Main/taptome"), kTapHintSeconds);
}

void CharacterClickable::CloseTapOnMeHint() {
    if (DialogueUI* dialogue = _dialogue) dialogue->HideTooltip();
    // Closing ends the hint for good on this object: later show events no longer reach it.
    UnbindHints();
}

void CharacterClickable::UnbindHints() {
    if (!EventManager::Instance) return;
    EventManager::Instance->IsShowTapHint.Remove(this, &CharacterClickable::ShowTapOnMeHint);
    EventManager::Instance->IsHideTapHint.Remove(this, &CharacterClickable::CloseTapOnMeHint);
}
