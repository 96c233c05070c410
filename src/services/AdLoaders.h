#pragma once

#include <memory>
#include <string>

#include "platform/scene/Component.h"

class AdUnitLoader;

/// Gives the ad service its consent flags when the scene is made: the player consents and is not age-restricted.
/// Both are fixed; there is no setting for them.
class GDRPPermissions : public Component {
protected:
    void OnCreate() override;
};

/// Keeps the full-screen unit of the wrapper loaded, trying again after a failed load.
class Interstitials : public Component {
public:
    ~Interstitials() override;
    void LoadInterstitial();
    int RetryAttempt() const;

protected:
    void OnStart() override;

private:
    std::string _adUnitId;
    std::unique_ptr<AdUnitLoader> _loader;
};

/// Keeps the rewarded unit of the wrapper loaded, trying again after a failed load.
class Rewarded : public Component {
public:
    ~Rewarded() override;
    void LoadRewardedAd();
    int RetryAttempt() const;

protected:
    void OnStart() override;

private:
    std::string _adUnitId;
    std::unique_ptr<AdUnitLoader> _loader;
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
