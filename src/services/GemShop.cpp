/*
 * Pays out the free gems and starts the card's cool-down. The label set at the start and the
 * payout use the same amount, so the card shows what it gives.
 */
#include "services/GemShop.h"

#include "frame/AllAnalytics.h"
#include "frame/AudioManager.h"
#include "frame/InstanceCollection.h"
#include "frame/PlayHaptic.h"
#include "platform/core/Format.h"
#include "services/Shop.h"
#include "services/TimerShopItem.h"

void GemShop::OnStart() {
    if (Text* cost = _textCost.Get()) cost->SetText(Format("+{0}", _quantiForFree));
}

// Each collaborator is optional and skipped when absent. Hiding the new-items label is this card's
// part: the global timer only ever shows it.
void GemShop::Buy() {
    if (SceneObject* particle = _particle.Get()) particle->SetActive(true);
    if (SceneObject* label = _shopLabelNew.Get()) label->SetActive(false);
    InstanceCollection* registry = InstanceCollection::Instance.Get();
    if (Shop* shop = registry ? registry->Shop().Get() : nullptr) shop->GetGems(_quantiForFree);
    if (AllAnalytics* analytics = AllAnalytics::instance.Get()) analytics->StoreFreePurchasing("stuff", "free_gems");
    if (AudioManager* audio = AudioManager::instance.Get()) audio->Play("buy_gems");
    if (PlayHaptic* haptic = PlayHaptic::instance.Get()) haptic->PlayClipShopBtn();
    if (TimerShopItem* timer = _timerShop.Get()) timer->TimerStart();
}
