// Whole-game stories of the rescues, the chests and the daily plane, played by touches on the clock of the game.
// Pictures of each go to the folder in QUILLMERE_PICTURES when it is set. QUILLMERE_LONG=1 sweeps more seeds.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "characters/Character.h"
#include "characters/CharacterStats.h"
#include "characters/CharactersContainer.h"
#include "economy/CraftEffect.h"
#include "economy/Wallet.h"
#include "events/GameEventsByTimerModel.h"
#include "events/SavingCharacterHandler.h"
#include "events/SavingCharactersContainer.h"
#include "frame/CameraController.h"
#include "frame/CanvasUIScreens.h"
#include "frame/DayNightModel.h"
#include "frame/FadingManager.h"
#include "frame/InstanceCollection.h"
#include "platform/core/Format.h"
#include "platform/scene/Scenes.h"
#include "services/TutorList.h"
#include "support/WholeGame.h"

namespace {

using namespace whole_game;

// Seconds of the day: the event falls at 360 of a 600-second day; a saved time past the announce second still
// announces it, so the story begins half a minute before.
constexpr int kBeforeTheEvent = 330;
// Four seconds are left of the 600-second day, so the plane story reaches the night's end almost
// at once instead of playing a whole day.
constexpr int kEndOfTheDay = 596;

// The stories expect 1 under this key after a won rescue and -1 after a lost one, where nothing
// has written it.
std::string Saved(int slot) { return SavingCharacterHandler::kCharacterSavedKeyPrefix + std::to_string(slot); }
// Holds 1 while the slot is up for rescue. A win is expected to turn it to 0, and a loss to leave
// it at 1 so the captive can be tried for again.
std::string Open(int slot) { return Format(CraftEffect::kCanSaveCharacterKey, slot); }

// Prison and Rescuing go through the registry on every call and keep no reference, so they stay
// usable after a restart has built the scene again.
class RescuePlay : public WholeGame {
protected:
    /// The island after the tutorial, on its second day, with `openSlot` open for rescue and the earlier captives
    /// freed.
    Playtest& Island(int openSlot, std::uint64_t seed = 3, int band = 3) {
        // Only the save is written here. The caller may still add keys, such as the health or the
        // level, and must then call Start itself.
        Playtest& game = ReturningPlayer(20, seed);
        game.Set(TutorList::kTutorialDoneKey, 1);
        game.Set(DayNightModel::kDaysCounterKey, 2);
        game.Set(DayNightModel::kCurrentTimeKey, kBeforeTheEvent);
        game.Set(CharacterStats::kCharactersCountKey, band);
        // With openSlot 2 this marks slots 0 and 1 as freed and leaves slot 2 as the captive to
        // rescue; with openSlot 0 nothing is marked.
        for (int slot = 0; slot < openSlot; ++slot) game.Set(Saved(slot), 1);
        game.Set(Open(openSlot), 1);
        return game;
    }

    /// A picture for the eye, when a folder is named for them.
    void Picture(Playtest& game, const std::string& name) {
        // The variable is tested for presence alone, so a set but empty value still goes on to
        // Shot.
        const char* folder = std::getenv("QUILLMERE_PICTURES");
        if (!folder) return;
        game.Shot(name);
    }

    // The slot indexes the container unchecked, so it must be a prison the loaded map has, and the
    // scene must be up before the call.
    static SavingCharacterHandler& Prison(int slot) {
        return *InstanceCollection::Instance->SavingCharactersContainer()->SavingCharacterHandlers()[slot];
    }
    static bool Rescuing() { return InstanceCollection::Instance->SavingCharactersContainer()->IsRescueRunning(); }

