#pragma once

#include "platform/scene/Component.h"

class Button;
class PetViewShop;
class ResourceStorage;
class Slider;
class Text;

/// The feeding area of a taken pet's card: a tap spends food to fill the current level's bar, and the pet goes up a
/// level when the bar's animation completes.
class PetViewShopFeed : public Component {
public:
    static constexpr float kBarSeconds = 0.8f;  // real time: the shop holds the game
    static constexpr int kFeedSounds = 2;

    // Set by the scene.
    Ref<Slider> _sliderExp;
    Ref<Text> _txtExp;
    Ref<Text> _txtLvl;
    Ref<Text> _txtMaxLvl;
    Ref<Text> _txtNextLvlBuff;
    Ref<Button> _btnFeed;
    Ref<SceneObject> _feedParentUI;
    Ref<SceneObject> _nxtLvlBuffParent;
    Ref<PetViewShop> _petViewShop;

    void Feed();
    void UpdateBtn(ResourceStorage& storage);
    void UiUpdate();
    void SetMaxUi();
    void CheckLvlUp();

private:
    void OnEnable() override;
    void OnDisable() override;
    ResourceStorage* FoodStorage();

    Ref<ResourceStorage> _foodStorage;
    Tween _tween;
    float _barMax = 1;    // experience that fills the bar
    float _barValue = 0;  // experience the bar shows
};
