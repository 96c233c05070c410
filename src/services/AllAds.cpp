/*
 * Sets up the ad service for the one lasting AllAds, choosing the unit ids by platform first, and
 * counts watched rewarded ads.
 */
#include "services/AllAds.h"

#include <limits>

#include "frame/EventManager.h"
#include "platform/clients/Ads.h"
#include "platform/storage/Prefs.h"

void AllAds::OnCreate() {
    // A second instance destroys itself and returns before it can initialise the service again.
    if (instance && instance.Get() != this) {
        Object().Destroy();
        return;
    }
    instance = this;
    SetAdIds();
    Ads::Initialize(_serviceKey);
    if (debuggerOn) {
        Ads::OpenDebugger();
        Ads::SetVerboseLogging(true);
    }
}

void AllAds::OnDestroy() {
    // A duplicate's destruction must not clear the pointer to the instance that stays.
    if (instance.Get() == this) instance = nullptr;
}

void AllAds::SetAdIds() {
    const AdUnitSettings& ids = _iosBuild ? _ios : _android;
    InterId = ids.interstitial;
    RewardedId = ids.rewarded;
    BannerId = ids.banner;
}

void AllAds::AdsShowedCounter(bool rewarded) {
    if (!rewarded) return;
    const int watched = Prefs::GetInt(kAdsWatchedKey);
    // Held at the largest count, which no play reaches, rather than wrapping round.
    if (watched < std::numeric_limits<int>::max()) Prefs::SetInt(kAdsWatchedKey, watched + 1);
    // The bus is told even when the saved count is already at its maximum.
    if (EventManager* bus = EventManager::Instance.Get()) bus->AdsWatched();
}

bool AllAds::RewardedReady() const { return Ads::IsLoaded(AdUnitKind::Rewarded, RewardedId); }
