#include <string>
#include <vector>

#include "characters/AroundPlacer.h"
#include "characters/Character.h"
#include "characters/CharactersContainer.h"
#include "economy/BackPack.h"
#include "economy/BuildingBase.h"
#include "economy/CollectableResource.h"
#include "economy/CollectingLumberState.h"
#include "economy/DeliverPackLumberState.h"
#include "economy/ForesterWarehouseManager.h"
#include "economy/IdleLumberState.h"
#include "economy/LumberAnimator.h"
#include "economy/LumberMover.h"
#include "economy/Lumberjack.h"
#include "economy/ResourceStorage.h"
#include "economy/ResourceStorageForester.h"
#include "economy/ResourcesInstance.h"
#include "economy/StorageDisplayQuantityForester.h"
#include "economy/UnloadingLumberState.h"
#include "events/AirDrop.h"
#include "frame/InstanceCollection.h"
#include "platform/animation/Animator.h"
#include "platform/navigation/NavAgent.h"
#include "platform/physics/Collider.h"
#include "platform/render/ModelRenderer.h"
#include "platform/storage/Prefs.h"
#include "support/EngineTest.h"
#include "support/Workers.h"

namespace {

/// A ring of four stand positions round `object`, facing its centre.
AroundPlacer& PutRing(SceneObject& object) {
    AroundPlacer& ring = object.Add<AroundPlacer>();
    for (Vec3 at : {Vec3{1.2f, 0, 0}, Vec3{-1.2f, 0, 0}, Vec3{0, 0, 1.2f}, Vec3{0, 0, -1.2f}}) {
        ring.AddPosition(object.AddChild("stand", at));
    }
    return ring;
}

/// The forester on flat ground: a wood storage of capacity `woodCapacity`, a grove of trees, the warehouse holding
/// `stock`, its site, and a roster that makes a lumberjack of the lumberjack's own controller.
class ForesterTest : public EngineTest {
protected:
    void Build(int level, int woodCapacity, int stock, std::vector<int> trees) {
        BuildFlatGround();
        Prefs::SetInt(ForesterWarehouseManager::kCraftLevelKey, level);
        Prefs::SetInt(ResourceStorageForester::kAmountKey, stock);
        Prefs::SetInt("saved_storage_max_amount_Tree", woodCapacity);

        InstanceCollection& registry = Root().AddChild("registry").Add<InstanceCollection>();
        SceneObject& storages = Root().AddChild("storages");
        storages.SetActive(false);
        wood = &storages.AddChild("wood").Add<ResourceStorage>();
        storages.Add<ResourcesInstance>()._tree = wood;

        SceneObject& rosterObject = Root().AddChild("roster");
        rosterObject.SetActive(false);
        CharactersContainer& roster = rosterObject.Add<CharactersContainer>();
        roster.IsTest = true;
        registry._charactersContainer = roster;
        roster._lumberjackTemplate = [](SceneObject& parent) -> Lumberjack& {
            SceneObject& object = parent.AddHiddenChild("lumberjack");
            object.Add<ModelRenderer>("lumberjack");
            object.Add<NavAgent>()._speed = 4;
            object.Add<Animator>(Controllers::Get("lumberjack"));
            object.Add<LumberMover>();
            object.Add<LumberAnimator>();
            return object.Add<Lumberjack>();
        };
        roster._lumberjackSpawnPoint = Root().AddChild("lumberjack spawn", Vec3{0, 0, -4});
        roster._lumberjackIdlePoint = Root().AddChild("lumberjack rest", Vec3{-4, 0, -4}).Add<Point>();
        roster._lumberjackUnloadingPoint = Root().AddChild("unloading", Vec3{8, 0, 0}).Add<Point>();

        SceneObject& forester = Root().AddChild("forester", Vec3{0, 0, 4});
        forester.SetActive(false);
        site = &forester.AddChild("site").Add<BuildingBase>();
        SceneObject& grove = Root().AddChild("grove");
        grove.SetActive(false);
        for (std::size_t i = 0; i < trees.size(); ++i) {
            SceneObject& object = grove.AddChild("tree", Vec3{-6 + 3.f * static_cast<float>(i), 0, 10});
            Tree& tree = object.Add<Tree>();
            tree._maxQuantity = trees[i];
            tree._placer = PutRing(object);
            this->trees.push_back(&tree);
        }
        grove.AddChild("not a tree");

        storage = &forester.Add<ResourceStorageForester>();
        storage->_aroundPlacer = PutRing(forester);
        storage->_pointForDrop = Root().AddChild("drop", Vec3{8, 0, 1});
        storage->_airDrop = [this](SceneObject& parent) -> AirDrop& {
            AirDrop& crate = parent.AddHiddenChild("crate").Add<AirDrop>();
            crates.push_back(&crate);
            return crate;
        };
        manager = &forester.Add<ForesterWarehouseManager>();
        storage->_foresterManager = manager;
        manager->_storage = storage;
        manager->_build = site;
        manager->_treeParent = grove;
        manager->_collider = forester.Add<BoxCollider>(Vec3{3, 3, 3});

        storages.SetActive(true);
        grove.SetActive(true);
        rosterObject.SetActive(true);
        forester.SetActive(true);
        Step();
    }

