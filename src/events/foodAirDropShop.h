#pragma once

#include "services/BtnShopAbstract.h"

class TimerShopItem;

/// The shop's free food card: a crate of food, then a cool-down before it is free again.
class foodAirDropShop : public BtnShopAbstract {
public:
    // Set by the scene.
    Ref<TimerShopItem> _timerShop;
    int _amountDrop = 200;
    Ref<SceneObject> _shopLabelNew;

    void Buy() override;

protected:
    void OnStart() override;
};
