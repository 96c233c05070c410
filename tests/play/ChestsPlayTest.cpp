// Whole-game stories of the chests, by touches: the pier's free chest that the ship brings, and the first key ever
// picked up, which shows the player where the wood chest stands.
#include <string>

#include <gtest/gtest.h>

#include "economy/DroppedGem.h"
#include "economy/Key.h"
#include "economy/LootSpawner.h"
#include "economy/Wallet.h"
#include "events/Chest.h"
#include "events/MapOfChests.h"
#include "events/PierStation.h"
#include "frame/CameraController.h"
#include "frame/InstanceCollection.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/scene/Scenes.h"
#include "services/TutorList.h"
#include "support/WholeGame.h"

namespace {

using namespace whole_game;

constexpr float kShipTrip = 40;  // seconds, at most, from the tap on the pier to its chest on the boards

/// After the tutorial, on the sixth day, with the pier built at level 1 and not a key in the wallet.
Playtest& WithThePier(Playtest& game) {
    game.Set(std::string{TutorList::kTutorialDoneKey}, 1);
    game.Set(std::string{TutorList::kCurrentStepKey}, 26);
    game.Set("DaysCounter", 6);
    game.Set("craft_lvl_24", 1);
    game.Set("craft_lvl_unique_lighthouse", 1);
    game.Set("current_building_progress_24_1", 3);
    game.Set(Wallet::kKeysKey, 0);
    return game;
}

TEST_F(WholeGame, ThePiersShipBringsAFreeChestThatOpensWithoutKeysAndThenGoes) {
    Playtest& game = WithThePier(ReturningPlayer(30));
    game.Start("map_1");
    ASSERT_TRUE(WaitToSee(game, "world/pier", 5));
    EXPECT_FALSE(Shows(game, "world/pier_chest_wood")) << "no chest before the trip";
    game.Tap("world/pier");
    ASSERT_TRUE(WaitToSee(game, "world/pier_chest_wood", kShipTrip)) << "the ship drops the level's chest";
    EXPECT_FALSE(Shows(game, "world/pier_chest_silver"));

    game.Events();
    game.Tap("world/pier_chest_wood");
    game.Wait(0.5f);
    const Chest& chest = *Scenes::Root().FindInChildren<PierStation>(true)->_wood;
    EXPECT_TRUE(chest.IsCollected()) << "a free chest opens with no key in the wallet";
    EXPECT_EQ(SavedInt(game, Wallet::kKeysKey), 0);
    EXPECT_TRUE(game.WaitUntil([] { return !Scenes::FindAll<DroppedGem>().empty(); }, 2)) << "it showers gems";
    EXPECT_TRUE(game.WaitUntil([&] { return !chest.Object().IsActive(); }, 10)) << "and goes after its while";
    EXPECT_FALSE(Shows(game, "world/pier_chest_wood"));
    EXPECT_TRUE(game.Stats().errors.empty());
}

TEST_F(WholeGame, TheFirstKeyEverPickedUpGlidesTheCameraToTheWoodChest) {
    Playtest& game = WithThePier(ReturningPlayer(30));
    game.Start("map_1");
    game.Wait(2);
    // A key lies in the camp, as a beaten boss leaves it.
    InstanceCollection& registry = *InstanceCollection::Instance;
    registry.LootSpawner()->SpawnKey(Vec3{0, 0, 6});
    ASSERT_TRUE(WaitToSee(game, "world/key", 2));
    const SceneObject& camera = registry.CameraController()->NormalCamera()->Object();
    const Vec3 chest = registry.MapOfChests()->_wood->Object().Parent()->Position();
    const float before = Distance(Vec2{camera.Position().x, camera.Position().z},
                                  Vec2{chest.x, chest.z - CameraController::kLookAtBack});

    game.Tap("world/key");
    game.Wait(MapOfChests::kLookSeconds + 0.2f);
    EXPECT_EQ(SavedInt(game, Key::SHOWEDHINT), 1);
    EXPECT_GE(SavedInt(game, Wallet::kKeysKey), 1);
    const Vec2 looking{camera.Position().x, camera.Position().z};
    EXPECT_GT(before, 4) << "the wood chest stands out of the first view";
    EXPECT_LT(Distance(looking, Vec2{chest.x, chest.z - CameraController::kLookAtBack}), 0.5f)
        << "the camera looks at the wood chest";
    EXPECT_TRUE(Shows(game, "world/chest_wood"));

    EXPECT_TRUE(game.Stats().errors.empty());
}

}  // namespace
