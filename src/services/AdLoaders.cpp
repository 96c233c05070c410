/*
 * Loads the ad units under the ids that AllAds holds. Those ids are set in its create step, so the
 * keepers read them in the later start step; without an AllAds the id is empty.
 */
#include "services/AdLoaders.h"

#include "platform/clients/Ads.h"
#include "services/AllAds.h"

namespace {

std::string UnitOf(std::string AllAds::*id) {
    const AllAds* ads = AllAds::instance.Get();
    return ads ? ads->*id : std::string{};
}

}  // namespace

void GDRPPermissions::OnCreate() {
    Ads::SetConsent(true);
    Ads::SetAgeRestricted(false);
}

AdUnitKeeper::AdUnitKeeper(AdUnitKind kind, std::string AllAds::*unit) : _kind(kind), _unit(unit) {}

// Defined here because the header only declares AdUnitLoader, and unique_ptr needs the full type
// to delete it.
AdUnitKeeper::~AdUnitKeeper() = default;

void AdUnitKeeper::OnStart() {
    _adUnitId = UnitOf(_unit);
    _loader = std::make_unique<AdUnitLoader>(_kind, _adUnitId);
    Load();
}

void AdUnitKeeper::Load() {
    if (_loader) _loader->Load();
}

int AdUnitKeeper::RetryAttempt() const { return _loader ? _loader->FailuresInARow() : 0; }

Interstitials::Interstitials() : AdUnitKeeper(AdUnitKind::Interstitial, &AllAds::InterId) {}

Rewarded::Rewarded() : AdUnitKeeper(AdUnitKind::Rewarded, &AllAds::RewardedId) {}

void Banners::OnStart() { _adUnitId = UnitOf(&AllAds::BannerId); }
