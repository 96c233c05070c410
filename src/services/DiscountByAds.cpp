/*
 * Buys the level before raising the event, so that listeners re-price with the new discount.
 */
#include "services/DiscountByAds.h"

#include "economy/BuffBlock.h"
#include "services/ButtonIconChanger.h"

void DiscountByAds::UpdateDiscount() {
    if (BuffBlock* block = _buffPriceBlock) block->Upgrade();
    DiscountUpdated.Raise();
    if (ButtonIconChanger* mark = _iconChanger) mark->SetIcon();
}
