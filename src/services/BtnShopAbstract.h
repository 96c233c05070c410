#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

/// A buy card: a price text and a button whose click buys while the card is enabled. The shop's cards, the golem's,
/// the pets' and the food crate's derive from it, and so do the unique stations, which are bought by a tap instead.
class BtnShopAbstract : public Component {
public:
    // Set by the scene.
    Ref<Text> _textCost;
    Ref<::Button> _btn;

    const Ref<::Button>& Button() const { return _btn; }
    /// The object that holds the button, which a cool-down hides; null without a button.
    SceneObject* BtnParent() const { return _btn ? _btn->Object().Parent() : nullptr; }

    virtual void Buy() = 0;

protected:
    void OnEnable() override {
        if (::Button* button = _btn.Get()) button->_onClick.Add(this, &BtnShopAbstract::Buy);
    }
    void OnDisable() override {
        if (::Button* button = _btn.Get()) button->_onClick.Remove(this, &BtnShopAbstract::Buy);
    }
};
