/*
 * Fills in the gem's steps of the shared pickup flow: the credit goes to the wallet, and the step
 * after it announces the amount and requests an interstitial.
 */
#include "economy/DroppedGem.h"

#include "economy/GemMates.h"
#include "economy/Wallet.h"
#include "frame/EventManager.h"
#include "frame/InstanceCollection.h"
#include "frame/PopUp.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "services/AllAds.h"

void DroppedGem::Collect(bool collecMates) {
    // The mates follow only if this gem was really collected, so a second tap on a taken gem
    // doesn't reach them again.
    if (Pickup::Collect() && collecMates && _gemMates) _gemMates->CollectFromMates();
}

bool DroppedGem::CanCollect() const { return !_collected && _collider; }

void DroppedGem::Credit() {
    InstanceCollection* registry = InstanceCollection::Instance;
    if (registry && registry->Wallet()) registry->Wallet()->AddAmount(TypeCurrency::Gems, _addCount);
}

void DroppedGem::HideHint() {
    if (_hint) _hint->HideOnAddHintObject();
}

void DroppedGem::AfterCredit() {
    if (EventManager::Instance) EventManager::Instance->GemCollected(_addCount);
    if (AllAds* ads = AllAds::instance) ads->ShowInterstitialAd("gem_pickup", 1);
}

void DroppedGem::Settle() {
    if (_rb) _rb->SetKinematic(true);
}