    /// The clock runs, and the screen and the camera are the player's again.
    static void ExpectTheScreenAndTheClockBack(Playtest& game) {
        InstanceCollection& registry = *InstanceCollection::Instance;
        // The camera gets up to ten seconds to return to Normal, and the checks of the screen
        // below run after that wait instead of in the middle of its move.
        EXPECT_TRUE(game.WaitUntil([&] { return registry.CameraController()->State() == CameraState::Normal; }, 10));
        EXPECT_EQ(registry.CanvasUIScreens()->GetCanvasMode(), CanvasMode::NormalMode);
        EXPECT_TRUE(Shows(game, "hud/craft"));
        EXPECT_FALSE(registry.GameEvents()->AnEventRuns());
        // The saved second has to grow within three seconds of play, which a clock left stopped by
        // the event would fail.
        const int before = SavedInt(game, DayNightModel::kCurrentTimeKey);
        game.Wait(3);
        EXPECT_GT(SavedInt(game, DayNightModel::kCurrentTimeKey), before) << "the clock ticks on";
    }
};

TEST_F(RescuePlay, TheClocksRescueFreesTheFirstCaptiveWhoStaysFreeAfterARestart) {
    Playtest& game = Island(0);
    game.Start();
    ASSERT_TRUE(WaitForScene(game, kFirstMap));
    // The day starts at second 330 and the event falls at 360, so a wait of 60 seconds leaves
    // about half of it to spare.
    ASSERT_TRUE(game.WaitUntil(Rescuing, 60)) << "the day's event is the rescue";
    EXPECT_FALSE(Shows(game, "hud/craft")) << "the rescue takes the screen";
    game.Wait(4);
    Picture(game, "rescue_running.png");
    ASSERT_TRUE(game.WaitUntil([] { return Prison(0).IsCollected(); }, 240));
    game.Wait(1);
    Picture(game, "rescue_won.png");
    // A win has to change both keys together: the captive is marked free, and its slot is closed
    // so that it is not offered again.
    EXPECT_EQ(SavedInt(game, Saved(0)), 1);
    EXPECT_EQ(SavedInt(game, Open(0)), 0);
    ExpectTheScreenAndTheClockBack(game);

    game.Restart();
    ASSERT_TRUE(WaitForScene(game, kFirstMap));
    game.Wait(3);
    // Prison is asked again here because the restart has loaded a new scene with its own handlers.
    const Character& captive = *Prison(0)._character;
    EXPECT_NE(captive.State, CharacterState::Imprisoned) << "free for good";
    // People are numbered from 0, so a band of three ends at person_2 and the freed captive comes
    // next as person_3.
    EXPECT_TRUE(Shows(game, "world/person_3")) << "it works by the camp";
    EXPECT_TRUE(game.Stats().errors.empty());
}

TEST_F(RescuePlay, ALostRescueLeavesTheCaptiveInItsPenAndGivesTheScreenBack) {
    // A band of one, with the saved health set to 3 below, is weak enough for the guards to win.
    Playtest& game = Island(2, 5, 1);
    game.Set(CharacterStats::kHealthKey, 3);
    game.Start();
    ASSERT_TRUE(WaitForScene(game, kFirstMap));
    ASSERT_TRUE(game.WaitUntil(Rescuing, 60));
    // This wait means something only after the one above has seen the rescue begin; before that,
    // Rescuing is false as well and it would pass at once.
    ASSERT_TRUE(game.WaitUntil([] { return !Rescuing(); }, 240)) << "the guards beat the band";
    Picture(game, "rescue_lost.png");
    EXPECT_FALSE(Prison(2).IsCollected());
    // Island marks slots 0 and 1 only, so -1 here shows that the loss wrote nothing for slot 2.
    EXPECT_EQ(SavedInt(game, Saved(2)), -1);
    EXPECT_EQ(SavedInt(game, Open(2)), 1);
    ExpectTheScreenAndTheClockBack(game);
    EXPECT_TRUE(game.Stats().errors.empty());
}

TEST_F(RescuePlay, EachKeyChestOpensForItsKeysWithATap) {
    Playtest& game = ReturningPlayer(20);
    game.Set(TutorList::kTutorialDoneKey, 1);
    // Six keys pay for the three chests exactly: 6 - 1 = 5, 5 - 2 = 3, 3 - 3 = 0.
    game.Set(Wallet::kKeysKey, 6);
    game.Start();
    ASSERT_TRUE(WaitForScene(game, kFirstMap));
    game.Wait(2);
    // The result is dropped on purpose: events reported up to now are taken away, so the count at
    // the end covers the chests alone.
    game.Events();
    int keys = 6;
    for (const auto& [chest, cost] : std::vector<std::pair<std::string, int>>{
             {"world/chest_wood", 1}, {"world/chest_silver", 2}, {"world/chest_gold", 3}}) {
        SCOPED_TRACE(chest);
        game.Tap(chest);
        keys -= cost;
        EXPECT_EQ(SavedInt(game, Wallet::kKeysKey), keys);
        game.Wait(0.6f);
        // Cutting the six characters of "world/" turns "world/chest_wood" into
        // "chest_wood_open.png", a plain file name with no folder in it.
        Picture(game, chest.substr(6) + "_open.png");
        // The gems it throws are picked up with taps.
        for (int taps = 0; taps < 12 && WaitToSee(game, "world/gem", 2); ++taps) game.Tap("world/gem");
    }
    int opened = 0;
    // The comparison adds 1 for a matching event and 0 for another, so one report per chest gives
    // 3.
    for (const AnalyticsEvent& event : game.Events()) opened += event.name == "chest_for_keys";
    EXPECT_EQ(opened, 3);
    EXPECT_GT(SavedInt(game, Wallet::kGemsKey), 0);
    EXPECT_TRUE(game.Stats().errors.empty());
}

TEST_F(RescuePlay, ThePlaneDropsTheDailyChestBeforeDawnAndATapOpensIt) {
    Playtest& game = ReturningPlayer(20);
    game.Set(TutorList::kTutorialDoneKey, 1);
    game.Set(DayNightModel::kCurrentTimeKey, kEndOfTheDay);
    game.Start();
    ASSERT_TRUE(WaitForScene(game, kFirstMap));
    ASSERT_TRUE(WaitToSee(game, "world/chest_daily", 90)) << "the plane comes near the night's end";
    Picture(game, "daily_chest_falling.png");
    game.Wait(2);
    Picture(game, "daily_chest_landed.png");
    game.Events();
    game.Tap("world/chest_daily");
    game.Wait(0.5f);
    Picture(game, "daily_chest_open.png");
    // The gems as a player picks them up, reading the first finds' advice when it comes.
    for (int look = 0; look < 40; ++look) {
        // Advice is read before the look for gems, since it can come up over the world in the
        // middle of the picking.
        ReadAnyAdvice(game);
        if (Shows(game, "world/gem")) {
            game.Tap("world/gem");
        } else if (look > 12) {
            // The first 13 looks, about three seconds, go on even with no gem in sight, because
            // the gems need time to fly out. After that the first empty look ends the loop, and 40
            // looks are the limit.
            break;
        }
        game.Wait(0.25f);
    }
    game.Wait(6);
    int reports = 0;
    for (const AnalyticsEvent& event : game.Events()) reports += event.name == "chest_daily";
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(SavedInt(game, "HintShowDailyChest"), 1);
    EXPECT_GT(SavedInt(game, Wallet::kGemsKey), 0);
    EXPECT_FALSE(Shows(game, "world/chest_daily")) << "gone once opened";
    EXPECT_TRUE(game.Stats().errors.empty());
}

/// Seeds and the prison, band and level they choose; more of them in the long form.
std::vector<std::uint64_t> Seeds() {
    const char* longForm = std::getenv("QUILLMERE_LONG");
    // Nothing but the exact text "1" selects the 30 seeds; an unset variable or another value
    // gives 6.
    const int count = longForm && std::string_view(longForm) == "1" ? 30 : 6;
    std::vector<std::uint64_t> seeds;
    // The short form gives 13, 24, 35, 46, 57 and 68. Their remainders by 3 are 1, 0, 2, 1, 0, 2
    // and by 4 are 1, 0, 3, 2, 1, 0, so even six seeds visit all three prisons and all four band
    // sizes.
    for (int i = 1; i <= count; ++i) seeds.push_back(static_cast<std::uint64_t>(11 * i + 2));
    return seeds;
}

TEST_F(RescuePlay, EveryRescueOverManySeedsWithEnemiesAboutEndsAndGivesTheScreenAndTheClockBack) {
    for (std::uint64_t seed : Seeds()) {
        const int slot = static_cast<int>(seed % 3);
        const int band = 1 + static_cast<int>(seed % 4);
        const int level = 1 + static_cast<int>(seed % 10);
        SCOPED_TRACE("seed " + std::to_string(seed) + ", prison " + std::to_string(slot) + ", band " +
                     std::to_string(band) + ", level " + std::to_string(level));
        Playtest& game = Island(slot, seed, band);
        game.Set(FadingManager::kLevelKey, level);
        game.Start();
        ASSERT_TRUE(WaitForScene(game, kFirstMap));
        ASSERT_TRUE(game.WaitUntil(Rescuing, 60));
        // An EXPECT and not an ASSERT, so a rescue that overruns still has its screen and clock
        // checked and its save cleared.
        EXPECT_TRUE(game.WaitUntil([] { return !Rescuing(); }, 300)) << "the rescue ends, won or lost";
        ExpectTheScreenAndTheClockBack(game);
        EXPECT_TRUE(game.Stats().errors.empty());
        // Without this the next seed would start on the keys of this one, with another prison
        // still open or already freed.
        ForgetTheSave();
        // A fatal failure inside a called helper returns from that helper alone, so the loop has
        // to ask for it and stop.
        if (HasFatalFailure()) return;
    }
}

}  // namespace
