#pragma once

#include <string>

#include "platform/clients/ServiceSettings.h"
#include "platform/scene/Component.h"

class BannerChangingCanvas;

/// The ad wrapper: starts the ad service once per scene with its key and the platform's units, which its loaders keep
/// loaded. No ad is ever shown: rewards are paid at once, and the wrapper counts them.
class AllAds : public Component {
public:
    /// The number of rewards paid so far; it survives a location change.
    static constexpr const char* kAdsWatchedKey = "AdsWatched";

    /// The first wrapper of the scene; a later one removes itself.
    static inline Ref<AllAds> instance;

    // Set by the scene, from the settings: neither the key nor the units are built into the game.
    std::string _serviceKey;
    AdUnitSettings _android;
    AdUnitSettings _ios;
    bool _iosBuild = false;
    bool debuggerOn = false;
    Ref<BannerChangingCanvas> ChangeCanvas;

    // Chosen for the running build when the wrapper is created.
    std::string InterId;
    std::string RewardedId;
    std::string BannerId;

    /// Counts a paid reward, and tells the bus.
    void AdsShowedCounter(bool rewarded);
    /// Would show a full-screen ad; none is ever shown, so it changes nothing.
    void ShowInterstitialAd(const std::string& /*placement*/, float /*showDelay*/) {}
    /// Whether the service holds a loaded rewarded unit.
    bool RewardedReady() const;
    void SetAdIds();

protected:
    void OnCreate() override;
    void OnDestroy() override;
};
