/*
 * Drives a pet's cage from its saved state and the count of watched ads. At the start the model
 * either shows the cage as already opened, with the pet out, or subscribes the view to the count,
 * which shows progress, the offer or nothing. Open saves the result first and then plays the timed
 * sequence through the view and the effects.
 */
#include "events/CageModel.h"

#include "combat/GolemShop.h"
#include "events/LevelPet.h"
#include "events/PetOffer.h"
#include "events/PetViewShop.h"
#include "frame/AudioManager.h"
#include "frame/EventManager.h"
#include "frame/InstanceCollection.h"
#include "frame/PlayHaptic.h"
#include "platform/core/Format.h"
#include "platform/render/ParticleEffect.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Text.h"

namespace {

void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (SceneObject* target = object) target->SetActive(shown);
}

}  // namespace

void CageView::Opened() {
    // A door still turning would otherwise go on moving after the final angle is set.
    _openDoorTween.Kill();
    if (SceneObject* door = _cageDoor) door->SetLocalRotation(Yaw(kOpenYaw));
    SetShown(_counterBlock, false);
    Object().SetActive(false);
}

void CageView::UpdateCounter(int count, int maxAds) {
    if (Text* counter = _counter) counter->SetText(Format("{0}/{1}", count, maxAds));
    SetShown(_icon, true);
}

void CageView::ReadyForOpen(int id) {
    InstanceCollection* registry = InstanceCollection::Instance;
    if (PetOffer* offer = registry ? registry->PetOffer().Get() : nullptr) offer->Show(id);
    DisableConter();
}

void CageView::DisableConter() { SetShown(_counterBlock, false); }

void CageView::OpenDoor() {
    if (SceneObject* door = _cageDoor) _openDoorTween = Tweens::LocalRotate(*door, Yaw(kOpenYaw), kDoorSeconds);
    DisableConter();
}

void CageView::DisableCage() {
    _openDoorTween.Kill();
    Object().SetActive(false);
}

// Pet 2 gives "CAGE_2_OPENED".
std::string CageModel::OpenedKey(int petId) { return Format("{0}{1}{2}", kOpenedPrefix, petId, kOpenedSuffix); }

SceneObject* CageModel::Pet() const { return _pet ? &_pet->Object() : nullptr; }

// Without a pet the id is -1, so cages without one share the same saved key.
int CageModel::PetId() const { return _pet ? _pet->PetId() : -1; }

void CageModel::OnStart() {
    if (EventManager* bus = EventManager::Instance) bus->OnAdsWathed.Add(this, &CageModel::UpdateView);
    _opened = Prefs::GetInt(OpenedKey(PetId()));
    // Either record is enough to show the cage as open: its own opening or the pet's taken mark.
    if (_opened != 0 || Prefs::GetInt(PetViewShop::TakenKey(PetId())) == 1) {
        if (CageView* view = _cageView) view->Opened();
        if (SceneObject* pet = Pet()) pet->SetActive(true);
        return;
    }
    UpdateView();
}

void CageModel::OnDisable() {
    _timerTween.Kill();
    if (EventManager* bus = EventManager::Instance) bus->OnAdsWathed.Remove(this, &CageModel::UpdateView);
}

void CageModel::UpdateView() {
    CageView* view = _cageView;
    if (!view) return;
    const int watched = Prefs::GetInt(GolemShop::AdsWatched);
    // With a threshold of 3, a count of 2 shows "2/3", 3 opens the offer for an unopened cage, and
    // 4 only hides the counter.
    if (watched < _maxAds) {
        view->UpdateCounter(watched, _maxAds);
    } else if (watched == _maxAds && _opened == 0) {
        view->ReadyForOpen(PetId());
    } else {
        view->DisableConter();
    }
}

Routine CageModel::Open() {
    // Saved before the first wait, so leaving the game during the show does not lose the opening.
    _opened = 1;
    Prefs::SetInt(OpenedKey(PetId()), 1);
    // It stops listening to the count.
    SetEnabled(false);
    if (ParticleEffect* firework = _particleFirework) firework->Object().SetActive(true);
    co_await Seconds{kFireworkSeconds};
    if (AudioManager* audio = AudioManager::instance) audio->Play("firework");
    if (PlayHaptic* haptic = PlayHaptic::instance) haptic->PlayClipFirework();
    co_await Seconds{kSoundSeconds};
    if (CageView* view = _cageView) view->OpenDoor();
    // Waits for as long as the door turns, so the cage is hidden only after the swing. The cloud
    // and the pet thus appear about 0.5 + 0.5 + 1.5 = 2.5 seconds after the start.
    co_await Seconds{CageView::kDoorSeconds};
    if (ParticleEffect* cloud = _particleCloud) {
        cloud->Object().SetActive(true);
        cloud->Object().SetParent(*Object().Parent());
        cloud->Play();
    }
    if (CageView* view = _cageView) view->DisableCage();
    if (SceneObject* pet = Pet()) pet->SetActive(true);
    // The cloud stays under the cage's parent for 3 seconds, then is hidden and hung back on the
    // cage.
    _timerTween = Tweens::Delay(*this, kCloudSeconds, [this] { PutCloudBack(); });
}

void CageModel::PutCloudBack() {
    if (ParticleEffect* cloud = _particleCloud) {
        cloud->Object().SetActive(false);
        cloud->Object().SetParent(Object());
    }
}
