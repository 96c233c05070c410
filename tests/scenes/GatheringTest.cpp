/*
 * Checks the gathering economy of map_1 in the running scene: storages with their counters and
 * stock models, resource nodes, stand rings, the navigation meshes and the shared character stats.
 * Saved state goes into Prefs before Load, so that the scene starts from it; after Load the tests
 * change live objects and read the result back from the scene tree. The test of refused stats is
 * the one that loads no map, since it hands parsed text straight to PutCharacterStats. The last
 * test draws pictures and is skipped where nothing can be drawn.
 */
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "characters/AroundPlacer.h"
#include "characters/CharacterStats.h"
#include "characters/CharactersContainer.h"
#include "characters/IdlePlace.h"
#include "economy/CollectableList.h"
#include "economy/CollectableResource.h"
#include "economy/ResourceStorage.h"
#include "economy/ResourcesInstance.h"
#include "economy/StorageDisplayQuantity.h"
#include "economy/TimerRestoreResource.h"
#include "frame/InstanceCollection.h"
#include "platform/core/Content.h"
#include "platform/core/Errors.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/Navigation.h"
#include "platform/physics/Collider.h"
#include "platform/render/Render.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Text.h"
#include "scenes/Gathering.h"
#include "support/GameSceneTest.h"

namespace {

// Where a worker stands in front of the fire, on the camp's side toward the viewer.
constexpr Vec3 kCamp{0, 0, -2.4f};

class Gathering : public GameSceneTest {
protected:
    // Dereferences the instance unchecked, so call it only once Load has brought the storages up.
    ResourcesInstance& Storages() { return *ResourcesInstance::Instance; }

    /// The stand places of a ring, the foreman's spot left out.
    static std::vector<Vec3> Stands(const AroundPlacer& placer) {
        // A child carrying a Point is the foreman's spot, and the plain children are the places
        // for workers. The ring must have a "stands" descendant, because the search result is used
        // unchecked.
        std::vector<Vec3> places;
        for (const auto& child : placer.Object().FindDescendant("stands")->Children()) {
            if (!child->Find<Point>()) places.push_back(child->Position());
        }
        return places;
    }

