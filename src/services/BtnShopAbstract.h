#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

/// A card of the shop window: a price text and a button whose click buys it while the card is shown.
class BtnShopAbstract : public Component {
public:
    // Set by the scene.
    Ref<Text> _textCost;
    Ref<Button> _btn;

    virtual void Buy() = 0;

protected:
    void OnEnable() override {
        if (Button* button = _btn.Get()) button->_onClick.Add(this, &BtnShopAbstract::Buy);
    }
    void OnDisable() override {
        if (Button* button = _btn.Get()) button->_onClick.Remove(this, &BtnShopAbstract::Buy);
    }
};
