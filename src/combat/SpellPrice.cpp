/*
 * Switches a price label between two currency icons and records whether the balance covers the
 * price.
 */
#include "combat/SpellPrice.h"

#include "platform/ui/Panel.h"
#include "platform/ui/Text.h"

void SpellPrice::SetEnergyIcon() {
    if (_isEnergyIcon) return;
    _isEnergyIcon = true;
    if (_iconImage) _iconImage->_emoji = _energyIcon;
}

void SpellPrice::SetGemIcon() {
    if (!_isEnergyIcon) return;
    _isEnergyIcon = false;
    if (_iconImage) _iconImage->_emoji = _gemIcon;
}

void SpellPrice::SetPrice(int price, int currentAmount) {
    if (_priceText) _priceText->SetText(std::to_string(price));
    // An exact match counts: for price 30, balance 30 enables and 29 doesn't.
    _isEnable = currentAmount >= price;
}
