/*
 * Turns the current reward code into a call on the object that pays it. A request through
 * ShowRewardedAd notes the first use of two of the boosts, then RecieveReward counts the
 * advertisement and picks the payout by code. The target is looked up in the registry at the
 * moment of payment, so a missing registry or entry makes the payout do nothing, while the count
 * stands.
 */
#include "services/RewardManager.h"

#include "economy/TypeCurrency.h"
#include "economy/Wallet.h"
#include "events/FlyManager.h"
#include "frame/InstanceCollection.h"
#include "frame/SkipNight.h"
#include "platform/storage/Prefs.h"
#include "services/AchiveListModel.h"
#include "services/AllAds.h"
#include "services/DiscountByAds.h"
#include "services/OfflineReward.h"
#include "services/RewardCallAPlane.h"
#include "services/RewardGetNewChar.h"
#include "services/RewardX2Speed.h"

namespace {

/// Calls `pay` on the registry's entry when both exist.
template <class Target, class Pay>
void PayThrough(const Ref<Target>& (InstanceCollection::*entry)() const, Pay pay) {
    // `entry` points to one of the registry's getters, so a case names only its getter and the
    // call to make. The null checks here let `pay` take a plain reference.
    InstanceCollection* registry = InstanceCollection::Instance;
    if (!registry) return;
    if (Target* target = (registry->*entry)().Get()) pay(*target);
}

/// Records the first use of a boost.
void MarkFirstUse(const char* key) {
    // A value other than 0 is left as it is, so repeated uses do not write again.
    if (Prefs::GetInt(key, 0) == 0) Prefs::SetInt(key, 1);
}

}  // namespace

void RewardManager::OnCreate() {
    // A duplicate returns before the assignment below, so `instance` keeps pointing to the
    // dispatcher that came first.
    if (instance && instance.Get() != this) {
        Object().Destroy();
        return;
    }
    instance = this;
}

void RewardManager::ShowRewardedAd(const std::string& /*placement*/) {
    // Only these two codes have a first-use key. It is written on this path alone: a direct call
    // of RecieveReward pays the boost without marking it.
    if (rewardType == kX2Speed) {
        MarkFirstUse(kFreeX2SpeedKey);
    } else if (rewardType == kSummon) {
        MarkFirstUse(kFreeSummonKey);
    }
    RecieveReward(true);
}

void RewardManager::RecieveReward(bool countAdShown) {
    if (countAdShown) {
        // Counted ahead of the switch, so a code that pays nothing is counted as well.
        if (AllAds* ads = AllAds::instance) ads->AdsShowedCounter(true);
    }
    using Registry = InstanceCollection;
    switch (rewardType) {
        case kX2Speed: PayThrough(&Registry::Speed, [](RewardX2Speed& speed) { speed.GetReward(); }); break;
        case kSummon: PayThrough(&Registry::Summon, [](RewardGetNewChar& summon) { summon.GetReward(); }); break;
        case kGems:
            PayThrough(&Registry::Wallet, [](Wallet& wallet) { wallet.AddAmount(TypeCurrency::Gems, kGemsReward); });
            break;
        case kCallAPlane:
            PayThrough(&Registry::RewardCallAPlane, [](RewardCallAPlane& offer) { offer.GetReward(); });
            break;
        case kDoubleAchievementGems:
            PayThrough(&Registry::AchiveListModel, [](AchiveListModel& list) { list.DoubleRewardGemsAds(); });
            break;
        case kPlaneCrate:
            PayThrough(&Registry::FlyManager, [](FlyManager& planes) { planes.ShowAdsAndGiveReward(); });
            break;
        case kPlaneFoodCrate:
            PayThrough(&Registry::FlyManager, [](FlyManager& planes) { planes.ShowAdsAndGiveRewardFood(); });
            break;
        case kCallAPlaneFood:
            PayThrough(&Registry::RewardCallAPlane,
                       [](RewardCallAPlane& offer) { offer.SpawnDropFoodByRewardButton(); });
            break;
        case kOfflineDrop:
            PayThrough(&Registry::OfflineReward, [](OfflineReward& offline) { offline.ClaimAdditionalRewardAsDrop(); });
            break;
        case kDiscount:
            PayThrough(&Registry::DiscountByAds, [](DiscountByAds& discount) { discount.UpdateDiscount(); });
            break;
        case kSkipNight: PayThrough(&Registry::SkipNight, [](SkipNight& skip) { skip.Skip(); }); break;
        default: break;  // codes 4, 7 and any other: only the count
    }
}
