/*
 * Offers the gift of the current map and pays it out. The saved map number is compared with the
 * one last claimed, and claiming stores the current number, which closes the offer for that map.
 */
#include "services/RewarderForNewWorld.h"

#include <algorithm>

#include "economy/TypeCurrency.h"
#include "economy/Wallet.h"
#include "frame/InstanceCollection.h"
#include "frame/LoadNextLocation.h"
#include "frame/OpenCloseSelf.h"
#include "platform/storage/Prefs.h"
#include "services/Shop.h"

namespace {

int CurrentMap() { return Prefs::GetInt(LoadNextLocation::kCurrentMapKey, 0); }

}  // namespace

void RewarderForNewWorld::TryShowNewWorldReward() {
    const int map = CurrentMap();
    // Map 0 has no gift. On map 2 with 1 last claimed the window opens; after the claim 2 < 2
    // fails, and going back to map 1 offers nothing either.
    if (map > 0 && Prefs::GetInt(kRewardGivenKey, 0) < map) {
        if (OpenCloseSelf* window = _rewardWindow) window->Open();
    }
}

void RewarderForNewWorld::GetReward() {
    // The location change writes the multiplier back as 0 when it was never set, which would pay nothing.
    const int multiplier = std::max(1, Prefs::GetInt(kMultiplierKey, 1));
    InstanceCollection* registry = InstanceCollection::Instance;
    if (Wallet* wallet = registry ? registry->Wallet().Get() : nullptr) {
        // With the default amounts, a multiplier of 2 pays 200 keys, 1000 gems and 200 food.
        wallet->AddAmount(TypeCurrency::Keys, _keys * multiplier);
        wallet->AddAmount(TypeCurrency::Gems, _gems * multiplier);
    }
    if (Shop* shop = registry ? registry->Shop().Get() : nullptr) shop->SpawnDropFood(_food * multiplier);
    Prefs::SetInt(kRewardGivenKey, CurrentMap());
    if (OpenCloseSelf* window = _rewardWindow) window->Close();
}
