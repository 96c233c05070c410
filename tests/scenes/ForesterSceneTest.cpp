/*
 * Plays the forester's lodge in the loaded island scene, from the first chopped tree to the pack
 * that ends up in a crate. A test first saves the craft levels and stock, then loads the map and
 * looks up the manager, the storage and the grove, which the helpers depend on. Progress is
 * awaited by condition with a time limit, not by fixed delays, and wood is counted at both ends to
 * show that none is gained or lost. The picture test follows the same course and saves frames on
 * the way.
 */
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/CharactersContainer.h"
#include "economy/BackPack.h"
#include "economy/CollectableList.h"
#include "economy/CollectableResource.h"
#include "economy/DeliverPackLumberState.h"
#include "economy/ForesterView.h"
#include "economy/ForesterWarehouseManager.h"
#include "economy/LumberAnimator.h"
#include "economy/Lumberjack.h"
#include "economy/ResourceStorageForester.h"
#include "events/AirDrop.h"
#include "frame/FadingManager.h"
#include "frame/FadingObject.h"
#include "frame/PopUp.h"
#include "platform/camera/Camera.h"
#include "platform/physics/Collider.h"
#include "platform/render/Render.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Prefs.h"
#include "platform/text/Localization.h"
#include "platform/ui/Text.h"
#include "platform/ui/Ui.h"
#include "support/GameSceneTest.h"

namespace {

/// The island with the forester's lodge built: its craft's level saved by id and by name, a small wood storage so
/// that the warehouse fills within a minute, and `stock` units already in it.
class ForesterOnTheIsland : public GameSceneTest {
protected:
    // Everything is saved before Load, so that the scene starts with a built lodge. The pointers
    // are looked up afterwards because they refer to objects of the loaded scene; GroveWood and
    // TapLodge must not be called before that.
    void LoadBuilt(int woodCapacity, int stock) {
        Prefs::SetInt("craft_lvl_22", 1);
        Prefs::SetInt(ForesterWarehouseManager::kCraftLevelKey, 1);
        Prefs::SetInt("current_building_progress_22_1", 3);  // its site finished the first level
        Prefs::SetInt("craft_lvl_3", 1);
        Prefs::SetInt("craft_lvl_tree_storage", 1);
        Prefs::SetInt("saved_storage_max_amount_Tree", woodCapacity);
        Prefs::SetInt(ResourceStorageForester::kAmountKey, stock);
        Load("map_1");
        manager = Scenes::FindAll<ForesterWarehouseManager>(true).front();
        storage = Scenes::FindAll<ResourceStorageForester>(true).front();
        grove = Root().FindDescendant("forester grove");
    }

    /// Runs until `done` holds, for at most `seconds`; false when it never did.
    template <class Done>
    bool RunUntil(Done done, float seconds) {
        // The condition is tested before each step of 0.05 s, so one that already holds costs no
        // game time. A limit of 30 s allows about 600 steps.
        for (float t = 0; t < seconds; t += 0.05f) {
            if (done()) return true;
            Step(0.05f);
        }
        // Catches a condition that became true in the very last step.
        return done();
    }

    int GroveWood() const {
        int total = 0;
        for (const auto& child : grove->Children()) {
            // Children that are not collectable resources add nothing to the sum.
            if (auto* tree = child->Find<CollectableResource>()) total += tree->CurrentAmount();
        }
        return total;
    }

    /// Taps the lodge where the player sees it, through the world's tap dispatcher.
    void TapLodge() {
        const Collider& box = *manager->_collider;
        // Aims 1.4 m above the position of the collider's object and converts that to a screen
        // point, so the tap depends on where the camera stands at this moment.
        const auto at = Camera::Main()->WorldToScreenPoint(box.Object().Position() + Vec3{0, 1.4f, 0});
        // A failure here leaves only this helper; the calling test goes on without the tap.
        ASSERT_TRUE(at.has_value());
        TapAt(Vec2{at->x, at->y});
    }

