// The game started on saves that no healthy run leaves behind: keys missing, of the wrong type, negative or huge,
// dates that cannot be read, a file cut off or full of garbage; and played on through a full disk and a device clock
// that jumps either way. None of it may crash, hang or report a fault, and the colony must play on.
#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frame/LoadNextLocation.h"
#include "platform/core/Errors.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Prefs.h"
#include "platform/timing/DateTime.h"
#include "support/WholeGame.h"

namespace fs = std::filesystem;

namespace {

using namespace whole_game;

constexpr float kPlayBefore = 120;  // seconds of autoplay that make the save the cases spoil
constexpr float kPlayAfter = 60;    // seconds of autoplay on the spoiled save

/// A key's value changed into something a healthy game never stores.
using Spoil = std::function<PrefValue(const PrefValue&)>;

struct SpoiledSave {
    const char* name;
    Spoil spoil;
    /// Keep only every other key, from the first or the second.
    int dropEveryOther = -1;
};

template <class Int, class Float, class Text>
Spoil ByType(Int onInt, Float onFloat, Text onText) {
    return [=](const PrefValue& value) -> PrefValue {
        if (const int* number = std::get_if<int>(&value)) return onInt(*number);
        if (const float* real = std::get_if<float>(&value)) return onFloat(*real);
        return onText(std::get<std::string>(value));
    };
}

const Spoil kAsItWas = [](const PrefValue& value) { return value; };

const SpoiledSave kSpoiledSaves[] = {
    {"HalfTheKeysMissing", kAsItWas, 0},
    {"TheOtherHalfMissing", kAsItWas, 1},
    {"WrongTypes", ByType([](int n) -> PrefValue { return std::to_string(n) + "x"; },
                          [](float) -> PrefValue { return 7; }, [](const std::string&) -> PrefValue { return 2.5f; })},
    {"Negative", ByType([](int) -> PrefValue { return -1000000; }, [](float) -> PrefValue { return -1e9f; },
                        [](const std::string&) -> PrefValue { return std::string("-1"); })},
    // A billion of anything is far past what play reaches, and leaves room to count on.
    {"Huge", ByType([](int) -> PrefValue { return 1000000000; }, [](float) -> PrefValue { return 3e38f; },
                    [](const std::string&) -> PrefValue { return std::string(100000, '9'); })},
    {"Extremes", ByType([](int) -> PrefValue { return INT_MIN; },
                        [](float) -> PrefValue { return std::numeric_limits<float>::quiet_NaN(); },
                        [](const std::string&) -> PrefValue { return std::string(); })},
    {"UnreadableDates", ByType([](int n) -> PrefValue { return n; }, [](float f) -> PrefValue { return f; },
                               [](const std::string&) -> PrefValue { return std::string("2026-13-45 25:61:99"); })},
};

void Store(const std::string& key, const PrefValue& value) {
    if (const int* number = std::get_if<int>(&value)) Prefs::SetInt(key, *number);
    if (const float* real = std::get_if<float>(&value)) Prefs::SetFloat(key, *real);
    if (const std::string* text = std::get_if<std::string>(&value)) Prefs::SetString(key, *text);
}

class SpoiledSaves : public WholeGame {
protected:
    /// A colony played from its first start for a while, then quit.
    void PlayASave() {
        Playtest& game = Game(30, 11);
        game.Set(kConsentKey, 1);
        game.Set(kComicsKey, 1);
        game.Start();
        game.Autoplay(kPlayBefore);
        ASSERT_TRUE(game.Stats().errors.empty()) << testing::PrintToString(game.Stats().errors);
        game.Quit();
        this->game.reset();
    }

    /// Starts on the save as it is now, plays on by touches and checks that nothing went wrong.
    void PlaysOn(float seconds = kPlayAfter) {
        Playtest& game = Game(30, 12);
        game.Start();
        // A save that lost its consent or comic asks again, and the player answers.
        for (int second = 0; second < 60 && Scenes::CurrentIndex() <= kLoading; ++second) game.Autoplay(1);
        ASSERT_GT(Scenes::CurrentIndex(), kLoading) << "no map loaded";
        game.Autoplay(seconds);
        ExpectHealthy(game);
    }

