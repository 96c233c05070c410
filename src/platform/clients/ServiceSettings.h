#pragma once

#include <string>

/// The ad units of one mobile platform.
struct AdUnitSettings {
    std::string interstitial;
    std::string rewarded;
    std::string banner;
};

/// The keys and endpoints of the service clients. They are settings, read from a small JSON file, and never built
/// into the program: {"ads_service_key": "...", "ads_debugger": false, "crash_endpoint": "https://...",
/// "ads_units": {"android": {"interstitial": "...", "rewarded": "...", "banner": "..."}, "ios": {...}}}.
struct ServiceSettings {
    std::string adsServiceKey;
    bool adsDebugger = false;
    std::string crashEndpoint;
    AdUnitSettings androidUnits;
    AdUnitSettings iosUnits;

    /// An absent file gives empty settings; a file that cannot be read as settings throws a `StartError`.
    static ServiceSettings Read(const std::string& path);

    /// The settings of the running game, empty when it has none (as in tests).
    static const ServiceSettings& Current();
    static void SetCurrent(ServiceSettings settings);
};
