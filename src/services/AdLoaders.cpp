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

Interstitials::~Interstitials() = default;

void Interstitials::OnStart() {
    _adUnitId = UnitOf(&AllAds::InterId);
    _loader = std::make_unique<AdUnitLoader>(AdUnitKind::Interstitial, _adUnitId);
    LoadInterstitial();
}

void Interstitials::LoadInterstitial() {
    if (_loader) _loader->Load();
}

int Interstitials::RetryAttempt() const { return _loader ? _loader->FailuresInARow() : 0; }

Rewarded::~Rewarded() = default;

void Rewarded::OnStart() {
    _adUnitId = UnitOf(&AllAds::RewardedId);
    _loader = std::make_unique<AdUnitLoader>(AdUnitKind::Rewarded, _adUnitId);
    LoadRewardedAd();
}

void Rewarded::LoadRewardedAd() {
    if (_loader) _loader->Load();
}

int Rewarded::RetryAttempt() const { return _loader ? _loader->FailuresInARow() : 0; }

void Banners::OnStart() { _adUnitId = UnitOf(&AllAds::BannerId); }
