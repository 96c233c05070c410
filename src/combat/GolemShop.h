#pragma once

#include "services/BtnShopAbstract.h"

class Slider;

/// The golem's card in the shop: he costs gems, or comes free once the player has watched enough ads; a slider shows
/// how far along that is. Once bought the card says so for good.
class GolemShop : public BtnShopAbstract {
public:
    /// The player's count of watched ads.
    static const char* const AdsWatched;

    // Set by the scene.
    Ref<::Slider> _slider;
    Ref<Text> _sliderValue;
    Ref<SceneObject> _boughtImage;
    int _maxAds = 10;  // watched ads that make him free
    int _gemsPrice = 10000;

    void Buy() override;
    void BuyForGems();
    void BuyForAds();
    void LoadSliderValues();
    void UiAsPurchased();

protected:
    void OnEnable() override;

private:
    void Bought();

    int _adsWatchedValue = 0;  // read when the card was last shown
};
