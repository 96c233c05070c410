#pragma once

#include <string>

#include "services/BtnShopAbstract.h"

/// A character's card: bought once for gems, after which the card says so.
class HumanShop : public BtnShopAbstract {
public:
    /// Followed by the character's id: 1 once the card has sold it in this location.
    static constexpr const char* HumanShopPref = "HumanShop_";

    // Set by the scene.
    Ref<SceneObject> _priceGemObject;
    Ref<SceneObject> _purchased;  // the bought badge, with its text
    int _priceGems = 0;
    int _charId = 0;

    void Buy() override;
    /// Whether the character is owned: sold by this card, or bought in an earlier location.
    bool IsBought() const;
    void UiAsPurchased();

protected:
    void OnEnable() override;

private:
    std::string BoughtKey() const { return HumanShopPref + std::to_string(_charId); }
};
