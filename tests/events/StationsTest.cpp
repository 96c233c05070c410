// The three unique stations on their sites: their bubbles, taps, trips and cool-downs.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "economy/BuildingBase.h"
#include "economy/ResourceType.h"
#include "events/AirDrop.h"
#include "events/CopterStationModel.h"
#include "events/GenerateTableDrop.h"
#include "events/PierStation.h"
#include "events/Pyramid.h"
#include "events/Transport.h"
#include "frame/InstanceCollection.h"
#include "frame/PopUp.h"
#include "platform/physics/Collider.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Prefs.h"
#include "platform/text/Localization.h"
#include "platform/timing/DateTime.h"
#include "platform/ui/Text.h"
#include "services/TimerShopItem.h"
#include "support/EngineTest.h"

namespace {

/// A station of `Kind` on a site, with its bubbles, its tap box and a cool-down of an hour on a device clock the
/// test sets; the station reads its level two seconds after the start.
template <class Kind>
class StationTest : public EngineTest {
protected:
    StationTest() {
        // The clock calls back into this fixture, so cool-downs follow _now and not the real time.
        DeviceClock::SetSource([this] { return _now; });
        Root().AddChild("registry").Add<InstanceCollection>();
    }
    // Takes the source away again, because it holds a pointer to this fixture and would outlive
    // it.
    ~StationTest() override { DeviceClock::SetSource({}); }

    // Saves the level, then wires the station while its object is inactive, so nothing of it runs
    // before Start. A test can still add a ship, a copter or a drop table in between.
    Kind& Build(int level) {
        Prefs::SetInt(LevelKey(), level);
        SceneObject& site = Root().AddChild("site");
        building = &site.Add<BuildingBase>();
        SceneObject& object = site.AddChild("station");
        object.SetActive(false);
        station = &object.Add<Kind>();
        collider = &object.Add<BoxCollider>(Vec3{2}, Vec3{0});
        // Off from the beginning, so a collider found enabled was switched on by the station.
        collider->SetEnabled(false);
        station->_collider = collider;
        station->_build = building;
        station->_tapHint = Bubble(object, "tap");
        station->_timerHint = Bubble(object, "timer");
        timer = &Root().AddChild("timer").Add<TimerShopItem>();
        timer->_timerId = "station";
        timer->_minutesBeforeFree = 60;
        timer->_isBuilding = true;
        // Station and timer refer to each other, and the timer writes into the station's own timer
        // bubble, so that bubble must be made before these lines.
        timer->_btnShop = station;
        timer->_timerText = station->_timerHint->_text;
        timer->_timerParent = station->_timerHint->Object();
        station->_timerShop = timer;
        return *station;
    }
    // Wakes the station, readies the timer, and runs a tenth of a second past the station's start
    // delay, so its level has been read when this returns.
    void Start() {
        station->Object().SetActive(true);
        timer->Init();
        RunFor(Kind::kStartDelay + 0.1f);
    }
    PopUp* Bubble(SceneObject& parent, const std::string& name) {
        // Hidden at first, so a bubble seen later was shown by the code under test.
        SceneObject& bubble = parent.AddHiddenChild(name);
        PopUp& popUp = bubble.Add<PopUp>();
        popUp._noTutor = true;
        popUp._text = &bubble.AddChild("text").Add<Text>("");
        return &popUp;
    }
    // Has no general body. A new kind of station needs its own specialization below, placed before
    // the first test that uses it, or the program will not link.
    const char* LevelKey() const;
    // Asks for the bubble's own switch, whatever the state of the objects above it.
    bool Shown(const Ref<PopUp>& bubble) const { return bubble->Object().IsActiveSelf(); }
    std::string TextOf(const Ref<PopUp>& bubble) const { return bubble->_text->Value(); }
    void EndCooldown() {
        // One minute more than the cool-down of 60. The Step is needed because moving the clock
        // does nothing until a frame looks at it.
        _now = _now.AddMinutes(61);
        Step();
    }