    // Gives the counter's text, or "hidden" when it is inactive. A name that is not in the scene
    // also reads as "hidden", so keep the names here in step with the scene.
    static std::string Shown(const std::string& counter) {
        SceneObject* pill = Scenes::Root().FindDescendant(counter);
        if (!pill || !pill->IsActive()) return "hidden";
        return pill->FindDescendant("quantity")->Get<Text>().Value();
    }
};

TEST_F(Gathering, TheCountersFollowTheirStoragesEvenWhileTheHudIsHidden) {
    Prefs::SetInt("craft_lvl_3", 1);
    Prefs::SetInt("saved_storage_max_amount_Tree", 40);
    Prefs::SetInt("RESOURCE_AMOUNT_Tree", 12);
    Load("map_1");
    ASSERT_NE(Storages().Tree(), nullptr);
    ASSERT_NE(Storages().Stone(), nullptr);
    ASSERT_NE(Storages().Food(), nullptr);
    ASSERT_NE(Storages().Iron(), nullptr);
    EXPECT_EQ(Shown("Tree counter"), "12/40");
    for (const char* locked : {"Stone counter", "Food counter", "Iron counter"}) EXPECT_EQ(Shown(locked), "hidden");

    // An event hides the HUD; the stock goes on changing, and the counter shows it when the HUD returns.
    SceneObject& hud = *Root().FindDescendant("hud");
    hud.SetActive(false);
    // The saved 12 plus 3 gives the 15 read below, while the capacity stays at 40.
    Storages().Tree()->AddAmount(3, ResourceType::Tree);
    Storages().UnlockNewRes(ResourceType::Stone);
    // The only frame runs while the HUD is still off, and none follows its return, so the counters
    // must be right at the moment the HUD is switched on.
    Step();
    hud.SetActive(true);
    EXPECT_EQ(Shown("Tree counter"), "15/40");
    EXPECT_NE(Shown("Stone counter"), "hidden") << "an unlocked storage shows its counter";
}

TEST_F(Gathering, StockModelsFillWithTheShareOfTheCapacity) {
    Prefs::SetInt("craft_lvl_tree_storage", 3);  // all three layers of planks
    Prefs::SetInt("saved_storage_max_amount_Tree", 40);
    Prefs::SetInt("RESOURCE_AMOUNT_Tree", 20);
    Prefs::SetInt("craft_lvl_iron_storage", 1);  // the first layer of bars only
    Prefs::SetInt("saved_storage_max_amount_Iron", 10);
    Prefs::SetInt("RESOURCE_AMOUNT_Iron", 10);
    Load("map_1");
    // Counts the active children of "stock"; each bool adds 0 or 1.
    auto shown = [](ResourceStorage& storage) {
        int count = 0;
        for (const auto& model : storage.Object().FindDescendant("stock")->Children()) count += model->IsActive();
        return count;
    };
    ResourceStorage& wood = *Storages().Tree();
    // 20 of 40 is a share of 0.5, and 0.5 x 9 = 4.5 lies midway between two whole counts. The tie
    // goes to the even one, so 4 is right and 5 is not.
    EXPECT_EQ(shown(wood), 4) << "half of nine planks, to the even";
    EXPECT_EQ(wood.Object().Get<StorageDisplayQuantity>().ShownCount(), 4);
    // 10 of 10 is a share of 1, taken over the models of the built level alone. Were the share
    // spread over the higher levels too, more than nine would show.
    EXPECT_EQ(shown(*Storages().Iron()), 9) << "a full first level and nothing of the levels above";
    wood.SubtractAmount(20);
    // 20 - 20 leaves nothing. No frame is stepped in between, so the models must follow the change
    // of amount at once.
    EXPECT_EQ(shown(wood), 0);
    EXPECT_EQ(shown(*Storages().Stone()), 0) << "a storage not yet built shows no stock";
}

TEST_F(Gathering, TheMapHasNodesOfEveryKindThatRegrowSomeInTheDark) {
    Load("map_1");
    int trees = 0, stones = 0, iron = 0, dark = 0;
    int food[3] = {0, 0, 0};
    for (CollectableResource* node : Scenes::FindAll<CollectableResource>(true)) {
        // Start piles hold a single unit and never regrow, so they would fail the checks in this
        // loop; they get their own further down.
        if (node->Object().Find<StartResource>()) continue;
        SCOPED_TRACE(node->Object().Name());
        trees += node->Type() == ResourceType::Tree;
        stones += node->Type() == ResourceType::Stone;
        iron += node->Type() == ResourceType::Iron;
        // The kind of food is used directly as an index into three counts, so the values of
        // TypeFood must stay within 0 to 2.
        if (auto* kind = dynamic_cast<Food*>(node)) ++food[static_cast<int>(kind->TypeFood())];
        dark += node->IsForeign();
        EXPECT_GT(node->MaxAmount(), 1);
        const TimerRestoreResource* regrowth = node->Object().Find<TimerRestoreResource>();
        // Stops the test here, because the next line reads through the pointer.
        ASSERT_NE(regrowth, nullptr);
        EXPECT_GT(regrowth->_restoreTime, 0);
        EXPECT_GE(node->_3dModelRes.size(), 3u) << "a full, a partly gathered and an empty look";
    }
    EXPECT_GT(trees, 0);
    EXPECT_GT(stones, 0);
    EXPECT_GT(iron, 0);
    for (int kind : food) EXPECT_GT(kind, 0) << "apples, fish and farm food";
    EXPECT_GT(dark, 0);

    const CollectableList& list = *Scenes::FindAll<CollectableList>().at(0);
    for (const auto* piles : {&list.StartPlanks(), &list.StartStones()}) {
        // Also guards the calls to front() at the end, which need a pile in each list.
        ASSERT_GE(piles->size(), 6u);
        for (const auto& pile : *piles) {
            EXPECT_EQ(pile->MaxAmount(), 1);
            EXPECT_EQ(pile->Object().Find<TimerRestoreResource>(), nullptr) << "start piles are used up for good";
        }
    }
    // With nothing crafted, wood and stone come from the start piles.
    EXPECT_EQ(list.GetAvailableRandomTree(), list.StartPlanks().front().Get());
    // Despite the name, the pick is fixed in this state: it must be the first pile of the list,
    // not just any of them.
    EXPECT_EQ(list.GetAvailableRandomStone(), list.StartStones().front().Get());
}

TEST_F(Gathering, EveryStandRingHasItsCentreAndForemanSpotAndTheIdlePlaceHoldsItsRing) {
    Load("map_1");
    const auto placers = Scenes::FindAll<AroundPlacer>(true);
    EXPECT_GT(placers.size(), 40u);
    for (AroundPlacer* placer : placers) {
        SCOPED_TRACE(placer->Object().Name());
        EXPECT_FALSE(Stands(*placer).empty());
        ASSERT_NE(placer->ForemanPosition(), nullptr);
        EXPECT_NE(placer->ForemanPosition()->LookAtPoint(), nullptr);
        // The point the workers face is the ring object's own position, so moving the object moves
        // the centre with it.
        EXPECT_EQ(placer->CentralLookAtPoint(), placer->Object().Position());
    }

    const auto places = Scenes::FindAll<IdlePlace>();
    ASSERT_EQ(places.size(), 1u);
    const IdlePlace& idle = *places[0];
    const SphereCollider& trigger = idle.Object().Get<SphereCollider>();
    EXPECT_TRUE(trigger.IsTrigger());
    for (Vec3 stand : Stands(idle.GetAroundPlacer())) {
        // The 0.3 is kept free for the worker's own width: with a trigger of radius 3, a stand
        // would have to lie less than 2.7 from the centre.
        EXPECT_LT(Distance(stand, idle.Object().Position()), trigger.Radius() - 0.3f) << "a worker's collider inside";
    }
}

TEST_F(Gathering, EveryStandPlaceCanBeWalkedToFromTheCamp) {
    Load("map_1");
    // The two numbers select separate meshes: 1 is the one workers walk on, 2 the one for
    // wandering. The test also makes sure that they are not the same mesh.
    const NavMesh* work = Navigation::MeshFor(1);
    ASSERT_NE(work, nullptr);
    ASSERT_NE(Navigation::MeshFor(2), nullptr) << "the wander mesh";
    EXPECT_NE(work, Navigation::MeshFor(2));
    for (AroundPlacer* placer : Scenes::FindAll<AroundPlacer>(true)) {
        for (Vec3 stand : Stands(*placer)) {
            SCOPED_TRACE(placer->Object().Name() + " at " + std::to_string(stand.x) + ", " + std::to_string(stand.z));
            const std::vector<Vec3> path = work->FindPath(kCamp, stand);
            ASSERT_FALSE(path.empty());
            // A path that is not empty may still end short of its goal, so its last point is
            // compared with the stand as well.
            EXPECT_LT(Distance(Flat(path.back()), Flat(stand)), 0.3f);
        }
    }
    // Nearest must find nothing of the wander mesh within 0.5 of the camp point.
    EXPECT_FALSE(Navigation::MeshFor(2)->Nearest(kCamp, 0.5f)) << "what roams the mist keeps out of the camp";
}

TEST_F(Gathering, AWorkerPutBackOnTheMapAtTheFallbackPointWalksOn) {
    Load("map_1");
    SceneObject& worker = Root().AddChild("fallen", Vec3{0, 0.5f, 0});
    NavAgent& agent = worker.Add<NavAgent>();
    agent._speed = 6;
    // Gives the new agent a frame on the map before it is sent anywhere.
    Step();
    const Vec3 goal = Storages().Tree()->AroundPlacer()->GiveNewPosition();
    agent.SetDestination(goal);
    // At speed 6, four seconds are enough for about 24 units of way.
    RunFor(4, 0.05f);
    EXPECT_TRUE(agent.HasArrived());
    EXPECT_LT(Distance(Flat(worker.Position()), Flat(goal)), 0.3f);
}

TEST_F(Gathering, TheSharedStatsComeFromTheContent) {
    Load("map_1");
    const CharacterStats* stats = InstanceCollection::Instance->CharacterStats().Get();
    ASSERT_NE(stats, nullptr);
    EXPECT_EQ(stats->_defaultBuildingSpeed, 1);
    EXPECT_EQ(stats->_defaultBackpackCapacity, 1);
    // The same bound stops the start in the next test, where a health of 20 is refused.
    EXPECT_LT(stats->_defaultHealth, 20);
    for (float duration : {stats->_defaultWoodGatheringDuration, stats->_defaultStoneGatheringDuration,
                           stats->_defaultFoodGatheringDuration, stats->_defaultIronGatheringDuration}) {
        // Gathering time shrinks by a fixed step per level, so 21 steps must leave something over.
        // With the figures of the next test, 3 - 21 x 0.1 = 0.9 passes, while 2.1 - 2.1 = 0 does
        // not.
        EXPECT_GT(duration - 21 * stats->_subtractGatheringDurationValue, 0) << "the last level sold still takes time";
    }
}

TEST_F(Gathering, StatsThatWouldLoseARescueOrEndAStrokeStopTheStart) {
    const std::string good = R"(characters: 1
moveSpeed: 6
moveSpeedStep: 2
backpack: 1
backpackStep: 2
buildingTime: 1
buildingSpeed: 1
buildingSpeedStep: 0.25
gathering: {wood: 3, stone: 3, food: 3, iron: 3}
gatheringStep: 0.1
health: 8
healthStep: 4
damage: 1
damageStep: 1
hitDelay: 1
healing: {bonfire: {value: 1, delay: 1}, zone: {value: 1, delay: 1}}
prices: {moveSpeed: 1, backpack: 1, buildingTime: 1, buildingSpeed: 1, wood: 1, stone: 1, food: 1, iron: 1}
priceGrowth: [1.25, 1.25]
)";
    // Each case swaps one piece of the good text: health at its bound, a gathering time that 21
    // steps use up, an empty backpack, and one growth figure where two are needed. The line break
    // in the backpack case ties it to the line of its own, not to the entry under prices.
    const struct {
        const char* from;
        const char* to;
    } cases[] = {{"health: 8", "health: 20"},
                 {"wood: 3,", "wood: 2.1,"},
                 {"backpack: 1\n", "backpack: 0\n"},
                 {"priceGrowth: [1.25, 1.25]", "priceGrowth: [1.25]"}};
    // The unchanged text has to pass first; otherwise the refusals below could come from something
    // other than the swapped piece.
    EXPECT_NO_THROW(PutCharacterStats(Root(), Content::Parse(good, "stats.yaml")));
    for (const auto& change : cases) {
        std::string bad = good;
        // Every "from" text must occur in the good one word for word. If it does not, find gives
        // npos and replace throws std::out_of_range, which is not the StartError expected below.
        bad.replace(bad.find(change.from), std::string(change.from).size(), change.to);
        EXPECT_THROW(PutCharacterStats(Root(), Content::Parse(bad, "stats.yaml")), StartError) << change.to;
    }
}

