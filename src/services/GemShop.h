#pragma once

#include "services/BtnShopAbstract.h"

class TimerShopItem;

/// The free gems card: a handful of gems, then a cool-down.
class GemShop : public BtnShopAbstract {
public:
    // Set by the scene.
    int _quantiForFree = 0;
    Ref<TimerShopItem> _timerShop;
    Ref<SceneObject> _shopLabelNew;
    Ref<SceneObject> _particle;

    void Buy() override;

protected:
    void OnStart() override;
};