    Lumberjack& Jack() { return *manager->Lumberjack(); }
    template <class State>
    bool In() {
        return dynamic_cast<State*>(Jack().CurrentState()) != nullptr;
    }
    /// Runs until `done` holds, for at most `seconds`; false when it never did.
    template <class Done>
    bool RunUntil(Done done, float seconds) {
        for (float t = 0; t < seconds; t += kFrame) {
            if (done()) return true;
            Step();
        }
        return done();
    }

    ResourceStorage* wood = nullptr;
    BuildingBase* site = nullptr;
    ResourceStorageForester* storage = nullptr;
    ForesterWarehouseManager* manager = nullptr;
    std::vector<Tree*> trees;
    std::vector<AirDrop*> crates;
};

TEST_F(ForesterTest, TheWarehouseHoldsTheWoodCapacityTimesTheLevelAndKeepsItsStockInTheSave) {
    Build(2, 40, 30, {});
    EXPECT_EQ(storage->MaxAmount(), 80);
    EXPECT_EQ(storage->CurrentAmount(), 30);  // restored
    EXPECT_EQ(manager->State(), ForesterWarehouseState::CollectingTrees);
    EXPECT_FALSE(manager->_collider->IsEnabled());

    wood->UpgradeStorage(20, 1);  // the wood storage grows to 60
    EXPECT_EQ(storage->MaxAmount(), 120);

    storage->AddAmount(100, ResourceType::Stone);  // cut to the capacity, whatever the type
    EXPECT_EQ(storage->CurrentAmount(), 120);
    EXPECT_EQ(Prefs::GetInt(ResourceStorageForester::kAmountKey), 120);
    EXPECT_TRUE(manager->IsFull());
    EXPECT_EQ(manager->State(), ForesterWarehouseState::WaitingToTap);
    EXPECT_TRUE(manager->_collider->IsEnabled());

    EXPECT_FALSE(storage->SubtractAmount(121));
    EXPECT_EQ(storage->CurrentAmount(), 120);
    EXPECT_TRUE(storage->SubtractAmount(120));
    EXPECT_EQ(Prefs::GetInt(ResourceStorageForester::kAmountKey), 0);
    EXPECT_EQ(manager->State(), ForesterWarehouseState::CollectingTrees);
}

TEST_F(ForesterTest, TheStacksFollowTheFillShareWithinThePalette) {
    Prefs::SetInt("craft_lvl_tree_storage", 3);
    Build(2, 40, 0, {});
    SceneObject& display = Root().AddChild("stacks");
    display.SetActive(false);
    auto& stacks = display.Add<StorageDisplayQuantityForester>();
    stacks._resourceStorage = storage;
    std::vector<SceneObject*> models;
    for (auto* list : {&stacks._listModels1lvl, &stacks._listModels2lvl, &stacks._listModels3lvl}) {
        for (int i = 0; i < 4; ++i) {
            SceneObject& model = display.AddHiddenChild("log");
            list->emplace_back(&model);
            models.push_back(&model);
        }
    }
    display.SetActive(true);
    const auto shown = [&] {
        int count = 0;
        for (SceneObject* model : models) count += model->IsActiveSelf() ? 1 : 0;
        return count;
    };
    struct Case {
        int stock;
        int models;
    };
    // A palette of 12 over a capacity of 80.
    for (Case c : {Case{40, 6}, Case{0, 0}, Case{20, 3}, Case{80, 12}, Case{1, 0}, Case{3, 0}, Case{4, 1}}) {
        storage->SubtractAmount(storage->CurrentAmount());
        storage->AddAmount(c.stock, ResourceType::Tree);
        EXPECT_EQ(shown(), c.models) << c.stock << " units";
        EXPECT_EQ(stacks.ShownCount(), c.models) << c.stock << " units";
    }
    // With no capacity (the wood storage not yet grown) nothing shows and nothing is looked up past the palette.
    wood->UpgradeStorage(-40, 1);
    EXPECT_EQ(storage->MaxAmount(), 0);
    EXPECT_EQ(shown(), 0);
}

TEST_F(ForesterTest, TheLumberjackChopsHisLevelsWorthAndUnloadsItLastInFirst) {
    // Level 3 and room for 3: the wood storage of 10 makes 30, 27 are in.
    Build(3, 10, 27, {5});
    Lumberjack& jack = Jack();
    EXPECT_EQ(jack.Capacity(), 3);
    // He asks for his trip at once; the tree has promised 3 of its 5.
    EXPECT_TRUE(In<CollectingLumberState>());
    EXPECT_EQ(trees[0]->FutureAmount(), 2);
    EXPECT_EQ(jack.State(), CharacterState::NotIdle);

    ASSERT_TRUE(RunUntil([&] { return jack.BackPack().CurrentResourceCount() == 3; }, 30));
    EXPECT_TRUE(jack._animator->IsToolActive() || In<UnloadingLumberState>());
    ASSERT_TRUE(RunUntil([&] { return storage->CurrentAmount() == 30; }, 30));
    EXPECT_EQ(trees[0]->CurrentAmount(), 2);
    EXPECT_EQ(jack.BackPack().CurrentResourceCount(), 0);
    // Full: no further trip, he sits down at his idle point and the building waits for a tap.
    EXPECT_EQ(manager->State(), ForesterWarehouseState::WaitingToTap);
    ASSERT_TRUE(RunUntil([&] { return jack._animator->IsSit(); }, 20));
    EXPECT_TRUE(In<IdleLumberState>());
    EXPECT_EQ(trees[0]->FutureAmount(), 2);
    EXPECT_LT(glm::distance(jack.Position(), Vec3{-4, 0, -4}), 0.5f);
}

TEST_F(ForesterTest, AnEmptyTreeSendsHimBackWithNothingAndATripIsNeverOfNothing) {
    Build(2, 10, 0, {1});
    Lumberjack& jack = Jack();
    ASSERT_TRUE(In<CollectingLumberState>());
    EXPECT_EQ(trees[0]->FutureAmount(), 0);  // a trip of 1, the tree's all
    trees[0]->CollectToBackPack(1);          // someone else empties it before he gets there
    ASSERT_TRUE(RunUntil([&] { return In<UnloadingLumberState>(); }, 30));
    EXPECT_EQ(jack.BackPack().CurrentResourceCount(), 0);
    ASSERT_TRUE(RunUntil([&] { return In<IdleLumberState>(); }, 30));
    EXPECT_EQ(storage->CurrentAmount(), 0);
    // The grove has nothing left to promise: the 5-second loop leaves him at rest and the promises alone.
    RunFor(11);
    EXPECT_TRUE(In<IdleLumberState>());
    EXPECT_EQ(trees[0]->FutureAmount(), 0);
}

TEST_F(ForesterTest, OneTapSendsTheWholeStockAsOneCrateAndFurtherTapsWaitForIt) {
    Build(2, 10, 20, {8});
    Lumberjack& jack = Jack();
    ASSERT_TRUE(RunUntil([&] { return In<IdleLumberState>(); }, 10));
    ASSERT_TRUE(manager->IsFull());

    manager->Click();
    EXPECT_EQ(manager->State(), ForesterWarehouseState::GoingToBase);
    EXPECT_TRUE(In<CollectingLumberState>());
    // A second tap, and the scene's control, while he is still on his way or loading: neither starts another loading.
    RunFor(0.5f);
    manager->Click();
    ASSERT_TRUE(RunUntil([&] { return storage->CurrentAmount() < 20; }, 20));
    manager->BringNewDrop();
    manager->Click();
    EXPECT_EQ(manager->State(), ForesterWarehouseState::CollectingTrees);

    ASSERT_TRUE(RunUntil([&] { return In<DeliverPackLumberState>(); }, 10));
    EXPECT_EQ(storage->CurrentAmount(), 0);
    EXPECT_EQ(jack.BackPack().CurrentResourceCount(), 20);
    EXPECT_EQ(jack.BackPack().Capacity(), 20);
    ASSERT_TRUE(RunUntil([&] { return !crates.empty(); }, 20));
    ASSERT_EQ(crates.size(), 1u);
    const AirDrop& crate = *crates[0];
    EXPECT_EQ(crate.AirDropType, AirDropType::ForesterPack);
    ASSERT_EQ(crate.AirdropRewards.size(), 1u);
    EXPECT_EQ(crate.AirdropRewards[0].Amount, 20);
    EXPECT_EQ(crate.AirdropRewards[0].Type, ResourceType::Tree);
    EXPECT_EQ(crate.endPos, (Vec3{8, 0, 1}));
    EXPECT_EQ(crate.startPos, (Vec3{8, 1, 1}));
    EXPECT_FLOAT_EQ(crate.TimeForGround, 0.5f);
    EXPECT_TRUE(crate.Object().IsActiveSelf());
    EXPECT_EQ(jack.BackPack().CurrentResourceCount(), 0);
    EXPECT_FALSE(manager->IsPackUnderway());

    // He waits 2 seconds at the crate, then rests with his own capacity and goes back to the grove.
    RunFor(1.5f);
    EXPECT_TRUE(In<DeliverPackLumberState>());
    ASSERT_TRUE(RunUntil([&] { return !In<DeliverPackLumberState>(); }, 1));
    EXPECT_EQ(jack.BackPack().Capacity(), 2);
    ASSERT_TRUE(RunUntil([&] { return In<CollectingLumberState>(); }, 10));
    RunFor(20);
    EXPECT_EQ(crates.size(), 1u);
    EXPECT_GE(storage->CurrentAmount(), 2);
}

TEST_F(ForesterTest, TheFirstCompletionMakesTheLumberjackAndUpgradesPauseHim) {
    Build(0, 10, 0, {9, 9});
    EXPECT_EQ(manager->Lumberjack(), nullptr);
    RunFor(6);  // no trips before the forester stands
    EXPECT_EQ(trees[0]->FutureAmount() + trees[1]->FutureAmount(), 18);

    Prefs::SetInt(ForesterWarehouseManager::kCraftLevelKey, 1);
    site->OnBuildingComplete.Raise();  // the lumberjack does not exist yet when the upgrade step runs
    ASSERT_NE(manager->Lumberjack(), nullptr);
    EXPECT_EQ(Jack().Capacity(), 1);
    EXPECT_EQ(storage->MaxAmount(), 10);
    EXPECT_EQ(manager->Trees().size(), 2u);
    ASSERT_TRUE(RunUntil([&] { return In<UnloadingLumberState>(); }, 30));

    // The next level starts collecting its price while he carries his unit: he rests, the tap goes off.
    site->B_OnGatheringStart.Raise();
    EXPECT_TRUE(manager->IsStopped());
    EXPECT_FALSE(manager->_collider->IsEnabled());
    ASSERT_TRUE(RunUntil([&] { return In<IdleLumberState>(); }, 5));
    EXPECT_EQ(storage->CurrentAmount(), 0);
    RunFor(6);
    EXPECT_TRUE(In<IdleLumberState>());

    // Done: he goes back and unloads what he carried; the capacity has grown by one wood storage.
    Prefs::SetInt(ForesterWarehouseManager::kCraftLevelKey, 2);
    site->B_OnBuildingComplete.Raise();
    EXPECT_FALSE(manager->IsStopped());
    EXPECT_EQ(storage->MaxAmount(), 20);
    EXPECT_EQ(Jack().Capacity(), 2);
    EXPECT_TRUE(In<UnloadingLumberState>());
    ASSERT_TRUE(RunUntil([&] { return storage->CurrentAmount() == 1; }, 30));
}

}  // namespace
