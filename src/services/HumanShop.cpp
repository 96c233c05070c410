/*
 * Sells a character once and shows the card as purchased from then on. Ownership is read from two
 * preference keys, the card's and the roster's, each time the card is enabled and again before a
 * sale.
 */
#include "services/HumanShop.h"

#include "characters/CharactersContainer.h"
#include "economy/TypeCurrency.h"
#include "economy/Wallet.h"
#include "frame/InstanceCollection.h"
#include "platform/storage/Prefs.h"
#include "platform/text/Localization.h"
#include "services/Shop.h"

void HumanShop::OnEnable() {
    // The base subscribes the click to Buy; without this call the button would do nothing.
    BtnShopAbstract::OnEnable();
    if (Text* cost = _textCost.Get()) cost->SetText(std::to_string(_priceGems));
    if (IsBought()) UiAsPurchased();
}

// The roster's mark outlives a change of location, the card's does not: either means the character is there.
bool HumanShop::IsBought() const {
    return Prefs::GetInt(BoughtKey()) != 0 ||
           Prefs::GetInt(CharactersContainer::kShopCharacterBoughtKey + std::to_string(_charId)) != 0;
}

void HumanShop::UiAsPurchased() {
    if (::Button* button = _btn.Get()) button->SetInteractable(false);
    if (SceneObject* badge = _purchased.Get()) {
        badge->SetActive(true);
        if (Text* text = badge->FindInChildren<Text>()) text->SetText(Localization::Get("Shop/Purchase_status"));
    }
    if (SceneObject* price = _priceGemObject.Get()) price->SetActive(false);
}

void HumanShop::Buy() {
    if (IsBought()) return;
    InstanceCollection* registry = InstanceCollection::Instance.Get();
    Wallet* wallet = registry ? registry->Wallet().Get() : nullptr;
    Shop* shop = registry ? registry->Shop().Get() : nullptr;
    // The shop is checked before any gems are taken, so a missing one cannot cost the player the
    // price. At a price of 50, 49 gems stop here and 50 go on.
    if (!wallet || !shop || wallet->GetAmount(TypeCurrency::Gems) < _priceGems) return;
    if (!wallet->SubtractAmount(TypeCurrency::Gems, _priceGems)) return;
    shop->GetCharacter(_charId, true);
    UiAsPurchased();
    Prefs::SetInt(BoughtKey(), 1);
}
