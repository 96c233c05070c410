#pragma once

#include <string>

#include "platform/scene/Component.h"

class Image;
class Text;

/// The price label of a spell button: the icon of the currency to pay in and the amount.
class SpellPrice : public Component {
public:
    void SetEnergyIcon();
    void SetGemIcon();
    /// Shows `price`; the label is enabled when `currentAmount` covers it.
    void SetPrice(int price, int currentAmount);
    /// Whether the balance covered the shown price when it was last set.
    bool IsEnable() const { return _isEnable; }
    bool IsEnergyIcon() const { return _isEnergyIcon; }

    // Template data.
    std::string _energyIcon = "⚡";
    std::string _gemIcon = "💎";
    Ref<Image> _iconImage;
    Ref<Text> _priceText;
    Ref<Component> _priceBackground;  // left as the template drew it
    bool _isEnergyIcon = true;

private:
    bool _isEnable = false;
};