    // A fixed start keeps the tests free of the day they run on. It is set before the constructor
    // body hands out the clock.
    DateTime _now = *DateTime::Parse("2026-03-05 10:00:00");
    BuildingBase* building = nullptr;
    Kind* station = nullptr;
    Collider* collider = nullptr;
    TimerShopItem* timer = nullptr;
};

template <>
const char* StationTest<PierStation>::LevelKey() const {
    return PierStation::PrefPier_Lvl;
}
template <>
const char* StationTest<CopterStationModel>::LevelKey() const {
    return CopterStationModel::PrefCopterLevel;
}
template <>
const char* StationTest<Pyramid>::LevelKey() const {
    return Pyramid::kLevelKey;
}

/// A transport on its route: hidden, its object moved by the test instead of by its clip.
template <class Kind>
Kind& AddTransport(SceneObject& root, const std::string& name) {
    // This place is the start of the route, and the pier test below expects a ship to be back here
    // on each new trip.
    SceneObject& object = root.AddChild(name, Vec3{-30, 0, -20});
    object.SetActive(false);
    return object.Add<Kind>();
}

using PierTest = StationTest<PierStation>;

TEST_F(PierTest, NotBuiltItTakesNoTapAndShowsNothing) {
    PierStation& pier = Build(0);
    // The pier does get a ship, so it is the level of 0 that keeps the tap from sending it.
    pier._ship = AddTransport<ShipTransport>(Root(), "ship");
    Start();
    EXPECT_FALSE(collider->IsEnabled());
    EXPECT_FALSE(Shown(pier._tapHint));
    pier.Click();
    EXPECT_FALSE(pier._ship->Object().IsActiveSelf());
    EXPECT_FALSE(timer->IsActive());
}

TEST_F(PierTest, ATapSendsTheShipOnceAndTheCooldownBringsTheTapBack) {
    PierStation& pier = Build(1);
    ShipTransport& ship = AddTransport<ShipTransport>(Root(), "ship");
    pier._ship = ship;
    Start();
    EXPECT_TRUE(collider->IsEnabled());
    EXPECT_TRUE(Shown(pier._tapHint));
    EXPECT_EQ(TextOf(pier._tapHint), Localization::Get("Main/tooltip_tapForWoodChest"));
    EXPECT_EQ(pier.Priority(), 8);

    pier.Click();
    EXPECT_TRUE(ship.Object().IsActiveSelf());
    EXPECT_TRUE(timer->IsActive());
    EXPECT_FALSE(collider->IsEnabled());
    EXPECT_FALSE(Shown(pier._tapHint));
    EXPECT_TRUE(Shown(pier._timerHint));
    // Stands in for the clip moving the ship along. A second departure would put it back at the
    // start of the route, so an unchanged position proves that none happened.
    ship.Object().SetPosition({-5, 0, -18});
    pier.Click();
    EXPECT_EQ(ship.Object().Position(), (Vec3{-5, 0, -18})) << "a tap while it rests sends no second ship";

    int drops = 0;
    // Bound before the release so that it is counted. Finishing the trip afterwards hides the ship
    // and must not add a second drop.
    ship.IsDropped.Bind(ship, [&](Transport&) { ++drops; });
    ship.ReleaseDrop();
    ship.FinishFly();
    EXPECT_FALSE(ship.Object().IsActiveSelf());
    EXPECT_EQ(drops, 1);

    EndCooldown();
    EXPECT_TRUE(collider->IsEnabled());
    EXPECT_TRUE(Shown(pier._tapHint));
    EXPECT_FALSE(Shown(pier._timerHint));
    pier.Click();
    EXPECT_EQ(ship.Object().Position(), (Vec3{-30, 0, -20})) << "every trip starts at the start of the route";
}

TEST_F(PierTest, AnUpgradeBeginningTakesTheTapAndTheBubblesAway) {
    PierStation& pier = Build(1);
    Start();
    // The start of gathering for an upgrade closes the station: no tap is taken, and both bubbles
    // go.
    building->B_OnGatheringStart.Raise();
    EXPECT_FALSE(collider->IsEnabled());
    EXPECT_FALSE(Shown(pier._tapHint));
    EXPECT_FALSE(Shown(pier._timerHint));
    // The new level must be saved before the event, because the station reads it again when the
    // building is complete.
    Prefs::SetInt(PierStation::PrefPier_Lvl, 2);
    building->B_OnBuildingComplete.Raise();
    EXPECT_EQ(pier.CurrentLvl(), 2);
    EXPECT_EQ(TextOf(pier._tapHint), Localization::Get("Main/tooltip_tapForSilverChest"));
    EXPECT_TRUE(collider->IsEnabled());
}

using CopterTest = StationTest<CopterStationModel>;

TEST_F(CopterTest, TheCopterDropsAFoodCrateOfItsLevelWhereItFliesOntoTheLanding) {
    CopterStationModel& station = Build(2);
    Copter& copter = AddTransport<Copter>(Root(), "copter");
    station._copter = copter;
    station._timeForGrounding = 1.5f;
    station._landPosNormalDrop = &Root().AddChild("landing", Vec3{3, 0, 2});
    // The station makes its crate through this function. The crate starts hidden, so the test can
    // read what it was given before it runs.
    station._airDropNormal = [](SceneObject& parent) -> AirDrop& {
        return parent.AddHiddenChild("crate").Add<AirDrop>();
    };
    GenerateTableDrop& table = station.Object().Add<GenerateTableDrop>();
    table.TableRewards = {{1, 30, 30}};
    station._dropList = table;
    Start();
    EXPECT_EQ(TextOf(station._tapHint), Localization::Get("Main/tooptip_tapCopter"));
    station.Click();
    EXPECT_TRUE(copter.Object().IsActiveSelf());
    // Moved after the tap, in place of the flight clip, so the crate's start can be told from both
    // the route's start and the landing.
    copter.Object().SetPosition({6, 7, 4});
    copter.ReleaseDrop();
    // The second release on the same trip must add nothing, as the count of crates below checks.
    copter.ReleaseDrop();

    // The flag includes inactive objects, without which a hidden crate would not be found.
    const std::vector<AirDrop*> crates = Root().FindAllInChildren<AirDrop>(true);
    ASSERT_EQ(crates.size(), 1u) << "one crate a trip";
    const AirDrop& crate = *crates[0];
    EXPECT_EQ(crate.AirDropType, AirDropType::CopterStation);
    EXPECT_EQ(crate.startPos, (Vec3{6, 7, 4}));
    EXPECT_EQ(crate.endPos, (Vec3{3, 0, 2}));
    EXPECT_FLOAT_EQ(crate.TimeForGround, 1.5f);
    ASSERT_EQ(crate.AirdropRewards.size(), 1u);
    EXPECT_EQ(crate.AirdropRewards[0].Type, ResourceType::Food);
    // The table's amount is multiplied by the station's level, which is 2 here.
    EXPECT_EQ(crate.AirdropRewards[0].Amount, 2 * table.GetAmountReward(ResourceType::Food));
    EXPECT_TRUE(Shown(station._timerHint));
}

using PyramidTest = StationTest<Pyramid>;

TEST_F(PyramidTest, ASummoningCountsDownAndSavesThenTheCooldownMakesItReadyAgain) {
    Pyramid& pyramid = Build(1);
    pyramid._defaultDuration = 30;
    pyramid._workingHint = Bubble(pyramid.Object(), "working");
    Start();
    EXPECT_EQ(pyramid.State(), PyramidStates::ReadyToSummon);
    EXPECT_EQ(TextOf(pyramid._tapHint), Localization::Get("Main/tooltip_tapPyramidLvl1"));
    EXPECT_TRUE(collider->IsEnabled());

    pyramid.Click();
    EXPECT_EQ(pyramid.State(), PyramidStates::Summoning);
    RunFor(10);
    // The key holds the seconds left, not those gone by: 30 - 10 = 20.
    EXPECT_NEAR(Prefs::GetFloat(Pyramid::kTimeElapsedKey), 20, 0.1f);
    EXPECT_FALSE(collider->IsEnabled());
    EXPECT_TRUE(Shown(pyramid._workingHint));
    // Matches only the first digit of the seconds, so 00:20 and 00:21 both pass and a frame more
    // or less does not matter.
    EXPECT_NE(TextOf(pyramid._workingHint).find(" <color=#05E000>00:2"), std::string::npos)
        << TextOf(pyramid._workingHint);
    pyramid.Click();
    EXPECT_EQ(pyramid.State(), PyramidStates::Summoning) << "a tap while they work changes nothing";

    // Together with the 10 seconds before, this makes 30.2, just past the duration of 30.
    RunFor(20.2f);
    EXPECT_EQ(pyramid.State(), PyramidStates::WaitingSummon);
    // Back at 0, so a restart during the cool-down finds no summoning to go on with.
    EXPECT_FLOAT_EQ(Prefs::GetFloat(Pyramid::kTimeElapsedKey), 0);
    EXPECT_TRUE(timer->IsActive());
    EXPECT_TRUE(Shown(pyramid._timerHint));
    EXPECT_FALSE(Shown(pyramid._workingHint));

    EndCooldown();
    EXPECT_EQ(pyramid.State(), PyramidStates::ReadyToSummon);
    EXPECT_TRUE(collider->IsEnabled());
    EXPECT_TRUE(Shown(pyramid._tapHint));
}

TEST_F(PyramidTest, ASummoningGoesOnAfterARestartWithTheSecondsItHadLeft) {
    // Stands for a game closed with 12.5 seconds left. It differs from the full 30, so a summoning
    // begun anew would be noticed.
    Prefs::SetFloat(Pyramid::kTimeElapsedKey, 12.5f);
    Pyramid& pyramid = Build(1);
    pyramid._defaultDuration = 30;
    // Activated by hand instead of through Start, to look on both sides of the two-second delay:
    // 1.9 is before it and 2.1 after.
    station->Object().SetActive(true);
    RunFor(1.9f);
    EXPECT_EQ(pyramid.State(), PyramidStates::ReadyToSummon) << "not before the start delay";
    RunFor(0.2f);
    EXPECT_EQ(pyramid.State(), PyramidStates::Summoning);
    // The margin covers the tenth of a second that has already run since the delay ended.
    EXPECT_NEAR(pyramid.SecondsLeft(), 12.5f, 0.1f);
}

TEST_F(PyramidTest, BuiltForTheFirstTimeItBecomesReady) {
    Pyramid& pyramid = Build(0);
    Start();
    pyramid.Click();
    // A pyramid that is not built reports the ready state too, so the state alone does not tell
    // whether a tap will work. The level does, and the collider follows it.
    EXPECT_EQ(pyramid.State(), PyramidStates::ReadyToSummon) << "not built, not summoned";
    EXPECT_FALSE(collider->IsEnabled());
    Prefs::SetInt(Pyramid::kLevelKey, 1);
    // The level is saved first, so the event finds a built pyramid and opens it to taps without a
    // restart.
    building->B_OnBuildingComplete.Raise();
    EXPECT_TRUE(collider->IsEnabled());
    pyramid.Click();
    EXPECT_EQ(pyramid.State(), PyramidStates::Summoning);
}

}  // namespace
