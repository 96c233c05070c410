#include "platform/clients/ServiceSettings.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/core/Errors.h"

ServiceSettings ServiceSettings::Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    ServiceSettings settings;
    try {
        const nlohmann::json all = nlohmann::json::parse(in);
        for (const auto& [key, value] : all.items()) {
            if (key == "ads_service_key") {
                settings.adsServiceKey = value.get<std::string>();
            } else if (key == "ads_debugger") {
                settings.adsDebugger = value.get<bool>();
            } else if (key == "crash_endpoint") {
                settings.crashEndpoint = value.get<std::string>();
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
