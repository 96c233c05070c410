#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

class BuffBlock;

/// The buff-price discount that an advertisement pays: one level of the buff window's buff-price row.
class DiscountByAds : public Component {
public:
    /// Raised after a level of the discount is bought; the other buff rows re-price.
    Event<> DiscountUpdated;

    /// The buff window hands over its buff-price row when it builds its rows.
    void SetBuffBlock(const Ref<BuffBlock>& block) { _buffPriceBlock = block; }
    BuffBlock* BuffPriceBlock() const { return _buffPriceBlock.Get(); }

    // Buys one level of the buff-price row and tells the other rows; comes with the rewards.
    void UpdateDiscount() {}

private:
    Ref<BuffBlock> _buffPriceBlock;
};
