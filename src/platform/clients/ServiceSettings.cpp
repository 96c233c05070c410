/*
 * Reads the service clients' settings from a JSON file and holds the ones in force for the running
 * game. Read only returns what it found; SetCurrent must be called for Current to show it. An
 * unknown name or a wrong type ends the read with a StartError that names the file, so a
 * misspelled setting does not pass unnoticed.
 */
#include "platform/clients/ServiceSettings.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/core/Errors.h"

namespace {

ServiceSettings& TheCurrent() {
    static ServiceSettings current;
    return current;
}

// Units that are left out stay empty. Errors from here are caught in Read, which puts the path in
// front.
AdUnitSettings ReadUnits(const nlohmann::json& units) {
    AdUnitSettings read;
    for (const auto& [key, value] : units.items()) {
        if (key == "interstitial") {
            read.interstitial = value.get<std::string>();
        } else if (key == "rewarded") {
            read.rewarded = value.get<std::string>();
        } else if (key == "banner") {
            read.banner = value.get<std::string>();
        } else {
            throw std::runtime_error("no ad unit is called " + key);
        }
    }
    return read;
}

}  // namespace

// The reference stays valid for the run, but its contents change with the next SetCurrent.
const ServiceSettings& ServiceSettings::Current() { return TheCurrent(); }
void ServiceSettings::SetCurrent(ServiceSettings settings) { TheCurrent() = std::move(settings); }

ServiceSettings ServiceSettings::Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that exists but cannot be opened counts as absent too.
    if (!in) return {};
    ServiceSettings settings;
    try {
        const nlohmann::json all = nlohmann::json::parse(in);
        // An array at the top is refused here as well: its items are named by index, so [1] fails
        // with "no setting is called 0".
        for (const auto& [key, value] : all.items()) {
            if (key == "ads_service_key") {
                settings.adsServiceKey = value.get<std::string>();
            } else if (key == "ads_debugger") {
                settings.adsDebugger = value.get<bool>();
            } else if (key == "crash_endpoint") {
                settings.crashEndpoint = value.get<std::string>();
            } else if (key == "ads_units") {
                for (const auto& [platform, units] : value.items()) {
                    if (platform == "android") {
                        settings.androidUnits = ReadUnits(units);
                    } else if (platform == "ios") {
                        settings.iosUnits = ReadUnits(units);
                    } else {
                        throw std::runtime_error("no platform is called " + platform);
                    }
                }
            } else {
                throw std::runtime_error("no setting is called " + key);
            }
        }
    } catch (const nlohmann::json::parse_error& error) {
        // Only the place: the parser's own text quotes what it read, which may be a key.
        throw StartError(path + ": not a JSON object, at byte " + std::to_string(error.byte));
    } catch (const std::exception& error) {
        throw StartError(path + ": " + error.what());
    }
    if (!settings.crashEndpoint.empty() && settings.crashEndpoint.rfind("https://", 0) != 0) {
        throw StartError(path + ": the crash endpoint must be an https address");
    }
    return settings;
}