    ForesterWarehouseManager* manager = nullptr;
    ResourceStorageForester* storage = nullptr;
    SceneObject* grove = nullptr;
};

TEST_F(ForesterOnTheIsland, TheLumberjackComesChopsTheGroveAndFillsTheWarehouse) {
    // Room for 4 with 1 in stock leaves exactly 3 units to chop, the number checked against the
    // grove further down.
    LoadBuilt(4, 1);
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(grove, nullptr);
    ASSERT_EQ(manager->Level(), 1);
    Lumberjack* jack = manager->Lumberjack();
    ASSERT_NE(jack, nullptr) << "the built lodge brings its lumberjack at start";
    EXPECT_EQ(Scenes::FindAll<CharactersContainer>(true).front()->Lumberjack(), jack);
    EXPECT_EQ(storage->MaxAmount(), 4);
    EXPECT_EQ(storage->CurrentAmount(), 1);
    const SceneObject* lodge = Root().FindDescendant("unique_forester_1");
    ASSERT_NE(lodge, nullptr);
    EXPECT_TRUE(lodge->IsActive()) << "the lodge stands";

    // The grove is his alone: the registry's trees are the map's, the grove's trees are the lodge's.
    ASSERT_EQ(manager->Trees().size(), 4u);
    for (const auto& tree : Scenes::FindAll<CollectableList>(true).front()->Trees()) {
        EXPECT_NE(tree->Object().Parent(), grove) << tree->Object().Name();
    }
    // Taken before he starts chopping, as the reference for the wood that leaves the grove.
    const int groveBefore = GroveWood();

    ASSERT_TRUE(RunUntil([&] { return jack->_animator->IsToolActive(); }, 30)) << "he reaches a grove tree and chops";
    ASSERT_TRUE(RunUntil([&] { return manager->IsFull(); }, 120));
    EXPECT_EQ(storage->CurrentAmount(), 4);
    EXPECT_EQ(Prefs::GetInt(ResourceStorageForester::kAmountKey), 4);
    // 4 in stock at the end less 1 at the start makes 3. A larger difference would mean wood lost
    // on the way, a smaller one wood from elsewhere.
    EXPECT_EQ(groveBefore - GroveWood(), 3) << "every unit came out of the grove";
    EXPECT_EQ(manager->State(), ForesterWarehouseState::WaitingToTap);
    EXPECT_TRUE(manager->_collider->IsEnabled());
    const PopUp& tooltip = *manager->_view->_popUp;
    EXPECT_TRUE(tooltip.Object().IsActive());
    EXPECT_EQ(tooltip._text->Value(), Localization::Get("Main/tooltip_foresterTap"));
    EXPECT_TRUE(tooltip._noTutor);
    EXPECT_EQ(manager->_view->_txtQuantity->Value(), "4/4");
    // The log pile beside the hut shows the stock: full, every log of the first storage level's layer.
    int logs = 0;
    // Each active log adds 1, as a bool converts to 0 or 1.
    for (const auto& log : storage->Object().FindDescendant("log pile")->Children()) logs += log->IsActiveSelf();
    EXPECT_EQ(logs, 3);
}

TEST_F(ForesterOnTheIsland, ATapOnTheFullLodgeSendsThePackToTheCarriers) {
    // Starting full skips the chopping, so the lodge can be tapped at once.
    LoadBuilt(4, 4);
    ASSERT_TRUE(manager->IsFull());
    Lumberjack& jack = *manager->Lumberjack();
    TapLodge();
    EXPECT_EQ(manager->State(), ForesterWarehouseState::GoingToBase);
    EXPECT_TRUE(manager->IsPackUnderway());
    EXPECT_FALSE(manager->_view->_popUp->Object().IsActive());

    // The cast gives null in any other state, so this waits until he is delivering the pack. By
    // then the 4 units must have moved from the storage to his back; the same 4 are looked for in
    // the crate below.
    ASSERT_TRUE(RunUntil([&] { return dynamic_cast<DeliverPackLumberState*>(jack.CurrentState()); }, 40));
    EXPECT_EQ(storage->CurrentAmount(), 0);
    EXPECT_EQ(jack.BackPack().CurrentResourceCount(), 4);
    ASSERT_TRUE(RunUntil([&] { return !manager->IsPackUnderway(); }, 40));
    const std::vector<AirDrop*> crates = Scenes::FindAll<AirDrop>(true);
    ASSERT_EQ(crates.size(), 1u);
    EXPECT_EQ(crates[0]->AirDropType, AirDropType::ForesterPack);
    ASSERT_EQ(crates[0]->AirdropRewards.size(), 1u);
    EXPECT_EQ(crates[0]->AirdropRewards[0].Amount, 4);
    EXPECT_EQ(crates[0]->endPos, Root().FindDescendant("forester drop")->Position());
    // Compared over the ground, so that a difference in height between him and the delivery point
    // does not count.
    EXPECT_LT(Distance(Flat(jack.Position()), Flat(jack.DeliveryPoint()->Object().Position())), 0.6f);
}

TEST_F(ForesterOnTheIsland, BeforeItIsBuiltThereIsNoLumberjackAndTheGroveStands) {
    // LoadBuilt is not used, as it would save the lodge as built. The two pointers this test needs
    // are therefore looked up by hand, and `storage` stays null.
    Prefs::SetInt("craft_lvl_3", 1);
    Load("map_1");
    manager = Scenes::FindAll<ForesterWarehouseManager>(true).front();
    grove = Root().FindDescendant("forester grove");
    const int wood = GroveWood();
    RunFor(12, 0.05f);
    EXPECT_EQ(manager->Lumberjack(), nullptr);
    EXPECT_EQ(GroveWood(), wood);
    EXPECT_FALSE(manager->_collider->IsEnabled());
    EXPECT_FALSE(Root().FindDescendant("warehouse")->FindDescendant("stock")->IsActive());
}

/// The lumberjack at work beside his lodge, in daylight with the light grown over the grove (a zone of 19 m), the
/// camera brought over to the lodge. Pictures go to the folder in QUILLMERE_PICTURES when it is set.
class ForesterPicture : public ForesterOnTheIsland {
protected:
    void SetUp() override {
        // Skipping in SetUp keeps the test body from running where nothing can be drawn.
        if (!Render::CanDraw()) GTEST_SKIP() << "no graphics context can be made here";
        Render::SetOverlay([] { Ui::Draw(); });
    }
    void TearDown() override {
        // The overlay is set on the renderer, not on the fixture, so it is taken off here before
        // the scene is torn down.
        Render::SetOverlay(nullptr);
        ForesterOnTheIsland::TearDown();
    }
    void Save(const std::string& name) {
        SceneObject& rig = *Root().FindDescendant("touch camera");
        // Worked out from `home` each time, not from the rig's present place, so repeated saves do
        // not drift. The offsets add up to (2, 0, -2.3): with the storage at x 10, z 5 the rig
        // goes to `home` plus (12, 0, 2.7).
        rig.SetPosition(home + Flat(storage->Object().Position()) - Vec3{0, 0, 1.3f} + Vec3{2, 0, -1});
        // One step after moving the rig, so that the scene is updated before the frame is drawn.
        Step();
        Render::DrawFrame();
        if (const char* folder = std::getenv("QUILLMERE_PICTURES")) Render::SavePng(std::string(folder) + "/" + name);
    }
    // The rig's position as loaded; it has to be set after the map is loaded and before the first
    // Save, which moves the rig.
    Vec3 home{};
};

TEST_F(ForesterPicture, TheLumberjackAtWork) {
    Prefs::SetInt(FadingManager::kLevelKey, 4);
    Prefs::SetFloat(FadingObject::DistanceKey(0), 19);
    // An empty warehouse with room for 3 gives him several trips, leaving time for the chopping
    // and carrying pictures before it is full.
    LoadBuilt(3, 0);
    home = Root().FindDescendant("touch camera")->Position();
    Lumberjack& jack = *manager->Lumberjack();
    ASSERT_TRUE(RunUntil([&] { return jack._animator->IsToolActive(); }, 30));
    RunFor(0.4f);
    Save("forester_chopping.png");
    // A load on his back alone is not enough, as he may still be chopping; the tool must be away
    // too.
    ASSERT_TRUE(
        RunUntil([&] { return jack.BackPack().CurrentResourceCount() > 0 && !jack._animator->IsToolActive(); }, 30));
    RunFor(0.8f);
    Save("forester_carrying.png");
    // Full storage and a seated lumberjack together mark the pause before the tap, so the picture
    // does not catch him still on his way.
    ASSERT_TRUE(RunUntil([&] { return manager->IsFull() && jack._animator->IsSit(); }, 120));
    RunFor(0.5f);
    Save("forester_full.png");
    TapLodge();
    ASSERT_TRUE(RunUntil([&] { return dynamic_cast<DeliverPackLumberState*>(jack.CurrentState()); }, 40));
    RunFor(1.5f);
    Save("forester_pack.png");
}

}  // namespace
