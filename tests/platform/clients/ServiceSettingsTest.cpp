/*
 * Writes small JSON files to a temporary path and reads them back as ServiceSettings, first a
 * missing file, then a good one, then a row of faulty ones. A faulty file must raise a StartError
 * that names the problem but does not repeat the key found in the text.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/clients/ServiceSettings.h"
#include "platform/core/Errors.h"

namespace fs = std::filesystem;

namespace {

TEST(ServiceSettings, AreReadFromASmallFileAndCheckedWithoutShowingAKey) {
    const fs::path path = fs::temp_directory_path() / ("quillmere-settings-" + std::to_string(getpid()) + ".json");
    EXPECT_TRUE(ServiceSettings::Read(path.string()).adsServiceKey.empty()) << "no file, no settings";

    // The unnamed stream is closed at the end of the statement, so the text is on disk before Read
    // opens it.
    std::ofstream(path) << R"({"ads_service_key": "k-123", "ads_debugger": true,
                               "crash_endpoint": "https://reports.invalid/0f/json",
                               "ads_units": {"android": {"interstitial": "a-i", "rewarded": "a-r", "banner": "a-b"},
                                             "ios": {"rewarded": "i-r"}}})";
    const ServiceSettings settings = ServiceSettings::Read(path.string());
    EXPECT_EQ(settings.adsServiceKey, "k-123");
    EXPECT_EQ(settings.androidUnits.interstitial, "a-i");
    EXPECT_EQ(settings.androidUnits.banner, "a-b");
    EXPECT_EQ(settings.iosUnits.rewarded, "i-r");
    // A unit left out of the file stays empty and is no error.
    EXPECT_TRUE(settings.iosUnits.interstitial.empty());
    EXPECT_TRUE(settings.adsDebugger);
    EXPECT_EQ(settings.crashEndpoint, "https://reports.invalid/0f/json");

    // Each text carries secret-key-1 except the last, and each is paired with words the message
    // must contain. An empty reason is found in any message, so that case checks only the throw
    // and the hidden key. The address case holds only "http", so "https" has to come from the
    // message itself.
    const std::pair<const char*, const char*> bad[] = {
        {R"({"ads_service_key": "secret-key-1", )", "not a JSON object"},
        {R"({"ads_sevice_key": "secret-key-1"})", "ads_sevice_key"},
        {R"({"crash_endpoint": "http://reports.invalid/secret-key-1"})", "https"},
        {R"({"ads_debugger": "secret-key-1"})", ""},
        {R"({"ads_units": {"android": {"rewardd": "secret-key-1"}}})", "rewardd"},
        {R"({"ads_units": {"web": {}}})", "web"},
    };
    for (const auto& [text, reason] : bad) {
        std::ofstream(path, std::ios::trunc) << text;
        try {
            ServiceSettings::Read(path.string());
            // Reached only when Read accepts a faulty text. It records a failure without leaving
            // the loop, so the other cases still run.
            ADD_FAILURE() << "read " << text;
        } catch (const StartError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(reason), std::string::npos) << message;
            EXPECT_EQ(message.find("secret-key-1"), std::string::npos) << message;
        }
    }
    fs::remove(path);
}

}  // namespace
