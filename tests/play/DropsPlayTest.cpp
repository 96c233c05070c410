// Whole-game stories of the supply crates: the plane's offer and the call-a-plane reward, taken by touches, the crate
// carried into the storages, and a crate that lives through a restart at any moment of its life.
#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "combat/TowerAttackable.h"
#include "economy/CollectableResource.h"
#include "economy/ResourceStorage.h"
#include "economy/ResourcesInstance.h"
#include "events/AirDrop.h"
#include "events/FlyManager.h"
#include "frame/InstanceCollection.h"
#include "platform/scene/Scenes.h"
#include "services/AllAds.h"
#include "services/RewardCallAPlane.h"
#include "services/TutorList.h"
#include "support/WholeGame.h"

namespace {

using namespace whole_game;

// One index runs through the three arrays, so they change together: index 2 is Food, built by
// craft 4 and also saved as food_storage.
constexpr std::array<const char*, 4> kNames{"Tree", "Stone", "Food", "Iron"};
constexpr std::array<const char*, 4> kStorageCrafts{"3", "6", "4", "16"};
constexpr std::array<const char*, 4> kStorageNames{"tree_storage", "stone_storage", "food_storage", "iron_storage"};
constexpr float kFirstFlight = 40;  // seconds: the first plane comes 30 s after the start
constexpr float kCarryOff = 300;    // seconds for four workers to empty a crate

// Searches the scene anew on each call. Don't keep the pointers across a wait, as a crate leaves
// the scene once it is emptied.
std::vector<AirDrop*> Crates() { return Scenes::FindAll<AirDrop>(true); }

/// What the crates on the island hold, by kind and resource, reserved or not.
std::map<std::pair<AirDropType, ResourceType>, int> Contents() {
    // Crates of one kind are added together: two common ones with 5 and 7 Tree give a single entry
    // of 12. Emptied piles are left out, so a pile at zero and a missing pile compare equal, which
    // the restart test needs.
    std::map<std::pair<AirDropType, ResourceType>, int> held;
    for (AirDrop* crate : Crates()) {
        for (const Ref<CollectableResource>& pile : crate->ResList()) {
            if (pile->CurrentAmount() > 0) held[{crate->AirDropType, pile->Type()}] += pile->CurrentAmount();
        }
    }
    return held;
}

int Stock(ResourceType type) { return ResourcesInstance::Instance->GetConcreteStorage(type)->CurrentAmount(); }

// False while there is no crate at all, so a wait on it cannot succeed before the drop has
// appeared.
bool AllLanded() {
    for (AirDrop* crate : Crates()) {
        if (!crate->OnGround()) return false;
    }
    return !Crates().empty();
}

class SupplyDrops : public WholeGame {
protected:
    /// A colony past its tutorial with its four storages built and empty, and four workers.
    Playtest& Colony() {
        Playtest& game = ReturningPlayer(30);
        game.Set(std::string{TutorList::kTutorialDoneKey}, 1);
        game.Set(std::string{TutorList::kCurrentStepKey}, 26);
        game.Set("Characters Count", 4);
        // The first far tower stands: it brings out the call-a-plane button.
        game.Set(TowerAttackable::CraftLevelKey(0), 1);
        for (std::size_t i = 0; i < kNames.size(); ++i) {
            game.Set(std::string("craft_lvl_") + kStorageCrafts[i], 1);
            game.Set(std::string("craft_lvl_") + kStorageNames[i], 1);
            // Empty storages with room for 60 of each, so that lack of space does not stop the
            // carrying.
            game.Set(std::string(ResourceStorage::kMaxAmountKeyPrefix) + kNames[i], 60);
            game.Set(std::string(ResourceStorage::kAmountKeyPrefix) + kNames[i], 0);
        }
        game.Start("map_1");
        game.Wait(2);
        return game;
    }
};

// One row of the offer test: how the panel is opened, which button is tapped and what crate must
// come of it. The food flag also picks the rewards to look for in the storages.
struct OfferCase {
    const char* name;
    bool plane;          // the passing plane's offer, or the HUD's call-a-plane reward
    const char* button;  // the offer's button
    bool food;
    AirDropType kind;
};

TEST_F(SupplyDrops, EachOfferButtonDropsItsPartAndTheWorkersCarryItIntoTheStorages) {
    const OfferCase cases[] = {
        {"code 6", true, "offer/plane_resources", false, AirDropType::Common},
        {"code 8", true, "offer/plane_food", true, AirDropType::Food},
        {"code 3", false, "offer/resources", false, AirDropType::Common},
        {"code 9", false, "offer/food", true, AirDropType::Food},
    };
    for (const OfferCase& c : cases) {
        SCOPED_TRACE(c.name);
        Playtest& game = Colony();
        if (c.plane) {
            // The plane has to be waited for, since it comes by its own timer; the button on the
            // display can be tapped straight away.
            ASSERT_TRUE(WaitToSee(game, "world/plane", kFirstFlight));
            game.Tap("world/plane");
        } else {
            game.Tap("hud/plane");
        }
        ASSERT_TRUE(WaitToSee(game, c.button, 2));
        // Read while the panel is open and kept as a copy, because the amounts are still needed
        // long after it has closed.
        const std::vector<AirDropReward> offer = c.plane ? InstanceCollection::Instance->FlyManager()->Offer()
                                                         : InstanceCollection::Instance->RewardCallAPlane()->Offer();
        ASSERT_EQ(offer.size(), 4u) << "one reward per built storage";
        std::map<ResourceType, int> before;
        // Taken before the tap, so that nothing from the crate is in these figures yet.
        for (const AirDropReward& reward : offer) before[reward.Type] = Stock(reward.Type);

        game.Tap(c.button);
        // Exactly one, as each case starts from a fresh save.
        EXPECT_EQ(SavedInt(game, AllAds::kAdsWatchedKey), 1);
        EXPECT_FALSE(Shows(game, c.button)) << "the panel closes";
        game.Wait(0.5f);
        // Stops the test on failure, because the next line indexes the first crate.
        ASSERT_EQ(Crates().size(), 1u);
        EXPECT_EQ(Crates()[0]->AirDropType, c.kind);
        EXPECT_TRUE(game.WaitUntil(AllLanded, 20));

        EXPECT_TRUE(game.WaitUntil([] { return Crates().empty(); }, kCarryOff)) << "the workers empty the crate";
        for (const AirDropReward& reward : offer) {
            // The food button brings only the Food reward and the other button the remaining
            // three, so the half that was not chosen is skipped.
            if ((reward.Type == ResourceType::Food) != c.food) continue;
            // A lower bound, since workers also gather by themselves: with 4 before and a reward
            // of 10, a stock of 14 passes and so does 16.
            const int expected = before[reward.Type] + reward.Amount;
            // The last loads are still on their way when the crate goes.
            EXPECT_TRUE(game.WaitUntil([&] { return Stock(reward.Type) >= expected; }, 30))
                << ResourceTypeName(reward.Type) << " " << Stock(reward.Type) << " of " << expected;
        }
        EXPECT_TRUE(game.Stats().errors.empty());
        // The next case counts watched ads from zero again and needs its storages empty.
        ForgetTheSave();
    }
}

TEST_F(SupplyDrops, ATappedPlaneHangsWhileItsOfferIsOpenAndFliesOnUntappableAfterItsDrop) {
    Playtest& game = Colony();
    ASSERT_TRUE(WaitToSee(game, "world/plane", kFirstFlight));
    game.Tap("world/plane");
    ASSERT_TRUE(WaitToSee(game, "offer/close", 2));
    EXPECT_TRUE(Shows(game, "offer/plane_food")) << "the food storage stands";
    EXPECT_FALSE(Shows(game, "offer/resources")) << "only the plane's buttons";
    game.Tap("offer/close");
    game.Wait(0.5f);  // world taps count again once the window's flag is cleared
    // Closing the window must not use up the offer: the same plane is tapped again and now drops
    // its crate.
    EXPECT_TRUE(Shows(game, "world/plane")) << "closed without a choice, the plane flies on";
    game.Tap("world/plane");
    ASSERT_TRUE(WaitToSee(game, "offer/plane_resources", 2));
    game.Tap("offer/plane_resources");
    game.Wait(1);
    // The plane may already be out of view by now, and then there is nothing to tap.
    if (Shows(game, "world/plane")) {
        game.Tap("world/plane");
        game.Wait(0.2f);
        EXPECT_FALSE(Shows(game, "offer/close")) << "after the drop a tap on the plane opens nothing";
    }
    // Still one crate, so neither the closed window nor the tap after the drop brought another.
    EXPECT_EQ(Crates().size(), 1u);
    // The 50 seconds count from here, when the plane has been under way for some time, so they
    // cover the rest of its flight.
    EXPECT_TRUE(game.WaitUntil([] { return !InstanceCollection::Instance->FlyManager()->IsFlying(); }, 50))
        << "the plane is put away 45 s after it set out";
}

/// The moments of a crate's life at which the player may quit.
enum class Moment { Falling, Landed, PartlyCarried, Emptied };

TEST_F(SupplyDrops, ACratesContentsSurviveARestartAtAnyMoment) {
    // Each moment gets a colony and save of its own, and the trace gives it as a number: 0 for
    // Falling up to 3 for Emptied.
    for (Moment moment : {Moment::Falling, Moment::Landed, Moment::PartlyCarried, Moment::Emptied}) {
        SCOPED_TRACE(static_cast<int>(moment));
        Playtest& game = Colony();
        game.Tap("hud/plane");
        ASSERT_TRUE(WaitToSee(game, "offer/resources", 2));
        game.Tap("offer/resources");
        // Asked for again at once, so two crates are out together, a common one and one with food,
        // and both have to survive.
        game.Tap("hud/plane");
        ASSERT_TRUE(WaitToSee(game, "offer/food", 2));
        game.Tap("offer/food");
        switch (moment) {
            case Moment::Falling: break;
            case Moment::Landed: ASSERT_TRUE(game.WaitUntil(AllLanded, 20)); break;
            case Moment::PartlyCarried: {
                ASSERT_TRUE(game.WaitUntil(AllLanded, 20));
                // Compared as a whole, so the wait ends at the first unit taken from either crate.
                // A reservation alone does not end it, as Contents() counts reserved units too.
                const auto full = Contents();
                ASSERT_TRUE(game.WaitUntil([&] { return Contents() != full; }, 60)) << "the workers start on it";
                break;
            }
            case Moment::Emptied: ASSERT_TRUE(game.WaitUntil([] { return Crates().empty(); }, kCarryOff)); break;
        }
        // Read directly before the restart with no wait between, so no worker can take anything
        // after the count.
        const auto held = Contents();
        game.Restart();
        // Kept short: with a longer wait the workers could carry units off and the comparison
        // below would fail for that reason.
        game.Wait(0.5f);
        // For Emptied both sides are empty, which shows that a finished crate does not come back
        // with the save.
        EXPECT_EQ(Contents(), held);
        // Left out for Emptied, where AllLanded() stays false without crates and the wait could
        // only run out.
        if (moment != Moment::Emptied) {
            EXPECT_TRUE(game.WaitUntil(AllLanded, 5));
        }
        EXPECT_TRUE(game.Stats().errors.empty());
        // Otherwise crates left over from this moment would be loaded into the next colony and
        // counted with its own.
        ForgetTheSave();
    }
}

}  // namespace
