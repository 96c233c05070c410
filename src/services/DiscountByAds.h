#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

class BuffBlock;
class ButtonIconChanger;

/// The buff-price discount that an advertisement pays: one level of the buff window's buff-price row.
class DiscountByAds : public Component {
public:
    // Set by the scene.
    Ref<ButtonIconChanger> _iconChanger;

    /// Raised after a level of the discount is bought; the other buff rows re-price.
    Event<> DiscountUpdated;

    /// The buff window hands over its buff-price row when it builds its rows.
    void SetBuffBlock(const Ref<BuffBlock>& block) { _buffPriceBlock = block; }
    BuffBlock* BuffPriceBlock() const { return _buffPriceBlock.Get(); }

    /// Code 11: buys one level of the buff-price row, has the other rows re-price and refreshes the button's mark.
    void UpdateDiscount();

private:
    Ref<BuffBlock> _buffPriceBlock;
};
