#pragma once

#include <memory>
#include <string>

#include "platform/scene/Component.h"

class AdUnitLoader;
class AllAds;
enum class AdUnitKind;

/// Gives the ad service its consent flags when the scene is made: the player consents and is not age-restricted.
/// Both are fixed; there is no setting for them.
class GDRPPermissions : public Component {
protected:
    void OnCreate() override;
};

/// Keeps one ad unit of the wrapper loaded from the start step on, trying again after a failed load.
class AdUnitKeeper : public Component {
public:
    ~AdUnitKeeper() override;
    /// Failed loads in a row.
    int RetryAttempt() const;

protected:
    /// `unit` names the wrapper's id of the unit, read in the start step.
    AdUnitKeeper(AdUnitKind kind, std::string AllAds::*unit);
    void OnStart() override;
    void Load();

private:
    AdUnitKind _kind;
    std::string AllAds::*_unit;
    std::string _adUnitId;
    std::unique_ptr<AdUnitLoader> _loader;
};

/// The full-screen unit.
class Interstitials : public AdUnitKeeper {
public:
    Interstitials();
    void LoadInterstitial() { Load(); }
};

/// The rewarded unit.
class Rewarded : public AdUnitKeeper {
public:
    Rewarded();
    void LoadRewardedAd() { Load(); }
};

/// The banner unit: its id is known, and no banner is ever shown.
class Banners : public Component {
public:
    const std::string& AdUnitId() const { return _adUnitId; }

protected:
    void OnStart() override;

private:
    std::string _adUnitId;
};