/// The camp by day with every storage built and part full, for a look beside the game's standard.
TEST_F(Gathering, TheCampByDay) {
    if (!Render::CanDraw()) GTEST_SKIP() << "no graphics context can be made here";
    Prefs::SetInt(CharactersContainer::kIsLevelFirstSpawnKey, 1);
    const struct {
        const char* type;
        const char* craft;
        const char* storage;
        int level;
        int stock;
    } storages[] = {{"Tree", "0", "tree_storage", 3, 30},
                    {"Stone", "1", "stone_storage", 2, 24},
                    {"Food", "3", "food_storage", 3, 14},
                    {"Iron", "4", "iron_storage", 1, 9}};
    // Each level is saved under two keys, one by craft number and one by storage name. For Tree
    // that means craft_lvl_0 and craft_lvl_tree_storage at 3, with 30 of 40 in stock.
    for (const auto& storage : storages) {
        Prefs::SetInt(std::string("craft_lvl_") + storage.craft, storage.level);
        Prefs::SetInt(std::string("craft_lvl_") + storage.storage, storage.level);
        Prefs::SetInt(std::string("saved_storage_max_amount_") + storage.type, 40);
        Prefs::SetInt(std::string("RESOURCE_AMOUNT_") + storage.type, storage.stock);
    }
    Load("map_1");
    RunFor(3, 0.1f);
    Render::DrawFrame();
    if (const char* folder = std::getenv("QUILLMERE_PICTURES")) Render::SavePng(std::string(folder) + "/camp_day.png");
    // The limit applies whether or not a picture is saved.
    EXPECT_LT(Render::Stats().drawCalls, 120);

    // The cove of the fishing spots, on the right of the camp.
    SceneObject& camera = *Root().FindDescendant("touch camera");
    // The offset is added to where the camera already stands, so this view shifts along with the
    // first. It is only for looking at; nothing is asserted after it.
    camera.SetPosition(camera.Position() + Vec3{8, 0, -3});
    RunFor(0.5f, 0.1f);
    Render::DrawFrame();
    if (const char* folder = std::getenv("QUILLMERE_PICTURES")) Render::SavePng(std::string(folder) + "/cove_day.png");
}

}  // namespace
