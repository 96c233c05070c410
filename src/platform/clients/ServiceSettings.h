#pragma once

#include <string>

/// The keys and endpoints of the service clients. They are settings, read from a small JSON file, and never built
/// into the program: {"ads_service_key": "...", "ads_debugger": false, "crash_endpoint": "https://..."}.
struct ServiceSettings {
    std::string adsServiceKey;
    bool adsDebugger = false;
    std::string crashEndpoint;

    /// An absent file gives empty settings; a file that cannot be read as settings throws a `StartError`.
    static ServiceSettings Read(const std::string& path);
};
