// Whole-game stories of the unique stations and the shop, played by touches on the device's clock.
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/CharactersContainer.h"
#include "combat/GolemManager.h"
#include "combat/GolemShop.h"
#include "economy/ResourceType.h"
#include "economy/Wallet.h"
#include "events/AirDrop.h"
#include "events/CopterStationModel.h"
#include "events/PierStation.h"
#include "events/Pyramid.h"
#include "events/Transport.h"
#include "frame/IconBurst.h"
#include "frame/InstanceCollection.h"
#include "platform/input/TapTarget.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Scenes.h"
#include "platform/timing/DateTime.h"
#include "services/GemShop.h"
#include "services/HumanShop.h"
#include "services/TimerShopItem.h"
#include "support/WholeGame.h"

namespace {

using namespace whole_game;

// The stations' craft ids and names; each is built at level 1.
struct Built {
    // Both are needed because the save keeps a station's level twice, once under its id and once
    // under its name.
    int id;
    const char* name;
};
constexpr Built kStations[] = {{23, "unique_copter"}, {24, "unique_lighthouse"}, {25, "unique_pyramid"}};

const DateTime kMorning = *DateTime::Parse("2026-03-05 09:00:00");

/// After the tutorial, on the sixth day, with the three stations built.
Playtest& WithStations(Playtest& game) {
    game.Set("TUTORIAL_DONE", 1);
    game.Set("CURRENT_ID_TUTOR", 26);
    game.Set("DaysCounter", 6);
    // For the copter this writes craft_lvl_23, craft_lvl_unique_copter and
    // current_building_progress_23_1. It has to happen before Start, when the game reads its save.
    for (const Built& station : kStations) {
        game.Set("craft_lvl_" + std::to_string(station.id), 1);
        game.Set(std::string("craft_lvl_") + station.name, 1);
        game.Set("current_building_progress_" + std::to_string(station.id) + "_1", 3);
    }
    return game;
}

std::string Saved(const Playtest& game, const std::string& key) {
    const auto found = game.Keys().find(key);
    if (found == game.Keys().end()) return {};
    // A missing key and a key holding a number both give an empty text, so callers need no check
    // of the type.
    const std::string* text = std::get_if<std::string>(&found->second);
    return text ? *text : std::string{};
}

/// Hours from the device clock's now to the saved end of the cool-down `id`.
double HoursLeft(const Playtest& game, const std::string& id) {
    const std::optional<DateTime> end = DateTime::Parse(Saved(game, std::string(TimerShopItem::kEndTimeKey) + id));
    // The result is -1 when no end can be read. An end already past is negative too, so the checks
    // compare with the full cool-down and not just with zero.
    return end ? (*end - DeviceClock::Now()) / 3600 : -1;
}

/// Whether the thing of that tap name takes taps now, wherever the camera looks.
bool Tappable(std::string_view name) {
    // Hidden objects are searched too, so a station that is switched off is found and then judged
    // by its active state instead of being missed.
    for (const TapTarget* target : Scenes::Root().FindAllInChildren<TapTarget>(true)) {
        if (target->_name != name) continue;
        const Collider* collider = target->Object().Find<Collider>();
        // The first target of that name decides. It needs a collider that is enabled on an object
        // that is active; lacking one of these it takes no tap.
        return collider && collider->IsEnabled() && target->Object().IsActive();
    }
    return false;
}

template <class Station>
Station& TheStation() {
    // The station must exist in the loaded scene, as the result is used unchecked. Call this again
    // after a restart, since the old reference belongs to the closed scene.
    return *Scenes::Root().FindInChildren<Station>(true);
}

// One row per station: the name to tap, the id that ends its cool-down key, and the length of the
// rest in hours.
struct StationStory {
    const char* target;
    const char* timer;
    double hours;
};

TEST_F(WholeGame, EachStationRestsAcrossARestartAndComesBackOnTheDeviceClockEitherWay) {
    const StationStory stories[] = {{"world/pier", "station_pier", 6},
                                    {"world/copter", "station_copter", 4},
                                    {"world/pyramid", "station_pyramid", 8}};
    for (const StationStory& story : stories) {
        SCOPED_TRACE(story.target);
        Playtest& game = WithStations(ReturningPlayer(30));
        // Set before the start, so that the cool-down is counted from a known morning: the pier's
        // six hours end at about 15:00.
        game.SetClock(kMorning);
        game.Start("map_1");
        ASSERT_TRUE(game.WaitUntil([&] { return Tappable(story.target); }, 5)) << "ready once built";
        game.Tap(story.target);
        game.Wait(1);
        EXPECT_FALSE(Tappable(story.target)) << "it takes no tap once used";
        if (std::string(story.target) == "world/pyramid") {
            // The natives work their while first, and the rest begins after it.
            EXPECT_EQ(TheStation<Pyramid>().State(), PyramidStates::Summoning);
            // The pyramid saves its end time when the summoning is over, so the hours can be read
            // only after this wait. If the wait ran out, the check of the hours below would fail.
            game.WaitUntil([] { return TheStation<Pyramid>().State() == PyramidStates::WaitingSummon; }, 200);
        }
        // The tolerance of 0.01 hours is 36 seconds, enough for the seconds of play since the tap.
        EXPECT_NEAR(HoursLeft(game, story.timer), story.hours, 0.01);

        game.Restart();
        game.Wait(3);
        EXPECT_FALSE(Tappable(story.target)) << "still resting after a restart";
        EXPECT_NEAR(HoursLeft(game, story.timer), story.hours, 0.01);

        // The player sets the clock back a day: the rest is no longer than one cool-down.
        game.SetClock(DeviceClock::Now().AddDays(-1));
        game.Wait(1);
        EXPECT_LE(HoursLeft(game, story.timer), story.hours + 0.01);
        EXPECT_FALSE(Tappable(story.target));

        // And forward past the end: the station is ready at once, also after another restart.
        game.SetClock(DeviceClock::Now().AddHours(story.hours + 1));
        EXPECT_TRUE(game.WaitUntil([&] { return Tappable(story.target); }, 3));
        // The second restart checks that readiness is also worked out from the save at the start,
        // not just noticed while the game runs.
        game.Restart();
        EXPECT_TRUE(game.WaitUntil([&] { return Tappable(story.target); }, 4));
        EXPECT_TRUE(game.Stats().errors.empty());
        // Each station begins on a clean save, so the rest of the one before does not carry over.
        ForgetTheSave();
    }
}

TEST_F(WholeGame, TheShipAndTheCopterFlyTheirRouteDropOnceAndAreGone) {
    Playtest& game = WithStations(ReturningPlayer(30));
    game.Start("map_1");
    ASSERT_TRUE(game.WaitUntil([] { return Tappable("world/pier") && Tappable("world/copter"); }, 5));
    // Both are looked for among hidden objects as well, because they are switched off until their
    // station is tapped.
    ShipTransport& ship = *Scenes::Root().FindInChildren<ShipTransport>(true);
    Copter& copter = *Scenes::Root().FindInChildren<Copter>(true);
    int drops = 0;
    // Both transports add to one counter, so the later check for 2 stands for one drop from the
    // ship and one from the copter.
    ship.IsDropped.Bind(ship, [&](Transport&) { ++drops; });
    copter.IsDropped.Bind(copter, [&](Transport&) { ++drops; });
    // Taken before the tap, as the ship moves from the moment it is called.
    const Vec3 start = ship.Pos();
    game.Tap("world/pier");
    game.Tap("world/copter");
    EXPECT_TRUE(ship.Object().IsActiveSelf());
    EXPECT_TRUE(copter.Object().IsActiveSelf());
    game.Wait(10);
    EXPECT_GT(Distance(ship.Pos(), start), 20) << "it sails along its route";
    const Vec3 pier = TheStation<PierStation>().Position();
    // Only x and z are compared, so the height of the ship over the pier does not count in the
    // distance.
    EXPECT_LT(Distance(Vec2{ship.Pos().x, ship.Pos().z}, Vec2{pier.x, pier.z}), 9) << "it passes by the pier";
    // With the ten seconds above this makes 21 since the taps, by when both routes have to be
    // finished.
    game.Wait(11);
    EXPECT_EQ(drops, 2);
    EXPECT_FALSE(ship.Object().IsActiveSelf());
    EXPECT_FALSE(copter.Object().IsActiveSelf());
    EXPECT_TRUE(game.Stats().errors.empty());
}

TEST_F(WholeGame, ThePyramidsNativesWorkOnAfterARestartAndLeaveWhenTheirTimeIsUp) {
    Playtest& game = WithStations(ReturningPlayer(30));
    game.Start("map_1");
    ASSERT_TRUE(game.WaitUntil([] { return Tappable("world/pyramid"); }, 5));
    CharactersContainer* roster = InstanceCollection::Instance->CharactersContainer().Get();
    const std::size_t before = roster->Characters().size();
    game.Tap("world/pyramid");
    EXPECT_EQ(roster->Characters().size(), before + 1) << "one native at level 1";
    game.Wait(60);
    // Read just before the restart, as the summoning has to go on from this value and not from its
    // full length.
    const float left = TheStation<Pyramid>().SecondsLeft();

    game.Restart();
    game.Wait(3);
    Pyramid& pyramid = TheStation<Pyramid>();
    EXPECT_EQ(pyramid.State(), PyramidStates::Summoning);
    // Anything from three seconds less to one second more than before passes. A summoning begun
    // anew would be about a minute too long.
    EXPECT_NEAR(pyramid.SecondsLeft(), left - 1, 2) << "the seconds it had left, less the start delay";
    // The roster pointer is taken again because the restart has replaced the container it pointed
    // to.
    roster = InstanceCollection::Instance->CharactersContainer().Get();
    EXPECT_EQ(roster->Characters().size(), before + 1) << "the native works again";

    ASSERT_TRUE(game.WaitUntil([&] { return pyramid.State() == PyramidStates::WaitingSummon; }, 200));
    // The state changes before the native is off the roster, so it gets ten seconds to leave.
    game.Wait(10);
    EXPECT_EQ(roster->Characters().size(), before) << "the native has gone";
    EXPECT_TRUE(game.Stats().errors.empty());
}

TEST_F(WholeGame, TheFreeGemsCardPaysRestsAcrossARestartAndComesBack) {
    Playtest& game = WithStations(ReturningPlayer(30));
    game.SetClock(kMorning);
    game.Start("map_1");
    game.Wait(3);
    game.Tap("hud/shop");
    game.Wait(0.5f);
    game.Tap("shop/tab_0");
    ASSERT_TRUE(WaitToSee(game, "shop/free_gems", 1));
    game.Tap("shop/free_gems");
    game.Wait(0.5f);
    // The first claim pays 10. The second, after the rest, has to bring the total to 20, so a
    // claim lost or paid twice shows in either check.
    EXPECT_EQ(SavedInt(game, Wallet::kGemsKey), 10);
    EXPECT_FALSE(Shows(game, "shop/free_gems"));
    EXPECT_TRUE(Shows(game, "shop/tab_0")) << "the gems leave the window open";

    game.Restart();
    game.Wait(3);
    game.Tap("hud/shop");
    game.Tap("shop/tab_0");
    game.Wait(0.5f);
    EXPECT_FALSE(Shows(game, "shop/free_gems"));
    // Counted from the fixed morning and not from now, this is 13:06, which is past the rest of a
    // card claimed just after 09:00.
    game.SetClock(kMorning.AddHours(4.1));
    EXPECT_TRUE(WaitToSee(game, "shop/free_gems", 2));
    game.Tap("shop/free_gems");
    game.Wait(0.5f);
    EXPECT_EQ(SavedInt(game, Wallet::kGemsKey), 20);
    EXPECT_TRUE(game.Stats().errors.empty());
}

// The free food crate falls on the food landing point, is saved as it lands, and its card rests until its cool-down
// ends.
TEST_F(WholeGame, TheFreeFoodCardDropsACrateOfFoodAndRests) {
    Playtest& game = WithStations(ReturningPlayer(30));
    game.SetClock(kMorning);
    game.Start("map_1");
    game.Wait(3);
    game.Tap("hud/shop");
    game.Wait(0.5f);
    game.Tap("shop/tab_0");
    ASSERT_TRUE(WaitToSee(game, "shop/free_food", 1));
    // Clears the events so far, so that the single store_free counted below comes from this tap.
    game.Events();
    game.Tap("shop/free_food");
    game.Wait(0.5f);
    EXPECT_FALSE(Shows(game, "shop/tab_0")) << "the window steps aside for the crate";
    int reported = 0;
    for (const AnalyticsEvent& event : game.Events()) reported += event.name == "store_free";
    EXPECT_EQ(reported, 1);
    // The amount is saved when the crate lands, so the check has to wait for the fall to end.
    game.Wait(4);
    EXPECT_EQ(SavedInt(game, AirDrop::SavedAmountKey(AirDropType::Food, ResourceType::Food)), 200)
        << "a crate of food lies on the food landing point";

    game.Tap("hud/shop");
    game.Tap("shop/tab_0");
    game.Wait(0.5f);
    EXPECT_FALSE(Shows(game, "shop/free_food")) << "the card rests";
    game.SetClock(kMorning.AddHours(3.1));
    EXPECT_TRUE(WaitToSee(game, "shop/free_food", 2)) << "and comes back after its cool-down";
    EXPECT_TRUE(game.Stats().errors.empty());
}

TEST_F(WholeGame, TheFreeGemsLeapOutOfTheirCardAndAreGoneAMomentLater) {
    Playtest& game = WithStations(ReturningPlayer(30));
    game.Start("map_1");
    game.Wait(3);
    game.Tap("hud/shop");
    game.Tap("shop/tab_0");
    ASSERT_TRUE(WaitToSee(game, "shop/free_gems", 1));
    // The burst is reached through the card that owns it, hidden objects included, since it is
    // switched off until the gems are claimed.
    SceneObject& gems = *Scenes::Root().FindInChildren<GemShop>(true)->_particle;
    EXPECT_FALSE(gems.IsActive());
    game.Tap("shop/free_gems");
    game.Wait(0.3f);
    EXPECT_TRUE(gems.IsActive());
    EXPECT_TRUE(gems.Get<IconBurst>().IsPlaying());
    game.Wait(1);
    // This asks for the object's own switch, so a closed window around it could not make the check
    // pass. The check after it shows that the window is in fact still open.
    EXPECT_FALSE(gems.IsActiveSelf()) << "the burst hides itself once it has played";
    EXPECT_TRUE(Shows(game, "shop/tab_0"));
    EXPECT_TRUE(game.Stats().errors.empty());
}

TEST_F(WholeGame, AHeroBoughtInTheShopComesThroughThePortalAndStaysBought) {
    Playtest& game = WithStations(ReturningPlayer(30));
    // The hero costs 400 of these, so 600 must be left after the purchase.
    game.Set(Wallet::kGemsKey, 1000);
    game.Start("map_1");
    game.Wait(3);
    const std::size_t before = InstanceCollection::Instance->CharactersContainer()->Characters().size();
    game.Tap("hud/shop");
    ASSERT_TRUE(WaitToSee(game, "shop/character_2", 1)) << "the window opens on the heroes";
    game.Tap("shop/character_2");
    // The hero joins the roster after coming through the portal, so the count is read some seconds
    // after the tap.
    game.Wait(8);
    EXPECT_EQ(SavedInt(game, Wallet::kGemsKey), 600);
    EXPECT_EQ(SavedInt(game, std::string(CharactersContainer::kShopCharacterBoughtKey) + "2"), 1);
    EXPECT_EQ(InstanceCollection::Instance->CharactersContainer()->Characters().size(), before + 1);
    EXPECT_FALSE(Shows(game, "shop/tab_1")) << "the hand-over closes the window";

    game.Restart();
    game.Wait(3);
    // Still one more than at first: the bought hero is loaded again, and not added a second time.
    EXPECT_EQ(InstanceCollection::Instance->CharactersContainer()->Characters().size(), before + 1);
    game.Tap("hud/shop");
    game.Wait(0.5f);
    // Seeing another hero's card proves that the right tab is open, so the missing card below is
    // missing because it was bought.
    EXPECT_TRUE(Shows(game, "shop/character_1"));
    EXPECT_FALSE(Shows(game, "shop/character_2")) << "a bought hero's card cannot be pressed";
    EXPECT_TRUE(game.Stats().errors.empty());
}

TEST_F(WholeGame, TheGolemsCardWakesHimForGemsOrForWatchedAds) {
    // The same card is played twice from a fresh save, first paid with gems and then with ten
    // watched ads, while the gems are plentiful in both rounds.
    for (const bool forAds : {false, true}) {
        SCOPED_TRACE(forAds ? "for watched ads" : "for gems");
        Playtest& game = WithStations(ReturningPlayer(30));
        game.Set(Wallet::kGemsKey, 10000);
        if (forAds) game.Set("AdsWatched", 10);
        game.Start("map_1");
        game.Wait(3);
        // With that many ads watched a pet's cage offers itself first; its button leads into the shop.
        if (Shows(game, "pet_offer/shop")) {
            game.Tap("pet_offer/shop");
            ASSERT_TRUE(WaitToSee(game, "shop/tab_1", 1));
            game.Tap("shop/tab_1");
        } else {
            game.Tap("hud/shop");
        }
        ASSERT_TRUE(WaitToSee(game, "shop/golem", 1));
        const std::vector<GolemShop*> cards = Scenes::Root().FindAllInChildren<GolemShop>(true);
        // With exactly one card in the scene, the price read below is sure to be that of the card
        // tapped.
        ASSERT_EQ(cards.size(), 1u);
        // Read from the card, so a change of the price does not break the test.
        const int price = cards.front()->_gemsPrice;
        game.Tap("shop/golem");
        game.Wait(1);
        EXPECT_EQ(SavedInt(game, GolemManager::IS_GOLEM_ENABLE), 1);
        // With enough ads watched the gems must stay untouched at 10000, even though there are
        // enough to pay with.
        EXPECT_EQ(SavedInt(game, Wallet::kGemsKey), forAds ? 10000 : 10000 - price);
        EXPECT_FALSE(Shows(game, "shop/tab_1"));
        EXPECT_TRUE(game.Stats().errors.empty());
        // Otherwise the second round would begin with the golem already awake and would prove
        // nothing.
        ForgetTheSave();
    }
}

}  // namespace
