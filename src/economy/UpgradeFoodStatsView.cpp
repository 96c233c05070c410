/*
 * Draws one food upgrade from a stored price and level, and takes the food when it is bought. The
 * window's owner passes in price and level through UpdateView, while changes of the food storage
 * and of the language redraw with the values already stored. BuyUpdate only takes the payment and
 * reports it; raising the stat is left to the caller, which acts on the returned bool.
 */
#include "economy/UpgradeFoodStatsView.h"

#include "economy/ResourceStorage.h"
#include "economy/ResourceType.h"
#include "economy/ResourcesInstance.h"
#include "frame/AllAnalytics.h"
#include "frame/AudioManager.h"
#include "frame/PlayHaptic.h"
#include "platform/core/Format.h"
#include "platform/storage/Prefs.h"
#include "platform/text/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Text.h"
#include "services/TutorList.h"

Button* UpgradeFoodStatsView::GetButton() const { return _button.Get(); }

void UpgradeFoodStatsView::UpdateView(int price, int level) {
    _price = price;
    _level = level;
    LocalUpdateView();
}

void UpgradeFoodStatsView::LocalUpdateView() {
    // The storage is looked up before anything is drawn, because the button state below depends on
    // its amount; without a storage the amount counts as 0.
    SetFoodStorage();
    if (Text* price = _priceTxt) price->SetText(Format("{0}", _price));
    if (Text* line = _currentLvl) {
        // The line counts the upgrades bought: level 1 is none.
        line->SetText(_level <= 1 ? "" : Format("{0} {1}", Localization::Get("Main/word_lvl"), _level - 1));
    }
    Button* button = _button;
    if (!button) return;
    // During the tutorial step a marked view is locked whatever the food amount, and the return
    // leaves the button's visibility and the top-level plate as they were.
    if (Prefs::GetInt(TutorList::kCurrentStepKey, 0) == kTutorialStep && _blockFirstView) {
        button->SetInteractable(false);
        return;
    }
    button->SetInteractable(FoodAmount() >= _price);
    // With 20 upgrades sold, level 20 gives 19 and the button stays; level 21 gives 20, so the
    // plate replaces the button.
    const bool atTop = _level - 1 >= _maxLvl;
    button->Object().SetActive(!atTop);
    if (SceneObject* plate = _maxLvlPlane) plate->SetActive(atTop);
}

void UpgradeFoodStatsView::LocalUpdateViewBeEvent(ResourceStorage& storage) {
    foodStorage = storage;
    LocalUpdateView();
}

bool UpgradeFoodStatsView::BuyUpdate(int price, int level) {
    SetFoodStorage();
    ResourceStorage* storage = foodStorage;
    // Holding exactly the price is enough: 50 food pays a price of 50, while 49 is refused before
    // any sound, haptic or analytics call.
    if (!storage || storage->CurrentAmount() < price) return false;
    UpdateView(price, level);
    if (AudioManager* audio = AudioManager::instance) audio->Play("upgrade_btn");
    if (PlayHaptic* haptic = PlayHaptic::instance) haptic->PlayHapticPreset("LightImpact");
    storage->SubtractAmount(price);
    storage->SubFuture(price);
    // The level before the upgrade, which is the count of upgrades that the line shows after it.
    if (AllAnalytics* analytics = AllAnalytics::instance)
        analytics->CurrentCharacterUpgradeCompleted(_nameAnalytic, level);
    return true;
}

void UpgradeFoodStatsView::SetFoodStorage() {
    if (foodStorage) return;
    if (ResourcesInstance* storages = ResourcesInstance::Instance)
        foodStorage = storages->GetConcreteStorage(ResourceType::Food);
}

void UpgradeFoodStatsView::OnStart() {
    _level = Prefs::GetInt(_prefLvlUpgrade, 0);
    // This redraw also fetches the storage, so it has to come before the subscription below, which
    // is skipped while `foodStorage` is empty.
    LocalUpdateView();
    if (ResourceStorage* storage = foodStorage) {
        storage->ResourceChanged.Add(this, &UpgradeFoodStatsView::LocalUpdateViewBeEvent);
        if (Image* icon = _icon) icon->_emoji = storage->Icon();
    }
    Localization::LanguageChanged().Add(this, &UpgradeFoodStatsView::LocalUpdateView);
}

void UpgradeFoodStatsView::OnDestroy() {
    if (ResourceStorage* storage = foodStorage)
        storage->ResourceChanged.Remove(this, &UpgradeFoodStatsView::LocalUpdateViewBeEvent);
    Localization::LanguageChanged().Remove(this, &UpgradeFoodStatsView::LocalUpdateView);
}

int UpgradeFoodStatsView::FoodAmount() const {
    const ResourceStorage* storage = foodStorage;
    return storage ? storage->CurrentAmount() : 0;
}
