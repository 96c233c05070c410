// The game killed at random moments of play, as a phone ends an app, and started again on the same save: every start
// must load and play on, and nothing that was stored as finished, reached or bought may be gone.
// The short form kills a few times on each map; QUILLMERE_LONG=1 kills 100 times on each.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "characters/CharacterStats.h"
#include "combat/GolemManager.h"
#include "economy/BuffBlock.h"
#include "economy/BuildingBase.h"
#include "economy/CraftManager.h"
#include "events/CageModel.h"
#include "events/GameEventsByTimerModel.h"
#include "events/PetViewShop.h"
#include "frame/ComicsAnimation.h"
#include "frame/DayNightModel.h"
#include "frame/FadingManager.h"
#include "frame/LoadNextLocation.h"
#include "frame/UserConsentManager.h"
#include "platform/storage/Prefs.h"
#include "play/PlaytestProcess.h"
#include "services/AllAds.h"
#include "services/HumanShop.h"

namespace fs = std::filesystem;

namespace {

using whole_game::PlaytestProcess;

// What only grows while a location is played: finished crafts, levels, characters, purchases and the tutorial.
const std::vector<std::string> kGrowing{CraftManager::kCraftLevelKeyPrefix,
                                        FadingManager::kLevelKey,
                                        DayNightModel::kDaysCounterKey,
                                        CharacterStats::kCharactersCountKey,
                                        BuildingBase::kCraftsDoneAmountKey,
                                        BuffBlock::kLevelKeyPrefix,
                                        HumanShop::HumanShopPref,
                                        std::string(PetViewShop::PetShopPref),
                                        std::string(CageModel::kOpenedPrefix),
                                        GolemManager::IS_GOLEM_ENABLE,
                                        EventsAccessable::CharacterSavedId,
                                        AllAds::kAdsWatchedKey,
                                        "CURRENT_ID_TUTOR",
                                        "TUTORIAL_DONE",
                                        "ACHIVE_CURRENT_LVL_"};

bool Grows(const std::string& key) {
    for (const std::string& prefix : kGrowing) {
        if (key.starts_with(prefix)) return true;
    }
    return false;
}

/// What the save's file holds, read as the next start reads it.
PrefTable StoredIn(const fs::path& folder) {
    Prefs::Open(folder.string());
    PrefTable stored = Prefs::All();
    Prefs::Close();
    return stored;
}

/// The growing keys of `stored` that the game, once started on it, holds less of or not at all.
std::vector<std::string> Lost(const PrefTable& stored, const nlohmann::json& started) {
    std::vector<std::string> lost;
    for (const auto& [key, value] : stored) {
        const int* before = std::get_if<int>(&value);
        if (!before || !Grows(key)) continue;
        if (!started.contains(key) || !started[key].is_number_integer() || started[key].get<int>() < *before) {
            lost.push_back(key + " was " + std::to_string(*before) + ", is " +
                           (started.contains(key) ? started[key].dump() : std::string("gone")));
        }
    }
    return lost;
}

bool DamagedFileIn(const fs::path& folder) {
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().find(".damaged-") != std::string::npos) return true;
    }
    return false;
}

/// Waits until a map has loaded and played a moment; the stats then.
nlohmann::json LetTheMapLoad(PlaytestProcess& game) {
    for (int second = 0; second < 60; ++second) {
        const nlohmann::json stats = game.Ask(R"(["stats"])");
        if (stats["scene"].get<int>() > 0) {
            game.Ask(R"(["wait",2])");
            return game.Ask(R"(["stats"])");
        }
        game.Ask(R"(["wait",1])");
    }
    return game.Ask(R"(["stats"])");
}

int KillsOnEachMap() {
    const char* longForm = std::getenv("QUILLMERE_LONG");
    return longForm && std::string(longForm) == "1" ? 100 : 3;
}

class Kills : public testing::TestWithParam<int> {
protected:
    Kills() {
        _folder = fs::temp_directory_path() /
                  ("quillmere-kills-" + std::to_string(getpid()) + "-" + std::to_string(GetParam()));
        fs::remove_all(_folder);
        fs::create_directories(_folder);
    }
    ~Kills() override { fs::remove_all(_folder); }

    fs::path _folder;
};

TEST_P(Kills, EveryStartAfterAKillLoadsAndPlaysOnWithNothingStoredLost) {
    const int map = GetParam();
    std::mt19937 random(20261229u + static_cast<unsigned>(map));
    // Kills fall early in a frame's writes and late, during a location change and the tutorial alike.
    std::uniform_int_distribution<int> playMilliseconds(30, 2500);
    PrefTable stored;
    int firstProgress = -1;
    bool headway = false;
    const int kills = KillsOnEachMap();
    for (int kill = 0; kill <= kills; ++kill) {
        SCOPED_TRACE("start after kill " + std::to_string(kill) + " on map " + std::to_string(map));
        PlaytestProcess game(_folder.string(), random());
        if (kill == 0) {
            game.Ask(nlohmann::json{"set", UserConsentManager::ConsentKey, 1}.dump());
            game.Ask(nlohmann::json{"set", ComicsAnimation::kComicsForMap1, 1}.dump());
            game.Ask(nlohmann::json{"set", LoadNextLocation::kCurrentMapKey, map}.dump());
        }
        game.Ask(R"(["start"])");
        const nlohmann::json stats = LetTheMapLoad(game);
        ASSERT_GT(stats["scene"].get<int>(), 0) << "no map loaded";
        ASSERT_TRUE(stats["errors"].empty()) << stats["errors"].dump();
        const nlohmann::json keys = game.Ask(R"(["keys"])");
        const std::vector<std::string> lost = Lost(stored, keys);
        ASSERT_TRUE(lost.empty()) << testing::PrintToString(lost);
        // Crafts and levels, or a new location, show that the kills fell on a colony at work.
        const int progress =
            keys.value(BuildingBase::kCraftsDoneAmountKey, 0) + keys.value(FadingManager::kLevelKey, 1);
        if (firstProgress < 0) firstProgress = progress;
        headway = headway || progress > firstProgress || keys.value(LoadNextLocation::kCurrentMapKey, map) != map;
        if (kill == kills) {
            game.Ask(R"(["autoplay",30])");
            EXPECT_TRUE(game.Ask(R"(["stats"])")["errors"].empty());
            EXPECT_TRUE(headway) << "the colony made no headway between the kills, so they showed little";
            break;
        }
        // Some play for certain, whatever the speed of the machine, then a kill at a random moment of more.
        game.Ask(R"(["autoplay",30])");
        game.Send(R"(["autoplay",86400])");
        std::this_thread::sleep_for(std::chrono::milliseconds(playMilliseconds(random)));
        game.Kill();
        ASSERT_FALSE(DamagedFileIn(_folder)) << "a kill damaged the save";
        stored = StoredIn(_folder);
    }
}

INSTANTIATE_TEST_SUITE_P(OnBothMaps, Kills, testing::Values(1, 2),
                         [](const testing::TestParamInfo<int>& map) { return "Map" + std::to_string(map.param); });

}  // namespace