    static void ExpectHealthy(const Playtest& game) {
        const PlaytestStats stats = game.Stats();
        EXPECT_TRUE(stats.errors.empty()) << testing::PrintToString(stats.errors);
        EXPECT_GT(stats.scene, 0) << "the game left the map";
    }

    fs::path SaveFile() const { return fs::path(Folder()) / "prefs.db"; }
};

class SpoiledKeys : public SpoiledSaves, public testing::WithParamInterface<SpoiledSave> {};

TEST_P(SpoiledKeys, TheGameStartsAndPlaysOn) {
    PlayASave();
    const SpoiledSave& spoiled = GetParam();
    Prefs::Open(Folder());
    const PrefTable played = Prefs::All();
    Prefs::DeleteAll();
    int index = 0;
    for (const auto& [key, value] : played) {
        const bool dropped = spoiled.dropEveryOther >= 0 && index++ % 2 == spoiled.dropEveryOther;
        // The map being played stays a map: which one is the game's to say, not the save's.
        if (dropped || key == LoadNextLocation::kCurrentMapKey) continue;
        Store(key, spoiled.spoil(value));
    }
    Prefs::Close();
    PlaysOn();
}

INSTANTIATE_TEST_SUITE_P(Saves, SpoiledKeys, testing::ValuesIn(kSpoiledSaves),
                         [](const testing::TestParamInfo<SpoiledSave>& save) { return save.param.name; });

TEST_F(SpoiledSaves, ACutOffFileGoesOnFromTheCopyOfTheLastGoodStart) {
    PlayASave();
    const auto size = fs::file_size(SaveFile());
    fs::resize_file(SaveFile(), size / 2);
    PlaysOn();
}

TEST_F(SpoiledSaves, AGarbageFileGoesOnFromTheCopyOfTheLastGoodStart) {
    PlayASave();
    std::string garbage(fs::file_size(SaveFile()), '\0');
    for (std::size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<char>((i * 7919u) >> 3);
    std::ofstream(SaveFile(), std::ios::binary | std::ios::trunc).write(garbage.data(), garbage.size());
    PlaysOn();
}

TEST_F(SpoiledSaves, AFullDiskLosesNothingOnceThereIsRoomAgain) {
    PlayASave();
    Playtest& game = Game(30, 13);
    game.Start();
    game.Autoplay(10);
    // Every write fails, and is tried again.
    Prefs::SetDiskFull(true);
    game.Autoplay(kPlayAfter);
    ExpectHealthy(game);
    Prefs::Save();
    ASSERT_TRUE(Prefs::HasPendingChanges());
    Prefs::SetDiskFull(false);
    game.Wait(1);
    EXPECT_FALSE(Prefs::HasPendingChanges());
    game.Quit();
    const PrefTable kept = Prefs::All();
    this->game.reset();
    Prefs::Open(Folder());
    EXPECT_EQ(Prefs::All(), kept);
    Prefs::Close();
}

TEST_F(SpoiledSaves, ADeviceClockThatJumpsEitherWayNeitherCrashesNorHangs) {
    PlayASave();
    Playtest& game = Game(30, 14);
    const DateTime now = DeviceClock::Now();
    game.Start();
    game.Autoplay(20);
    game.SetClock(now.AddSeconds(400.0 * 24 * 3600));
    game.Autoplay(30);
    game.Restart();
    game.Autoplay(20);
    game.SetClock(now.AddSeconds(-800.0 * 24 * 3600));
    game.Autoplay(30);
    game.Restart();
    game.Autoplay(20);
    game.SetClock(now);
    game.Autoplay(30);
    ExpectHealthy(game);
}

}  // namespace
