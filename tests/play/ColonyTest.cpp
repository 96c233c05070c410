// Whole-game stories of the colonists: the island's opening, and workers filling the storages.
#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/Character.h"
#include "characters/CharacterClickable.h"
#include "characters/CharactersContainer.h"
#include "characters/IdlePlace.h"
#include "economy/BackPack.h"
#include "economy/ResourceStorage.h"
#include "economy/ResourceType.h"
#include "economy/ResourcesInstance.h"
#include "economy/TaskSystemBase.h"
#include "frame/CanvasUIScreens.h"
#include "frame/EventManager.h"
#include "frame/FadingManager.h"
#include "frame/FadingObject.h"
#include "frame/InstanceCollection.h"
#include "platform/core/Ref.h"
#include "platform/storage/Prefs.h"
#include "platform/timing/Time.h"
#include "support/WholeGame.h"

namespace {

using namespace whole_game;

// Both helpers look the registry up again on each call and keep nothing, so they reach whatever
// game stands behind Instance at that moment. Call them again after Restart or a new game; a
// reference taken earlier belongs to the run before.
InstanceCollection& Map() { return *InstanceCollection::Instance; }
CharactersContainer& Roster() { return *Map().CharactersContainer(); }

// Counts the start events in the game's event list and checks on the way that each carries the
// result "true"; one with another result fails the test but is still counted. The opening test
// expects 1 before its restart and 0 after it, so it relies on the list not carrying events over.
int CountTutorialStarts(Playtest& game) {
    int starts = 0;
    for (const AnalyticsEvent& event : game.Events()) {
        if (event.name == "tutorial_started") {
            EXPECT_EQ(std::get<std::string>(event.params.at("result")), "true");
            ++starts;
        }
    }
    return starts;
}

TEST_F(WholeGame, TheFirstColonistFallsOutOfThePortalLooksAroundAndWakesTheCrystal) {
    Playtest& first = Game();
    first.Start();
    ASSERT_TRUE(WaitToSee(first, "consent/accept"));
    first.Tap("consent/accept");
    PageThroughTheComic(first);
    ASSERT_TRUE(WaitForScene(first, kFirstMap));

    // The island waits in the dark, with the heads-up display hidden, while the first colonist arrives.
    first.Wait(1.5f);
    // Has to stop the test on failure: front() on an empty band would be undefined behaviour.
    ASSERT_EQ(Band(Roster()).size(), 1u);
    // Good only up to the restart below; the checks after it go through Map() again.
    Character& colonist = *Band(Roster()).front();
    EXPECT_TRUE(colonist.IsFirst);
    EXPECT_EQ(colonist.State, CharacterState::OnPortal) << "out of play while it falls and looks about";
    EXPECT_EQ(Map().CanvasUIScreens()->GetCanvasMode(), CanvasMode::HideMode);
    EXPECT_FALSE(Shows(first, "hud/settings"));
    // Held by reference, so the wait below reads the current distance each time it tests its
    // condition.
    const FadingObject& zone = *Map().FadingManager()->FadingObjectOf();
    EXPECT_LT(zone.Distance(), 1) << "the zone has not opened";
    EXPECT_EQ(SavedInt(first, CharactersContainer::kIsLevelFirstSpawnKey), 1);

    // It looks about, walks up to the crystal and wakes it; the zone opens and, after its two lines, the display
    // comes back and the colonist takes up work.
    ASSERT_TRUE(first.WaitUntil([&] { return zone.Distance() > 11; }, 25)) << "the crystal woke";
    // Measured as soon as the zone is open: once the colonist takes up work it may walk away from
    // the crystal.
    EXPECT_LT(Length(Flat(colonist.Object().Position() - Map().FadingManager()->Object().Position())), 2.f)
        << "it walked up to the crystal";
    EXPECT_EQ(CountTutorialStarts(first), 1);
    ASSERT_TRUE(WaitToSee(first, "hud/settings", 15)) << "the display is back";
    EXPECT_EQ(Map().CanvasUIScreens()->GetCanvasMode(), CanvasMode::NormalMode);
    EXPECT_NE(colonist.State, CharacterState::OnPortal);
    EXPECT_TRUE(first.Stats().errors.empty());

    // The next start skips the opening: the colonist stands about at once.
    first.Restart();
    // No consent or comic is answered this time, so the map has to come up by itself within five
    // seconds.
    ASSERT_TRUE(WaitForScene(first, kFirstMap, 5));
    first.Wait(0.5f);
    EXPECT_EQ(Map().CanvasUIScreens()->GetCanvasMode(), CanvasMode::NormalMode);
    EXPECT_GT(Map().FadingManager()->FadingObjectOf()->Distance(), 11);
    EXPECT_EQ(CountTutorialStarts(first), 0);
}

TEST_F(WholeGame, ATapOnAWorkerOpensTheirWindowOnceTheFirstAdviceWasShown) {
    Playtest& game = ReturningPlayer();
    game.Start("map_1");
    game.Wait(1);
    ASSERT_TRUE(Shows(game, "world/person_0"));
    game.Tap("world/person_0");
    game.Wait(0.5f);
    EXPECT_FALSE(Shows(game, "character/close")) << "locked until the first advice";

    // Written while the game runs and with no restart, so the very next tap has to find the lock
    // open.
    Prefs::SetInt(CharacterClickable::kAdviceHintShowedKey, 1);  // as the first advice does
    game.Tap("world/person_0");
    ASSERT_TRUE(WaitToSee(game, "character/close", 2));
    EXPECT_TRUE(Shows(game, "character/char_0")) << "the button of the worker shown";
    game.Tap("character/close");
    game.Wait(1);
    EXPECT_FALSE(Shows(game, "character/close"));
    EXPECT_TRUE(game.Stats().errors.empty());
}

TEST_F(WholeGame, AutoplayBuildsTheFirstEightCraftsFromANewGameAtRealPrices) {
    Playtest& player = Game();
    player.Start();
    // The position in this list is the craft's id as well as its place in the building order:
    // index 3 is tree_storage, saved under craft_lvl_3 and craft_lvl_tree_storage.
    const char* crafts[] = {"workbench",    "tool_axe",           "tool_pickaxe",  "tree_storage",
                            "food_storage", "equipment_backpack", "stone_storage", "weapon_club"};
    // Asks for both keys, so a craft saved under its id alone does not count as built.
    const auto built = [&player, &crafts](int id) {
        return SavedInt(player, "craft_lvl_" + std::to_string(id)) >= 1 &&
               SavedInt(player, std::string("craft_lvl_") + crafts[id]) >= 1;
    };
    // Plays in slices of one minute and looks before each slice, so a craft that already stands
    // costs no time. One that never comes uses up its ten minutes, is reported, and the loop goes
    // on to the next.
    for (int id = 0; id < 8; ++id) {
        for (int minute = 0; minute < 10 && !built(id); ++minute) player.Autoplay(60);
        EXPECT_TRUE(built(id)) << crafts[id] << " within ten minutes of the one before";
    }
    EXPECT_GE(Roster().GetCharactersCount(false), 2) << "the pickaxe brought a second worker";
    EXPECT_TRUE(player.Stats().errors.empty());
}

// This order is the index shared by the arrays below and by Gathered::units, so a type added or
// moved here has to be moved in all of them. Index 2, for example, is Food: craft 4, food_storage,
// capacity 8.
constexpr std::array<ResourceType, 4> kTypes{ResourceType::Tree, ResourceType::Stone, ResourceType::Food,
                                             ResourceType::Iron};
constexpr std::array<const char*, 4> kNames{"Tree", "Stone", "Food", "Iron"};
// A finished craft is saved under its id and under its name.
constexpr std::array<const char*, 4> kStorageCrafts{"3", "6", "4", "16"};
constexpr std::array<const char*, 4> kStorageNames{"tree_storage", "stone_storage", "food_storage", "iron_storage"};
// Each type has its own capacity, so amounts swapped between two storages show up in the final
// checks.
constexpr std::array<int, 4> kCapacities{12, 10, 8, 6};

/// The units that the bus reports gathered, by type.
struct Gathered : Tracked {
    std::array<int, 4> units{};
    // The handlers capture this and write into units by the index of kTypes, so the object must
    // stay in place while it is bound.
    void Listen(EventManager& bus) {
        bus.TreeCollected.Bind(*this, [this](int n) { units[0] += n; });
        bus.StoneCollected.Bind(*this, [this](int n) { units[1] += n; });
        bus.FoodCollected.Bind(*this, [this](int n) { units[2] += n; });
        bus.IronCollected.Bind(*this, [this](int n) { units[3] += n; });
    }
};

// Adds one for each unit of that type in any worker's backpack; the comparison counts as 1 or 0.
int Carried(ResourceType type) {
    int carried = 0;
    for (const Ref<Character>& character : Band(Roster())) {
        for (ResourceType unit : character->Backpack().Resources()) carried += unit == type;
    }
    return carried;
}

// An amount above the maximum also passes as full here, so that the wait ends; the test's exact
// comparison afterwards catches the overfilling.
bool AllFull(const ResourcesInstance& storages) {
    for (ResourceType type : kTypes) {
        const ResourceStorage& storage = *storages.GetConcreteStorage(type);
        if (storage.CurrentAmount() < storage.MaxAmount()) return false;
    }
    return true;
}

TEST_F(WholeGame, WorkersFillEveryStorageExactlyToCapacityAtAnyFrameRateAndSpeed) {
    for (int fps : {15, 60, 144}) {
        for (int speed = 1; speed <= 5; ++speed) {
            SCOPED_TRACE(std::to_string(fps) + " frames a second at speed " + std::to_string(speed));
            // Each of the fifteen passes gets its own game, and its settings have to be in place
            // before Start.
            Playtest& game = ReturningPlayer(fps);
            game.Set("Characters Count", 3);
            game.Set("craft_lvl_2", 1);  // the pickaxe: workers gather with tools
            for (std::size_t i = 0; i < kTypes.size(); ++i) {
                game.Set(std::string("craft_lvl_") + kStorageCrafts[i], 1);
                game.Set(std::string("craft_lvl_") + kStorageNames[i], 1);
                game.Set(std::string(ResourceStorage::kMaxAmountKeyPrefix) + kNames[i], kCapacities[i]);
            }
            game.Start("map_1");
            game.Wait(0.5f);
            Gathered gathered;
            // A unit collected before this line would be missing from the tally and upset the sum
            // checked at the end.
            gathered.Listen(*EventManager::Instance);
            Time::SetScale(static_cast<float>(speed));
            const ResourcesInstance& storages = *ResourcesInstance::Instance;

            // Dividing by the speed gives each pass the same 900 seconds of game time: 180 seconds
            // of waiting at speed 5.
            const bool full = game.WaitUntil([&] { return AllFull(storages); }, 900.f / static_cast<float>(speed));
            game.Wait(20.f / static_cast<float>(speed));  // whatever was still on its way arrives
            EXPECT_TRUE(full);
            for (std::size_t i = 0; i < kTypes.size(); ++i) {
                const ResourceStorage& storage = *storages.GetConcreteStorage(kTypes[i]);
                EXPECT_EQ(storage.CurrentAmount(), kCapacities[i]) << kNames[i];
                EXPECT_EQ(storage.FutureAmount(), kCapacities[i]) << kNames[i] << ": no promise left open";
                // Holds because the storages start with nothing: 12 Tree stored and 1 in a
                // backpack must match 13 reported. A lost unit makes the right side smaller, a
                // doubled one larger.
                EXPECT_EQ(gathered.units[i], storage.CurrentAmount() + Carried(kTypes[i]))
                    << kNames[i] << ": every unit gathered is stored or carried";
            }
            // Nobody is stuck: with nothing left to fill, every worker rests at the bonfire.
            const IdlePlace& idle = *Map().TaskSystem()->_idlePlace;
            for (const Ref<Character>& character : Band(Roster())) {
                EXPECT_EQ(character->State, CharacterState::Idle) << character->Object().Name();
                EXPECT_TRUE(idle.HaveInPlace(*character)) << character->Object().Name();
            }
            EXPECT_TRUE(game.Stats().errors.empty());
            // The scale is static and outlives the game, so without this the next pass, or the
            // next test, would start at this speed.
            Time::SetScale(1);
            // Otherwise the next pass would begin with the storages this one has filled.
            ForgetTheSave();
        }
    }
}

}  // namespace
