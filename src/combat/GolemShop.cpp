/*
 * Fills the golem's card in the shop and sells him for gems, or without gems once enough ads have
 * been watched. OnEnable loads the ad count, and Buy chooses the way of paying by that loaded
 * value. Both ways end in Bought, which has the shop hand him over, saves the purchase and marks
 * the card.
 */
#include "combat/GolemShop.h"

#include <algorithm>
#include <string>

#include "combat/GolemManager.h"
#include "economy/Wallet.h"
#include "frame/InstanceCollection.h"
#include "platform/core/Format.h"
#include "platform/storage/Prefs.h"
#include "platform/text/Localization.h"
#include "platform/ui/Slider.h"
#include "services/AllAds.h"
#include "services/Shop.h"

/// The count of watched ads, which the ads wrapper keeps.
const char* const GolemShop::AdsWatched = AllAds::kAdsWatchedKey;

void GolemShop::OnEnable() {
    BtnShopAbstract::OnEnable();
    if (Text* cost = _textCost.Get()) cost->SetText(std::to_string(_gemsPrice));
    // Has to come before the comparison below, which reads the count loaded here.
    LoadSliderValues();
    if (_adsWatchedValue >= _maxAds) {
        if (::Button* button = _btn.Get()) button->SetInteractable(true);
        if (Text* cost = _textCost.Get()) cost->SetText(Localization::Get("Main/word_free"));
    }
    // Comes last, so that the purchased look replaces the price or the free label and locks the
    // button again.
    if (Prefs::GetInt(GolemManager::IS_GOLEM_ENABLE) == 1) UiAsPurchased();
}

void GolemShop::LoadSliderValues() {
    _adsWatchedValue = Prefs::GetInt(AdsWatched);
    // The slider holds the count up to the target.
    const int shown = std::clamp(_adsWatchedValue, 0, std::max(_maxAds, 0));
    if (Slider* slider = _slider.Get()) {
        // Without a positive target the slider shows full, which also avoids a division by zero.
        slider->SetValue(_maxAds > 0 ? static_cast<float>(shown) / static_cast<float>(_maxAds) : 1.f);
    }
    if (Text* label = _sliderValue.Get()) label->SetText(Format("{0}/<color=#FFE500>{1}</color>", shown, _maxAds));
}

namespace {

Shop* TheShop() {
    InstanceCollection* registry = InstanceCollection::Instance;
    return registry ? registry->Shop().Get() : nullptr;
}

}  // namespace

void GolemShop::Buy() {
    if (_adsWatchedValue < _maxAds) {
        BuyForGems();
    } else {
        BuyForAds();
    }
}

// Only the shop hands the golem over, so without one nothing is paid or saved.
void GolemShop::BuyForGems() {
    if (!TheShop()) return;
    InstanceCollection* registry = InstanceCollection::Instance;
    Wallet* wallet = registry ? registry->Wallet().Get() : nullptr;
    if (!wallet || wallet->GetAmount(TypeCurrency::Gems) < _gemsPrice) return;
    // The subtraction has the final say: if it refuses, the golem is not handed over.
    if (!wallet->SubtractAmount(TypeCurrency::Gems, _gemsPrice)) return;
    Bought();
}

void GolemShop::BuyForAds() {
    if (TheShop()) Bought();
}

void GolemShop::Bought() {
    if (Shop* shop = TheShop()) shop->GetGolem();
    Prefs::SetInt(GolemManager::IS_GOLEM_ENABLE, 1);
    UiAsPurchased();
}

void GolemShop::UiAsPurchased() {
    if (::Button* button = _btn.Get()) button->SetInteractable(false);
    if (Text* cost = _textCost.Get()) cost->SetText(Localization::Get("Shop/Purchase_status"));
    if (SceneObject* image = _boughtImage.Get()) image->SetActive(true);
}
