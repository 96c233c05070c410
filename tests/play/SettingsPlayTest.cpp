/*
 * Plays the settings window by taps, from the HUD to its sound switch, its reset and its links,
 * and checks what reaches the save, the device and the analytics. The fixture gives each test a
 * save folder of its own and registers the scenes, after which the test sets its keys, starts the
 * map and taps. The keys must be set before the start, and the waits let windows open or close
 * before the next tap.
 */
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "characters/CharactersContainer.h"
#include "platform/clients/Analytics.h"
#include "platform/host/Device.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Prefs.h"
#include "playtest/Playtest.h"
#include "scenes/GameScenes.h"

namespace {

/// A player on the map who opens the settings from the HUD, in a fresh save folder.
class SettingsPlay : public testing::Test {
protected:
    SettingsPlay() {
        // The process id and the test's name keep tests that run side by side out of each other's
        // saves.
        _folder = std::filesystem::temp_directory_path() /
                  ("quillmere-settings-" + std::to_string(getpid()) + "-" +
                   std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(_folder);
        _game = std::make_unique<Playtest>(Playtest::Options{.dataFolder = _folder.string()});
        GameScenes::RegisterAll();
    }
    ~SettingsPlay() override {
        // The game goes first, so that nothing still uses the folder when it is removed.
        _game.reset();
        std::filesystem::remove_all(_folder);
    }

    int Key(const std::string& key) {
        // A missing key reads as -1, which is how the reset is seen to have wiped the save. A key
        // that holds something other than an int makes std::get throw.
        const auto found = _game->Keys().find(key);
        return found == _game->Keys().end() ? -1 : std::get<int>(found->second);
    }

    std::filesystem::path _folder;
    std::unique_ptr<Playtest> _game;
};

TEST_F(SettingsPlay, ThePlayerTurnsTheSoundOffAndLaterResetsTheGameAfterBeingAsked) {
    _game->Set("TUTORIAL_DONE", 1);
    _game->Set(CharactersContainer::kIsLevelFirstSpawnKey, 1);
    _game->Start("map_1");
    _game->Wait(1);

    _game->Tap("hud/settings");
    _game->Wait(1);
    _game->Tap("settings/sound");
    EXPECT_EQ(Key("is_sound_on"), 0);
    _game->Tap("settings/close");
    _game->Wait(1);
    // Tapping a thing that is not on the screen throws, so the exception is the proof that the
    // window has gone.
    EXPECT_THROW(_game->Tap("settings/sound"), std::exception) << "the window is closed";

    _game->Tap("hud/settings");
    _game->Wait(1);
    _game->Tap("settings/reset");
    _game->Wait(1);
    EXPECT_EQ(Key("TUTORIAL_DONE"), 1) << "nothing is lost before the answer";
    _game->Tap("confirm reset/yes");
    _game->Wait(0.5f);
    EXPECT_EQ(Key("TUTORIAL_DONE"), -1);
    EXPECT_EQ(Scenes::CurrentIndex(), 0) << "back to the loading scene";
}

TEST_F(SettingsPlay, TheLinksUnderTheSettingsOpenTheirHttpsAddressesAndAreReported) {
    std::vector<std::string> opened;
    // The opener only records the addresses, so no browser starts. It captures a local list by
    // reference and is therefore replaced before the test ends.
    Device::SetUrlOpener([&opened](const std::string& url) { opened.push_back(url); });
    _game->Set("TUTORIAL_DONE", 1);
    _game->Set(CharactersContainer::kIsLevelFirstSpawnKey, 1);
    _game->Start("map_1");
    _game->Wait(1);
    _game->Events();
    _game->Tap("hud/settings");
    _game->Wait(1);
    _game->Tap("settings/link_privacy");
    _game->Tap("settings/link_community");
    Device::SetUrlOpener({});
    ASSERT_EQ(opened.size(), 2u);
    for (const std::string& url : opened) EXPECT_EQ(url.rfind("https://", 0), 0u) << url;
    std::vector<std::string> reported;
    for (const AnalyticsEvent& event : _game->Events()) {
        if (event.name == "went_through_link") reported.push_back(std::get<std::string>(event.params.at("link_name")));
    }
    EXPECT_EQ(reported, (std::vector<std::string>{"privacy", "community"}));
}

}  // namespace
