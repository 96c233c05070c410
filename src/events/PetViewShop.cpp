/*
 * Draws a pet's shop card from two stored values, the shared count of watched ads and the pet's
 * own taken flag, and releases the pet when it is bought. While the card is enabled, the ad event
 * reruns SliderUI, which compares the count with the cage's threshold. Buy hands the cage to the
 * shop and sets the flag, and from then on SliderUI ends in the purchased look.
 */
#include "events/PetViewShop.h"

#include "combat/GolemShop.h"
#include "events/CageModel.h"
#include "events/LevelPet.h"
#include "frame/EventManager.h"
#include "frame/InstanceCollection.h"
#include "platform/core/Format.h"
#include "platform/storage/Prefs.h"
#include "platform/text/Localization.h"
#include "platform/ui/Slider.h"
#include "services/Shop.h"
#include "services/TutorList.h"

// Pet 2 is stored under "PetShop_2". The key is part of the player's saved data, so changing its
// form would make taken pets look untaken.
std::string PetViewShop::TakenKey(int petId) { return std::string{PetShopPref} + std::to_string(petId); }

// Without a LevelPet the id is -1, which still makes a valid key.
int PetViewShop::PetId() const { return _lvlPet ? _lvlPet->PetId() : -1; }

bool PetViewShop::IsTaken() const { return Prefs::GetInt(TakenKey(PetId())) != 0; }

void PetViewShop::OnEnable() {
    BlockTutor();
    if (EventManager* bus = EventManager::Instance) bus->OnAdsWathed.Add(this, &PetViewShop::SliderUI);
    BtnShopAbstract::OnEnable();
    // Runs after the base class, so the button state set here is the one that stays.
    SliderUI();
}

void PetViewShop::OnDisable() {
    if (EventManager* bus = EventManager::Instance) bus->OnAdsWathed.Remove(this, &PetViewShop::SliderUI);
    BtnShopAbstract::OnDisable();
}

void PetViewShop::BlockTutor() {
    if (SceneObject* notice = _noTutorInfo) notice->SetActive(Prefs::GetInt(TutorList::kTutorialDoneKey) == 0);
}

void PetViewShop::SliderUI() {
    const int watched = Prefs::GetInt(GolemShop::AdsWatched);
    const int needed = _cage ? _cage->MaxAds() : 0;
    ::Button* button = _btn;
    Text* cost = _textCost;
    Slider* slider = _slider;
    // With 3 of 5 ads the text reads 3/5 and the slider stands at 0.6. With 7 of 5 the other
    // branch shows 5/5 and a full slider, so the count never runs past the threshold.
    if (watched < needed) {
        if (cost) cost->SetText(Format("{0}/<color=#FFE500>{1}</color>", watched, needed));
        if (button) button->SetInteractable(false);
        if (slider) slider->SetValue(needed > 0 ? static_cast<float>(watched) / static_cast<float>(needed) : 1.f);
    } else {
        if (button) button->SetInteractable(true);
        if (SceneObject* block = _btnParent) block->SetActive(true);
        if (cost) cost->SetText(Format("{0}/<color=#FFE500>{1}</color>", needed, needed));
        if (slider) slider->SetValue(1);
    }
    // A reward paid while the card is in view must not offer a pet that is already out.
    if (IsTaken()) UiAsPurchased();
}

void PetViewShop::UiAsPurchased() {
    if (::Button* button = _btn) button->SetInteractable(false);
    if (Text* label = _txtBtn) label->SetText(UpperCase(Localization::Get("Shop/Released_status")));
}

void PetViewShop::Buy() {
    if (IsTaken() || !_cage) return;
    InstanceCollection* registry = InstanceCollection::Instance;
    if (Shop* shop = registry ? registry->Shop().Get() : nullptr) shop->GetPet(*_cage, PetId());
    UiAsPurchased();
    Prefs::SetInt(TakenKey(PetId()), 1);
}
