/*
 * Turns food into pet experience and animates the result. Feed spends the food and adds the
 * experience, then UiUpdate runs the bar from the value it shows to the new one. When that tween
 * completes, CheckLvlUp raises the level if the bar is full and calls UiUpdate again, so the level
 * follows the animation and not the tap. _barValue and _barMax are shared by these steps and count
 * experience, while the slider gets their ratio.
 */
#include "events/PetViewShopFeed.h"

#include <cmath>

#include "economy/ResourceStorage.h"
#include "economy/ResourceType.h"
#include "economy/ResourcesInstance.h"
#include "events/LevelPet.h"
#include "events/PetSpawnGems.h"
#include "events/PetViewShop.h"
#include "frame/AudioManager.h"
#include "frame/EventManager.h"
#include "frame/PlayHaptic.h"
#include "platform/core/Format.h"
#include "platform/storage/Prefs.h"
#include "platform/text/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace {

void SetShown(SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// Lets SetShown take a part that the scene left unset: a null part gives a null object, which
// SetShown ignores.
template <class T>
SceneObject* ObjectOf(const Ref<T>& part) {
    T* target = part;
    return target ? &target->Object() : nullptr;
}

std::string LevelText(int level) { return Format("{0} {1}", UpperCase(Localization::Get("Main/word_lvl")), level); }

}  // namespace

// Looked up on first use and kept, so OnDisable can unsubscribe from the same storage without a
// new lookup.
ResourceStorage* PetViewShopFeed::FoodStorage() {
    if (!_foodStorage) {
        if (ResourcesInstance* storages = ResourcesInstance::Instance) {
            _foodStorage = storages->GetConcreteStorage(ResourceType::Food);
        }
    }
    return _foodStorage;
}

void PetViewShopFeed::OnEnable() {
    PetViewShop* card = _petViewShop;
    // An untaken pet gets neither handlers nor a feeding area.
    if (!card || !card->IsTaken()) return;
    if (Button* button = _btnFeed) button->_onClick.Add(this, &PetViewShopFeed::Feed);
    SetShown(_feedParentUI.Get(), true);
    if (ResourceStorage* food = FoodStorage()) {
        food->ResourceChanged.Add(this, &PetViewShopFeed::UpdateBtn);
        // The event reports later changes, so the button's first state has to be set by hand.
        UpdateBtn(*food);
    }
    UiUpdate();
}

void PetViewShopFeed::OnDisable() {
    _tween.Kill();
    if (ResourceStorage* food = _foodStorage) food->ResourceChanged.Remove(this, &PetViewShopFeed::UpdateBtn);
    if (Button* button = _btnFeed) button->_onClick.Remove(this, &PetViewShopFeed::Feed);
}

void PetViewShopFeed::UpdateBtn(ResourceStorage& storage) {
    if (Button* button = _btnFeed) button->SetInteractable(storage.CurrentAmount() > 0);
}

void PetViewShopFeed::UiUpdate() {
    LevelPet* pet = _petViewShop ? _petViewShop->LvlPet() : nullptr;
    if (!pet) return;
    const Level& level = pet->Level();
    if (level.IsMaxLvl()) {
        SetMaxUi();
        return;
    }
    const int filled = level.GetExpForUI();
    const int size = level.GetMaxpExp();
    if (Text* text = _txtExp) text->SetText(Format("{0}/{1}", filled, size));
    _barMax = static_cast<float>(size);
    // Two running tweens would both write _barValue, so the old one goes first. The new one starts
    // from the value on show, which keeps the bar from jumping when a tap lands in mid-animation.
    _tween.Kill();
    // Without a slider the tween runs on this object, so the level-up at its end still happens.
    SceneObject& bar = _sliderExp ? _sliderExp->Object() : Object();
    _tween = Tweens::Value(bar, _barValue, static_cast<float>(filled), kBarSeconds,
                           [this](float value) {
                               _barValue = value;
                               // A maximum of 0 shows a full bar and avoids a division by zero.
                               if (Slider* slider = _sliderExp) slider->SetValue(_barMax > 0 ? value / _barMax : 1.f);
                           })
                 .InRealTime()
                 .OnComplete([this] { CheckLvlUp(); });
    if (Text* text = _txtLvl) text->SetText(LevelText(level.CurrentLvl()));
    if (Text* text = _txtNextLvlBuff) {
        const PetSpawnGems* gems = pet->Object().Find<PetSpawnGems>();
        text->SetText(gems ? gems->NextLevelText(level.CurrentLvl()) : std::string{});
    }
}

void PetViewShopFeed::SetMaxUi() {
    SetShown(ObjectOf(_sliderExp), false);
    SetShown(ObjectOf(_btnFeed), false);
    SetShown(_nxtLvlBuffParent.Get(), false);
    if (Text* text = _txtMaxLvl) text->Object().SetActive(true);
    LevelPet* pet = _petViewShop ? _petViewShop->LvlPet() : nullptr;
    if (Text* text = _txtLvl; text && pet) text->SetText(LevelText(pet->Level().ExpTable().MaxLvl()));
}

void PetViewShopFeed::CheckLvlUp() {
    LevelPet* pet = _petViewShop ? _petViewShop->LvlPet() : nullptr;
    // Exact comparison works because both numbers are whole experience counts turned into float,
    // and the bar ends on its target. At 70 of 100 nothing happens; at 100 of 100 the pet goes up,
    // and UiUpdate starts another run that ends here again.
    if (!pet || _barValue != static_cast<float>(pet->Level().GetMaxpExp())) return;
    pet->Level().LevelUp();
    // The bar runs on from where it stands, under the next level's maximum, to the remainder.
    UiUpdate();
}

void PetViewShopFeed::Feed() {
    ResourceStorage* food = FoodStorage();
    LevelPet* pet = _petViewShop ? _petViewShop->LvlPet() : nullptr;
    if (!food || !pet) return;
    // One tap asks for what the bar still lacks, limited by the stock. With the bar at 30 of 100
    // it takes 70 food, or 50 if that is all there is. Rounding is needed because _barValue has a
    // fraction while the tween runs.
    int amount = static_cast<int>(std::nearbyint(_barMax - _barValue));
    if (food->CurrentAmount() < amount) amount = food->CurrentAmount();
    food->SubtractAmount(amount);
    food->SubFuture(amount);
    if (EventManager* bus = EventManager::Instance) bus->FoodAmountChanged();
    if (AudioManager* audio = AudioManager::instance) audio->PlayRandom(kFeedSounds, "feed_pet_");
    if (PlayHaptic* haptic = PlayHaptic::instance) haptic->PlayClipShopBtn();
    pet->Level().AddExp(amount, pet->PetId());
    UiUpdate();
}
