/*
 * Shows the card's amount, for example "+200", and on a purchase clears the new label, starts the
 * cool-down, drops the food and reports it.
 */
#include "events/foodAirDropShop.h"

#include "frame/AllAnalytics.h"
#include "frame/InstanceCollection.h"
#include "platform/core/Format.h"
#include "services/Shop.h"
#include "services/TimerShopItem.h"

void foodAirDropShop::OnStart() {
    if (Text* cost = _textCost) cost->SetText(Format("+{0}", _amountDrop));
}

// Each wired part is optional: a missing one skips its own step and the rest still run.
void foodAirDropShop::Buy() {
    if (SceneObject* label = _shopLabelNew) label->SetActive(false);
    if (TimerShopItem* timer = _timerShop) timer->TimerStart();
    InstanceCollection* registry = InstanceCollection::Instance;
    if (Shop* shop = registry ? registry->Shop().Get() : nullptr) shop->SpawnDropFood(_amountDrop);
    if (AllAnalytics* analytics = AllAnalytics::instance) analytics->StoreFreePurchasing("stuff", "free_food");
}
