// Whole-game stories: the game launched as a player launches it, played by touches through the playtest driver.
#include <algorithm>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "characters/CharactersContainer.h"
#include "frame/ClearPrefs.h"
#include "frame/ComicsAnimation.h"
#include "frame/DayNightIndicator.h"
#include "frame/DayNightModel.h"
#include "frame/FadingManager.h"
#include "frame/FadingObject.h"
#include "frame/InstanceCollection.h"
#include "frame/LoadNextLocation.h"
#include "frame/OpenCloseSelf.h"
#include "frame/SoundButtons.h"
#include "frame/UserConsentManager.h"
#include "platform/host/Device.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "playtest/Playtest.h"
#include "scenes/GameScenes.h"
#include "scenes/Interface.h"
#include "services/TutorList.h"
#include "support/WholeGame.h"

namespace {

using namespace whole_game;

// Plays the game from its launch and compares what the player sees with the running map and with
// the save. A test writes its keys before Start, waits for the scene, and then reads the map
// through Clock, Territory and MainZone. These go through Map to the current registry on each
// call, so they follow a restart or a change of location, and Map throws if no map is running.
// Restarts within a test show what was really stored, since the new run has just the save to go
// by.
const InstanceCollection& Map() {
    const InstanceCollection* registry = InstanceCollection::Instance;
    if (!registry) throw std::runtime_error("no map is running");
    return *registry;
}
// Call it afresh after a restart or a location change instead of keeping the reference, which
// belongs to the map that was running then.
DayNightModel& Clock() { return *Map()._dayNightModel; }
FadingManager& Territory() { return *Map()._fadingManager; }
// Its Distance is the size the tests measure: above 2 by day, 0 once night has closed it.
const FadingObject& MainZone() { return *Territory().FadingObjectOf(); }

/// What the heads-up display reads: the day number and the territory's level.
std::string DayText() {
    const DayNightIndicator* indicator = Clock().indicator;
    // A missing indicator or text gives a placeholder, so the comparison fails with a readable
    // message instead of a crash on a null pointer.
    const Text* text = indicator ? static_cast<const Text*>(indicator->dayNum) : nullptr;
    return text ? text->Value() : "(no day text)";
}
std::string LevelText() {
    const Text* text = Territory().levelText;
    return text ? text->Value() : "(no level text)";
}

TEST_F(WholeGame, AFirstStartAsksForConsentThenShowsTheComicThenTheMapWithItsHud) {
    Playtest& first = Game();
    first.Start();
    ASSERT_TRUE(WaitToSee(first, "consent/accept"));
    EXPECT_FALSE(Shows(first, "comics/next")) << "no comic before the consent";
    // Absent before the tap and 1 right after it, which shows that accepting is what writes the
    // key.
    EXPECT_FALSE(Has(first, kConsentKey));

    first.Tap("consent/accept");
    EXPECT_EQ(SavedInt(first, kConsentKey), 1);
    ASSERT_TRUE(WaitToSee(first, "comics/next"));
    EXPECT_FALSE(Shows(first, "consent/accept"));

    EXPECT_GE(PageThroughTheComic(first), 4);
    EXPECT_EQ(ComicSteps(first), (std::vector<std::string>{"0", "1", "2", "3", "4"})) << "each page once, in order";
    ASSERT_TRUE(WaitForScene(first, kFirstMap));
    // Written by the time the map stands, so a later start can pass over the comic.
    EXPECT_EQ(SavedInt(first, kComicsKey), 1);
    // Lets the display fill in its texts before they are read.
    first.Wait(1);
    EXPECT_EQ(DayText(), "Day 1");
    EXPECT_EQ(LevelText(), "Safe area: 1");
    EXPECT_FALSE(Shows(first, "hud/skip_night")) << "it is day";
    EXPECT_TRUE(first.Stats().errors.empty());
}

TEST_F(WholeGame, ALaterStartGoesStraightToTheMap) {
    Playtest& later = ReturningPlayer();
    later.Start();
    ASSERT_TRUE(WaitForScene(later, kFirstMap, 5));
    EXPECT_TRUE(ComicSteps(later).empty()) << "no page of the comic";

    // The player drags the island away; the home button brings the camera back and goes.
    later.Wait(3);
    EXPECT_FALSE(Shows(later, "hud/home")) << "the camera is at home";
    later.Drag({270, 700}, {120, 300}, 0.4f);
    ASSERT_TRUE(WaitToSee(later, "hud/home", 2));
    later.Tap("hud/home");
    // Here the wait has to run out: the button must not be seen within three seconds of the tap.
    EXPECT_FALSE(WaitToSee(later, "hud/home", 3)) << "back home";

    // Nor after a restart: the consent is asked again only when its key is gone.
    later.Restart();
    EXPECT_FALSE(Shows(later, "consent/accept"));
    ASSERT_TRUE(WaitForScene(later, kFirstMap, 5));
    EXPECT_TRUE(later.Stats().errors.empty());
}

TEST_F(WholeGame, ASpanishDeviceReadsTheMapInSpanish) {
    // Built by hand because the language is an option of the driver itself; the consent and comic
    // keys are therefore set by hand as well, to get straight to the map.
    game = std::make_unique<Playtest>(Playtest::Options{.dataFolder = Folder(), .language = "es"});
    game->Set(kConsentKey, 1);
    game->Set(kComicsKey, 1);
    game->Start();
    ASSERT_TRUE(WaitForScene(*game, kFirstMap, 5));
    game->Wait(1);
    EXPECT_EQ(DayText(), "Día 1");
    EXPECT_EQ(LevelText(), "Zona segura: 1");
}

TEST_F(WholeGame, ALaterStartLandsOnTheSavedMapAndOnTheFirstWhenTheSavedOneIsNoMap) {
    struct Case {
        int saved;  // -1: none saved
        int map;
    };
    // Two of the saved numbers, 7 and 0, are not maps and must lead to the first one, just as no
    // saved number does.
    for (const Case& start :
         {Case{-1, kFirstMap}, Case{kSecondMap, kSecondMap}, Case{7, kFirstMap}, Case{0, kFirstMap}}) {
        SCOPED_TRACE(start.saved);
        Playtest& later = ReturningPlayer();
        // The guard keeps -1 out of the save, so the first case tests an absent key and not a
        // stored -1.
        if (start.saved >= 0) later.Set(LoadNextLocation::kCurrentMapKey, start.saved);
        later.Start();
        EXPECT_TRUE(WaitForScene(later, start.map, 5)) << "in scene " << Scenes::CurrentIndex();
        EXPECT_TRUE(later.Stats().errors.empty());
        // The cases share one folder; a map saved by one would otherwise still be there for the
        // next.
        ForgetTheSave();
    }
}

TEST_F(WholeGame, ASavedLevelBelowOneIsReadAsTheFirst) {
    Playtest& player = ReturningPlayer();
    player.Set(FadingManager::kLevelKey, -3);
    player.Start();
    ASSERT_TRUE(WaitForScene(player, kFirstMap, 5));
    player.Wait(1);
    EXPECT_EQ(Territory().CurrentLevel(), 1);
    // Progress counts on from the corrected level, so two crafts lead from 1 to 2 and not from -3
    // upwards.
    for (int craft = 0; craft < 2; ++craft) Territory().AddProgress(1);
    EXPECT_EQ(Territory().CurrentLevel(), 2) << "level 1's two crafts";
    EXPECT_TRUE(player.Stats().errors.empty());
}

TEST_F(WholeGame, OnceTheTutorialIsDoneDaysAndNightsPassAndTheZoneCollapsesAndReturns) {
    Playtest& player = ReturningPlayer(10);
    player.Set(TutorList::kTutorialDoneKey, 1);
    player.Start();
    ASSERT_TRUE(WaitForScene(player, kFirstMap, 5));
    player.Wait(3);  // the zone opens once the map stands
    // Kept as the yardstick for the zone's return after the night and a restart.
    const float daySize = MainZone().Distance();
    // Without an open zone to begin with, the collapse to 0 and the return to the same size would
    // hold even if nothing ever moved.
    ASSERT_GT(daySize, 2);

    // The lambda asks Clock() at each check, and the 700 seconds leave room for a full day.
    ASSERT_TRUE(player.WaitUntil([] { return Clock().Phase() == CurrentTypeOfTime::Night; }, 700));
    EXPECT_TRUE(WaitToSee(player, "hud/skip_night", 2));
    player.Wait(5);
    EXPECT_EQ(MainZone().Distance(), 0) << "the zone collapses at nightfall";
    // The number belongs to the day and the night after it: it is still 1 at night and rises to 2
    // at dawn.
    EXPECT_EQ(Clock().DaysCounter(), 1);

    // The player skips the night: dawn comes and the day number rises.
    player.Tap("hud/skip_night");
    ASSERT_TRUE(player.WaitUntil([] { return Clock().Phase() == CurrentTypeOfTime::Day; }, 30));
    EXPECT_EQ(Clock().DaysCounter(), 2);
    EXPECT_EQ(SavedInt(player, DayNightModel::kDaysCounterKey), 2);
    EXPECT_EQ(DayText(), "Day 2");

    // A quit at once after dawn keeps the new day, from its start; and the zone returns.
    player.Restart();
    ASSERT_TRUE(WaitForScene(player, kFirstMap, 5));
    player.Wait(5);
    EXPECT_EQ(Clock().Phase(), CurrentTypeOfTime::Day);
    EXPECT_EQ(Clock().DaysCounter(), 2);
    // Five seconds were waited since the map loaded, so a timer started at dawn's beginning stands
    // a little above 5, under the limit of 10.
    EXPECT_LT(Clock().LocalTimer(), 10) << "from the new day's start";
    EXPECT_FLOAT_EQ(MainZone().Distance(), daySize);
    EXPECT_FALSE(Shows(player, "hud/skip_night"));

    // The next night brings the skip button back. A quit in the night plays that night again; then it is waited out.
    ASSERT_TRUE(player.WaitUntil([] { return Clock().Phase() == CurrentTypeOfTime::Night; }, 700));
    EXPECT_TRUE(WaitToSee(player, "hud/skip_night", 2));
    // Puts a clear stretch of the night behind the player, so that a night begun again can be told
    // from one carried on.
    player.Wait(20);
    player.Restart();
    ASSERT_TRUE(WaitForScene(player, kFirstMap, 5));
    // The short limit matters: night must be there almost as soon as the map is, not after another
    // day.
    ASSERT_TRUE(player.WaitUntil([] { return Clock().Phase() == CurrentTypeOfTime::Night; }, 2));
    EXPECT_TRUE(WaitToSee(player, "hud/skip_night", 2));
    EXPECT_EQ(Clock().DaysCounter(), 2);
    // With the 20 seconds before the quit, a night carried on would be about 70 seconds old here,
    // while one begun again is about 50. It must still be dark, and the next wait then sees it end
    // by itself.
    player.Wait(50);
    EXPECT_EQ(Clock().Phase(), CurrentTypeOfTime::Night) << "the whole night again";
    ASSERT_TRUE(player.WaitUntil([] { return Clock().Phase() == CurrentTypeOfTime::Day; }, 70));
    // Raised once, from 2 to 3, although the night was entered twice: the count goes up at dawn
    // and not at nightfall or on loading.
    EXPECT_EQ(Clock().DaysCounter(), 3);
    EXPECT_TRUE(player.Stats().errors.empty());
}

TEST_F(WholeGame, AFullResetForgetsEverythingAndAsksForConsentAgain) {
    Playtest& player = ReturningPlayer();
    player.Set(TutorList::kTutorialDoneKey, 1);
    // A number other than 1, so that the fresh count at the end can't be mistaken for the old one.
    player.Set(DayNightModel::kDaysCounterKey, 7);
    player.Start();
    ASSERT_TRUE(WaitForScene(player, kFirstMap, 5));

    player.Tap("hud/settings");
    player.Wait(1);
    player.Tap("settings/reset");
    player.Wait(1);
    EXPECT_EQ(Clock().DaysCounter(), 7) << "nothing is lost before the answer";
    player.Tap("confirm reset/yes");
    // The reset leads back to the loading scene in the same run, which is where the consent is
    // asked for.
    ASSERT_TRUE(WaitForScene(player, kLoading, 2));
    ASSERT_TRUE(WaitToSee(player, "consent/accept")) << "asked again within the same run";
    // Has is used instead of reading a value: the keys must be gone, not merely set back to a
    // default.
    EXPECT_FALSE(Has(player, kConsentKey));
    EXPECT_FALSE(Has(player, DayNightModel::kDaysCounterKey));

    player.Tap("consent/accept");
    EXPECT_GE(PageThroughTheComic(player), 4) << "the comic is shown again";
    ASSERT_TRUE(WaitForScene(player, kFirstMap));
    EXPECT_EQ(Clock().DaysCounter(), 1);
}

TEST_F(WholeGame, ALevelUpIsSavedAtOnceAndTheZoneGrowsOnce) {
    Playtest& player = ReturningPlayer();
    player.Start();
    ASSERT_TRUE(WaitForScene(player, kFirstMap, 5));
    player.Wait(3);
    // The zone's size at level 1, measured after the opening has finished; both checks below build
    // on it.
    const float before = MainZone().Distance();

    Territory().AddProgress(1);
    EXPECT_EQ(Territory().CurrentLevel(), 1) << "level 1 takes two crafts";
    Territory().AddProgress(1);
    EXPECT_EQ(Territory().CurrentLevel(), 2);
    // No game time passes between the craft and this read, so the level must be written within
    // AddProgress itself.
    EXPECT_EQ(SavedInt(player, FadingManager::kLevelKey), 2) << "saved at once, not after the pause";
    player.Wait(0.1f);
    EXPECT_EQ(LevelText(), "Safe area: 2");

    // A quit within the pause keeps the level and the grown size.
    player.Wait(0.5f);
    // About 0.6 seconds after the level rose, while the pause before the zone grows is still
    // running. What the next run shows must come from the save.
    player.Restart();
    ASSERT_TRUE(WaitForScene(player, kFirstMap, 5));
    player.Wait(3);
    EXPECT_EQ(Territory().CurrentLevel(), 2);
    EXPECT_FLOAT_EQ(MainZone().Distance(), before + 2.5f);
    // Time for a growth wrongly played again after loading to show: it would bring the zone to
    // before + 5 instead of before + 2.5.
    player.Wait(3);
    EXPECT_FLOAT_EQ(MainZone().Distance(), before + 2.5f) << "grown once only";
    EXPECT_TRUE(player.Stats().errors.empty());
}

TEST_F(WholeGame, ALocationChangeKeepsTheKeepListAndWipesTheRest) {
    Playtest& player = ReturningPlayer();
    // The values set here differ from what a fresh game would have, so that a key kept and a key
    // wiped can be told apart afterwards.
    player.Set(TutorList::kTutorialDoneKey, 1);
    player.Set("GEMS_AMOUNT", 120);
    player.Set("tickets", 4);
    player.Set(DayNightModel::kDaysCounterKey, 5);
    player.Set(kMusicOnKey, 0);
    player.Start();
    ASSERT_TRUE(WaitForScene(player, kFirstMap, 5));
    player.Wait(3);
    // Taken before the crafts, so it is the level 1 size that the second island must show again.
    const float firstSize = MainZone().Distance();
    for (int craft = 0; craft < 2; ++craft) Territory().AddProgress(1);
    player.Wait(3);
    // The level has to be in the save before the change, or its absence afterwards would prove
    // nothing about the wipe.
    ASSERT_EQ(SavedInt(player, FadingManager::kLevelKey), 2);

    // Called directly, in place of the way to the portal, since the subject here is what happens
    // to the save.
    Map()._loadNextLocation->FinishThisLevel();
    ASSERT_TRUE(WaitForScene(player, kSecondMap, 2));
    player.Wait(1);
    EXPECT_EQ(SavedInt(player, LoadNextLocation::kCurrentMapKey), kSecondMap);
    // KEYS_AMOUNT is never set above; it is listed to show that the change writes a 0 for a kept
    // key that was absent.
    for (const auto& [key, value] : std::vector<std::pair<std::string, int>>{{"GEMS_AMOUNT", 120},
                                                                             {"tickets", 4},
                                                                             {DayNightModel::kDaysCounterKey, 5},
                                                                             {TutorList::kTutorialDoneKey, 1},
                                                                             {kConsentKey, 1},
                                                                             {kComicsKey, 1},
                                                                             {"KEYS_AMOUNT", 0}}) {
        EXPECT_EQ(SavedInt(player, key), value) << key << " is kept; an absent one comes back as 0";
    }
    // Music was saved as off, 0, so a missing key and a restored default both count as wiped.
    EXPECT_NE(SavedInt(player, kMusicOnKey), 0) << "the settings are wiped";
    EXPECT_FALSE(Has(player, FadingManager::kLevelKey));
    EXPECT_EQ(Territory().CurrentLevel(), 1) << "the territory starts again";
    player.Wait(3);
    EXPECT_FLOAT_EQ(MainZone().Distance(), firstSize) << "the zone as on a first start";
    // The save was checked above; this shows that the new map's clock has taken up the kept day as
    // well.
    EXPECT_EQ(Clock().DaysCounter(), 5);

    // A later start lands on the second map; the next change leads back to the first.
    player.Restart();
    ASSERT_TRUE(WaitForScene(player, kSecondMap, 5));
    Map()._loadNextLocation->FinishThisLevel();
    // The two maps form a ring: finishing the second one leads to the first again.
    ASSERT_TRUE(WaitForScene(player, kFirstMap, 2));
    EXPECT_TRUE(player.Stats().errors.empty());
}

TEST_F(WholeGame, AutoplayAcceptsTheConsentPagesThroughTheComicAndClosesWindowsOnTheMap) {
    Playtest& player = Game();
    player.Start();
    player.Autoplay(20);
    // The window below is added to the current scene's root, so the rest makes sense on the map
    // alone.
    ASSERT_EQ(Scenes::CurrentIndex(), kFirstMap);
    EXPECT_EQ(SavedInt(player, kConsentKey), 1);
    EXPECT_EQ(ComicSteps(player), (std::vector<std::string>{"0", "1", "2", "3", "4"}));

    // A window opened over the map is closed by its own button.
    SceneObject& canvas = Scenes::Root().AddChild("notices");
    canvas.Add<UiRect>();
    canvas.Add<Canvas>(50);
    // The name given here is the first part of the path "notice/close" under which the close
    // button is found.
    OpenCloseSelf& window = BuildWindow(canvas, "notice", "Main/btn_home", {400, 500});
    window.Open();
    // Proves that the window was really open; otherwise the check that it is closed could pass
    // without the autoplayer doing anything.
    ASSERT_TRUE(WaitToSee(player, "notice/close"));
    player.Autoplay(3);
    EXPECT_FALSE(window.IsWindowOpen());
    EXPECT_TRUE(player.Stats().errors.empty());
}

}  // namespace
