/*
 * Runs the game's map scenes frame by frame and checks how the territory, the day clock, the HUD
 * and the switch of maps act together. A test first writes the saved keys that choose its starting
 * state, then loads map_1, moves time on with RunFor and reads the outcome from the registry's
 * components, the shader globals or the saved keys. The keys have to be written before Load,
 * because the scene takes its starting state from them.
 */
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "frame/CanvasUIScreens.h"
#include "frame/CrystalBob.h"
#include "frame/DayNightModel.h"
#include "frame/FadingManager.h"
#include "frame/FadingObject.h"
#include "frame/InstanceCollection.h"
#include "frame/LoadNextLocation.h"
#include "frame/TimerNightEvent.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/render/Render.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Prefs.h"
#include "platform/timing/Time.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiRect.h"
#include "scenes/GameScenes.h"
#include "services/TutorList.h"
#include "support/GameSceneTest.h"

namespace {

class MapFrame : public GameSceneTest {
protected:
    InstanceCollection& Registry() { return *InstanceCollection::Instance; }

    // Draws the world and then the UI over it, and saves the picture if the environment variable
    // names a folder. Without a folder the drawing still runs; where nothing can be drawn the call
    // does nothing. It holds no check of its own.
    void Picture(const std::string& name) {
        if (!Render::CanDraw()) return;
        Render::DrawFrame();
        Ui::Draw();
        if (const char* folder = std::getenv("QUILLMERE_PICTURES")) Render::SavePng(std::string(folder) + "/" + name);
    }
};

TEST_F(MapFrame, OnAFirstStartTheMainZoneOpensAndTheClockWaitsForTheTutorial) {
    Load("map_1", true);
    FadingManager& territory = *Registry().FadingManager();
    EXPECT_EQ(territory.CurrentLevel(), 1);
    CrystalBob* crystal = territory.FadingObjectOf()->cristal;
    ASSERT_NE(crystal, nullptr) << "the zone holds the map's crystal";
    RunFor(3);
    EXPECT_FLOAT_EQ(crystal->Object().LocalPosition().y, CrystalBob::kRestHeight)
        << "at rest while the first colonist lands";
    // The colonist looks about, walks up to the crystal and wakes it.
    float waited = 0;
    // Polls in half seconds, since the length of the walk is not fixed. The 30 s cap ends the loop
    // if the crystal never rises, and the check on waited below then fails.
    while (crystal->Object().LocalPosition().y <= CrystalBob::kRestHeight && waited < 30) {
        RunFor(0.5f);
        waited += 0.5f;
    }
    EXPECT_LT(waited, 30) << "the first colonist wakes the crystal";
    RunFor(3);
    EXPECT_GT(crystal->Object().LocalPosition().y, CrystalBob::kRestHeight) << "lifted as the zone opened";
    EXPECT_FLOAT_EQ(territory.FadingObjectOf()->Distance(), 11.3f);
    EXPECT_FLOAT_EQ(ShaderGlobals::GetFloat("_VisDist0"), 11.3f);
    EXPECT_EQ(Registry().DayNightModel()->LocalTimer(), 0) << "no tick before the tutorial is done";
    Picture("map-day.png");
}

TEST_F(MapFrame, AfterTheTutorialANightFallsAndADayFollows) {
    Prefs::SetInt(TutorList::kTutorialDoneKey, 1);
    Prefs::SetInt("Is Level First Spawn", 1);
    // Starts the clock just before nightfall, so that 2.5 s of running reach the night instead of
    // a whole day.
    Prefs::SetInt(DayNightModel::kCurrentTimeKey, 598);
    Load("map_1");
    DayNightModel& clock = *Registry().DayNightModel();
    EXPECT_EQ(clock.LocalTimer(), 598);
    RunFor(2.5f, Time::kLongestFrame);
    ASSERT_EQ(clock.Phase(), CurrentTypeOfTime::Night);
    // Time for the light to darken and the zone to close fully; the distance is compared with
    // exactly 0.
    RunFor(4, Time::kLongestFrame);
    EXPECT_GT(Render::CurrentEnvironment().night, 0.99f) << "the light follows the night";
    EXPECT_EQ(Registry().FadingManager()->FadingObjectOf()->Distance(), 0) << "the zone collapses at night";
    Picture("map-night.png");
    // A tap on the skip button leaves 11 s of the night.
    SceneObject& skip = *Root().FindDescendant("skip button");
    TapAt(skip.Get<UiRect>().ScreenRect().Centre());
    EXPECT_FALSE(skip.IsActiveSelf());
    // Measured back from the phase's own maximum, so the check holds for a night of any length.
    EXPECT_EQ(clock.LocalTimer(), clock.CurrentMaxTimer() - 11);
    // One second more than the 11 left, as slack for the change of phase.
    RunFor(12, Time::kLongestFrame);
    EXPECT_EQ(clock.Phase(), CurrentTypeOfTime::Day);
    EXPECT_EQ(Prefs::GetInt(DayNightModel::kDaysCounterKey), 2);
}

TEST_F(MapFrame, TheClockGoesOnWhileARaidHidesTheHud) {
    Prefs::SetInt(TutorList::kTutorialDoneKey, 1);
    Load("map_1");
    Registry().CanvasUIScreens()->TurnOnRaidMode();
    Step();
    // The clock check below means something only if the HUD is really hidden, so the test stops
    // here otherwise.
    ASSERT_FALSE(Root().FindDescendant("hud")->IsActiveSelf());
    const int before = Registry().DayNightModel()->LocalTimer();
    RunFor(3, Time::kLongestFrame);
    // Three seconds have to bring two ticks at least; a third may fall just outside the run.
    EXPECT_GE(Registry().DayNightModel()->LocalTimer(), before + 2);
}

TEST_F(MapFrame, ALevelUpGrowsTheZoneByTheCompletedLevelsRow) {
    Prefs::SetInt("Is Level First Spawn", 1);
    Load("map_1");
    FadingManager& territory = *Registry().FadingManager();
    territory.AddProgress(1);
    territory.AddProgress(1);
    EXPECT_EQ(territory.CurrentLevel(), 2);
    // Long enough for the pause after a level-up and the growth that follows. The 2.5 m come from
    // the row of level 1, the one just completed: 11.3 + 2.5 = 13.8.
    RunFor(4.5f);
    EXPECT_FLOAT_EQ(territory.FadingObjectOf()->Distance(), 11.3f + 2.5f);
}

TEST_F(MapFrame, FinishingTheLocationStartsTheOtherMapAfreshButKeepsTheKeptKeys) {
    Prefs::SetInt("Is Level First Spawn", 1);
    Prefs::SetInt(DayNightModel::kDaysCounterKey, 5);
    Prefs::SetInt("tickets", 3);
    Load("map_1");
    FadingManager& territory = *Registry().FadingManager();
    for (int craft = 0; craft < 2; ++craft) territory.AddProgress(1);
    RunFor(2.5f);
    // Both values must be in the save before the switch; otherwise the checks for a fresh start
    // would pass without proving anything.
    ASSERT_EQ(Prefs::GetInt(FadingManager::kLevelKey), 2);
    ASSERT_FLOAT_EQ(Prefs::GetFloat(FadingObject::DistanceKey(0)), 11.3f + 2.5f);

    Registry().LoadNextLocation()->FinishThisLevel();
    Step();
    // The first step changes the scene, the second gives the new map a frame before it is read.
    Step();
    EXPECT_EQ(Scenes::CurrentName(), "map_2");
    EXPECT_EQ(Prefs::GetInt(LoadNextLocation::kCurrentMapKey), 2);
    // The registry is asked again because territory refers to the manager of the map that was
    // left.
    EXPECT_EQ(Registry().FadingManager()->CurrentLevel(), 1);
    // With no saved size, the 11.3 below is the zone's starting distance and not a value carried
    // over.
    EXPECT_FALSE(Prefs::HasKey(FadingObject::DistanceKey(0)));
    EXPECT_FLOAT_EQ(Registry().FadingManager()->FadingObjectOf()->Distance(), 11.3f) << "the zone starts again";
    EXPECT_EQ(Prefs::GetInt(DayNightModel::kDaysCounterKey), 5);
    EXPECT_EQ(Prefs::GetInt("tickets"), 3);

    Registry().LoadNextLocation()->FinishThisLevel();
    Step();
    EXPECT_EQ(Scenes::CurrentName(), "map_1") << "the maps alternate";
}

}  // namespace
