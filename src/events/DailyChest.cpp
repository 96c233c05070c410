/*
 * Drops the daily chest from the plane to the ground and passes the tap on to the `Chest` that
 * holds the rewards. `Release` starts the fall, whose end calls `Landed` for the dust, the sound
 * and the one-time hint. Hiding the object resets both parts, so the same chest can be dropped
 * again.
 */
#include "events/DailyChest.h"

#include "events/Chest.h"
#include "frame/AudioManager.h"
#include "frame/PopUp.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Prefs.h"
#include "platform/text/Localization.h"

namespace {

void PlaySound(const std::string& name) {
    // A sound left unset in the scene has an empty name and is skipped.
    if (AudioManager* audio = AudioManager::instance; audio && !name.empty()) audio->Play(name);
}

}  // namespace

void DailyChest::Open() {
    if (PopUp* hint = _chestPopUp) hint->HideOnAddHintObject();
    // Repeated taps are harmless to the rewards, as the inner chest refuses while it counts as
    // collected.
    if (::Chest* chest = _chest) chest->OpenDailyChest();
}

void DailyChest::Release(SceneObject& planePos) {
    Object().SetPosition(planePos.Position());
    Object().SetActive(true);
    PlaySound(_releaseAudio);
    _fallingTween.Kill();
    // Without a landing point the chest stays where the plane let it go, and `Landed` does not
    // run.
    if (SceneObject* ground = _pointForGround.Get()) {
        _fallingTween = Tweens::Move(Object(), ground->Position(), _timeFalling)
                            .SetEase(Ease::Linear)
                            .LinkTo(Object())
                            .OnComplete([this] { Landed(); });
    }
}

void DailyChest::Landed() {
    if (SceneObject* dust = _dust.Get()) dust->SetActive(true);
    PlaySound(_groudedAudio);
    if (Prefs::GetInt(kHintShownKey, 0) == 0) {
        if (PopUp* hint = _chestPopUp) hint->Show(Localization::Get(kHintText));
        // Written even when no pop-up is set, so only the first landing tries to show the hint.
        Prefs::SetInt(kHintShownKey, 1);
    }
}

void DailyChest::OnDisable() {
    _fallingTween.Kill();
    // Lets the next drop be opened; the inner chest would otherwise still count as collected.
    if (::Chest* chest = _chest) chest->ClearCollectedState();
    if (SceneObject* dust = _dust.Get()) dust->SetActive(false);
}
