/*
 * Tests how the task system picks work for idle workers: supply an active site, fill a storage, or
 * go to the bonfire. Dispatcher builds the scene with most of its parts inactive; a test adds
 * nodes, sites and saved values, calls Start to bring the parts up, and then asks for a hand-out.
 * Carriers record their trips instead of walking, so the tests compare counts, sources and targets
 * with the future amounts, which are the promises booked on nodes, storages and sites before
 * anything is moved.
 */
#include <string>
#include <vector>

#include "characters/AroundPlacer.h"
#include "characters/CharacterStats.h"
#include "characters/CharactersContainer.h"
#include "characters/IdlePlace.h"
#include "economy/BackPack.h"
#include "economy/BuildingBase.h"
#include "economy/CollectableList.h"
#include "economy/CollectableResource.h"
#include "economy/ResourceStorage.h"
#include "economy/ResourcesInstance.h"
#include "economy/TaskSystemBase.h"
#include "platform/storage/Prefs.h"
#include "services/TutorList.h"
#include "support/EngineTest.h"
#include "support/Workers.h"

namespace {

/// A worker that notes the trips handed to it instead of walking them.
class Carrier : public Character {
public:
    // The pointers are borrowed from the scene and compared by address, so a test can tell a node
    // from a storage as the source.
    struct Trip {
        int count = 0;
        const Component* source = nullptr;
        const IBuild* target = nullptr;
    };
    std::vector<Trip> trips;

    void GoCollectResource(int count, CollectableResource& resource, IBuild* building) override {
        Take(count, resource, building);
    }
    void GoCollectResource(int count, ResourceStorage& storage, IBuild* building) override {
        Take(count, storage, building);
    }

private:
    // Both overloads end here. Leaving the idle state marks the carrier as taken, so one hand-out
    // gives it one trip; a test that wants to use it again must set it back to Idle.
    void Take(int count, const Component& source, IBuild* target) {
        trips.push_back({count, &source, target});
        State = CharacterState::NotIdle;
    }
};

/// A site whose price is one slot of `need` units of `type`.
class TestSite : public BuildingBase {
public:
    ResourceType type = ResourceType::Stone;
    int need = 0;
    int promised = 0;
    int backpackStat = 1;

    // Sets resAmount, the size of the next trip, as a side effect, and leaves it alone when
    // nothing is needed. With need 7 and a stat of 3, the trips are 3, 3 and then min(7 - 6, 3) =
    // 1; after that the answer is None. The default need of 0 gives None from the first call.
    ResourceType NeededResType() override {
        if (promised >= need) return ResourceType::None;
        resAmount = std::min(need - promised, backpackStat);
        return type;
    }
    // Counts promises, not deliveries, so a site stops asking as soon as enough is on its way.
    void AddFuture(int value) override { promised += value; }
};

/// Four storages (Iron locked unless asked), a roster of carriers with backpacks of `backpack` units, a node registry
/// past the start piles and a bonfire with four stand positions.
class Dispatcher : public EngineTest {
protected:
    Dispatcher() {
        BuildFlatGround();
        Prefs::SetInt(CharacterStats::kBackpackCapacityKey, kBackpack);
        for (int craft = 0; craft < 3; ++craft) Prefs::SetInt("craft_lvl_" + std::to_string(craft), 1);

        // The roster must stay the first child of the root, because Start activates it as child 0.
        SceneObject& rosterObject = Root().AddChild("roster");
        rosterObject.SetActive(false);
        stats = &rosterObject.Add<CharacterStats>();
        roster = &rosterObject.Add<CharactersContainer>();
        roster->IsTest = true;

        SceneObject& storagesObject = Root().AddChild("storages");
        storagesObject.SetActive(false);
        storages = &storagesObject.Add<ResourcesInstance>();
        storages->_tree = MakeStorage(ResourceType::Tree, true);
        storages->_stone = MakeStorage(ResourceType::Stone, true);
        storages->_food = MakeStorage(ResourceType::Food, true);
        storages->_iron = MakeStorage(ResourceType::Iron, false);

        SceneObject& nodes = Root().AddChild("nodes");
        nodes.SetActive(false);
        registry = &nodes.Add<CollectableList>();
        // This order has to match the numeric values of ResourceType, because AddNode uses the
        // type as an index into parents.
        for (ResourceType type : {ResourceType::Tree, ResourceType::Stone, ResourceType::Food, ResourceType::Iron}) {
            SceneObject& parent = nodes.AddChild(std::string(ResourceTypeName(type)));
            parents.push_back(&parent);
        }
        registry->_treeParent = parents[0];
        registry->_stoneParent = parents[1];
        registry->_foodParent = parents[2];
        registry->_ironParent = parents[3];

        SceneObject& fire = Root().AddChild("bonfire", Vec3{10, 0, 10});
        AroundPlacer& placer = fire.Add<AroundPlacer>();
        // There are at least as many stand positions as carriers in any of these tests, so a full
        // ring never decides a result.
        for (int i = 0; i < 4; ++i) placer.AddPosition(fire.AddChild("stand", Vec3{static_cast<float>(i), 0, 2}));
        idlePlace = &fire.Add<IdlePlace>();
        idlePlace->SetAroundPlacer(&placer);

        SceneObject& tasksObject = Root().AddChild("tasks");
        tasksObject.SetActive(false);
        tasks = &tasksObject.Add<TaskSystemBase>();
        tasks->_chars = roster;
        tasks->_reourcePoints = registry;
        tasks->_idlePlace = idlePlace;
    }

    static constexpr int kBackpack = 5;

    // The capacity of 20 and the unlock level are written before the object is activated. Unlike
    // the parts that wait for Start, a storage is activated right here. A locked one simply gets
    // no level saved under its own ID.
    Ref<ResourceStorage> MakeStorage(ResourceType type, bool unlocked) {
        const std::string name(ResourceTypeName(type));
        Prefs::SetInt(ResourceStorage::kMaxAmountKeyPrefix + name, 20);
        SceneObject& object = Root().AddChild(name + " storage");
        object.SetActive(false);
        ResourceStorage& storage = object.Add<ResourceStorage>();
        storage._type = type;
        storage._idForSave = name + "_store";
        if (unlocked) Prefs::SetInt("craft_lvl_" + name + "_store", 1);
        object.SetActive(true);
        return storage;
    }

    // A node hangs under an inactive parent until Start, so nodes are added before that call. Food
    // needs its own component class, the other types share the plain one. The child count spaces
    // nodes of one type along z.
    CollectableResource& AddNode(ResourceType type, int quantity) {
        SceneObject& parent = *parents[static_cast<int>(type)];
        SceneObject& object = parent.AddChild("node", Vec3{-10, 0, static_cast<float>(parent.ChildCount())});
        object.SetActive(false);
        CollectableResource& node = type == ResourceType::Food ? object.Add<Food>() : object.Add<CollectableResource>();
        node._maxQuantity = quantity;
        node._type = type;
        object.SetActive(true);
        return node;
    }

    /// Starts the scene with `count` idle carriers.
    void Start(int count) {
        // The roster comes up before the carriers are made, and the task system last, when the
        // storages and nodes it draws on are already active.
        Root().Child(0).SetActive(true);  // the roster
        for (int i = 0; i < count; ++i) {
            Carrier& carrier = AddWorkerParts<Carrier>(Root().AddChild("carrier " + std::to_string(i)), i);
            carriers.push_back(&carrier);
        }
        Root().FindDescendant("storages")->SetActive(true);
        Root().FindDescendant("nodes")->SetActive(true);
        Root().FindDescendant("tasks")->SetActive(true);
        Step();
        // Registration follows the first frame. Idle is then set explicitly, so that every carrier
        // is free for the hand-out the test asks for.
        for (Carrier* carrier : carriers) {
            roster->InitSceneCharacter(*carrier, false);
            carrier->State = CharacterState::Idle;
        }
    }

    ResourceStorage& Storage(ResourceType type) const { return *storages->GetConcreteStorage(type); }

    // Lists the targets carrier by carrier, in the order they were created, and not in the order
    // of the hand-out. A target that is no storage, such as a site, shows as None.
    std::vector<ResourceType> TargetTypes() const {
        std::vector<ResourceType> types;
        for (const Carrier* carrier : carriers) {
            for (const Carrier::Trip& trip : carrier->trips) {
                const auto* storage = dynamic_cast<const ResourceStorage*>(trip.target);
                types.push_back(storage ? storage->Type() : ResourceType::None);
            }
        }
        return types;
    }

    CharacterStats* stats = nullptr;
    CharactersContainer* roster = nullptr;
    ResourcesInstance* storages = nullptr;
    CollectableList* registry = nullptr;
    IdlePlace* idlePlace = nullptr;
    TaskSystemBase* tasks = nullptr;
    std::vector<SceneObject*> parents;
    std::vector<Carrier*> carriers;
};

using R = ResourceType;

// One row of the rotation table: None as fullStorage leaves room everywhere, and expected holds
// one target for each of the four carriers.
struct RotationCase {
    const char* what;
    std::vector<R> withNodes;
    R fullStorage;
    std::vector<R> expected;
};

class DispatcherRotation : public Dispatcher, public testing::WithParamInterface<RotationCase> {};

TEST_P(DispatcherRotation, OneHandOutRotatesOverTheUnlockedStoragesThatHaveRoomAndASource) {
    const RotationCase& c = GetParam();
    for (R type : c.withNodes) AddNode(type, 30);
    // A promise alone fills the storage: 20 of 20 is reserved although no stock has arrived.
    if (c.fullStorage != R::None) Storage(c.fullStorage).AddFuture(20);
    Start(4);
    // No character is named, so this one call serves all the idle carriers.
    tasks->GiveTask(nullptr);
    EXPECT_EQ(TargetTypes(), c.expected);
    for (const Carrier* carrier : carriers) {
        ASSERT_EQ(carrier->trips.size(), 1u);
        EXPECT_EQ(carrier->trips[0].count, kBackpack);
    }
}

// In the first row the fourth carrier wraps round to Tree. Stone drops out in the second for want
// of room and in the third for want of a node. Iron has a node but is locked, so Tree takes all
// four trips, and 4 * 5 = 20 just fits its capacity.
INSTANTIATE_TEST_SUITE_P(
    Cases, DispatcherRotation,
    testing::Values(
        RotationCase{"all with room", {R::Tree, R::Stone, R::Food}, R::None, {R::Tree, R::Stone, R::Food, R::Tree}},
        RotationCase{"stone full", {R::Tree, R::Stone, R::Food}, R::Stone, {R::Tree, R::Food, R::Tree, R::Food}},
        RotationCase{"no stone on the map", {R::Tree, R::Food}, R::None, {R::Tree, R::Food, R::Tree, R::Food}},
        RotationCase{"iron locked", {R::Tree, R::Iron}, R::None, {R::Tree, R::Tree, R::Tree, R::Tree}}));

TEST_F(Dispatcher, AStorageFillIsCutToTheRoomLeftAndReservesAtBothEnds) {
    CollectableResource& tree = AddNode(R::Tree, 10);
    Start(2);
    Storage(R::Tree).AddFuture(18);  // of 20
    tasks->GiveTask(nullptr);
    ASSERT_EQ(carriers[0]->trips.size(), 1u);
    // The smallest limit wins: 2 units of room, against a backpack of 5 and a node of 10. The node
    // is left with 10 - 2 = 8.
    EXPECT_EQ(carriers[0]->trips[0].count, 2);
    EXPECT_EQ(carriers[0]->trips[0].source, &tree);
    EXPECT_EQ(Storage(R::Tree).FutureAmount(), 20);
    EXPECT_EQ(tree.FutureAmount(), 8);
    // No room is left, so the other carrier goes to the fire.
    EXPECT_TRUE(carriers[1]->trips.empty());
    EXPECT_TRUE(carriers[1]->Object().Get<NavAgent>().HasPath());
    // A refused request must book nothing, which the unchanged node amount confirms.
    EXPECT_FALSE(tasks->GiveTaskFromStorageToStorage(&Storage(R::Tree), *carriers[1]));
    EXPECT_EQ(tree.FutureAmount(), 8);
}

TEST_F(Dispatcher, ASiteIsSuppliedFromItsStorageWhenTheStockThereIsFree) {
    // A node of the same type is on offer too, so taking from the storage is a real choice.
    CollectableResource& stone = AddNode(R::Stone, 30);
    TestSite& site = Root().AddChild("site").Add<TestSite>();
    site.need = 7;
    site.backpackStat = 3;  // a trip is at most the backpack stat
    Start(1);
    ResourceStorage& storage = Storage(R::Stone);
    storage.AddAmountFromCheats(10);  // stock and future amount 10
    // Both the site reference and the saved mode are needed; the mode without a site counts as no
    // building.
    tasks->building = site;
    Prefs::SetInt(TaskSystemBase::kBuildingActiveKey, 1);
    tasks->GiveTask(nullptr);
    ASSERT_EQ(carriers[0]->trips.size(), 1u);
    const Carrier::Trip& trip = carriers[0]->trips[0];
    // min(7 - 0, 3) = 3: the site's own trip size applies, not the carriers' capacity of 5.
    EXPECT_EQ(trip.count, 3);
    EXPECT_EQ(trip.source, &storage);
    EXPECT_EQ(trip.target, static_cast<IBuild*>(&site));
    EXPECT_EQ(site.promised, 3);
    // The promise lowers the storage's future amount, 10 - 3 = 7, while the node keeps its 30.
    EXPECT_EQ(storage.FutureAmount(), 7);
    EXPECT_EQ(stone.FutureAmount(), 30);
}

TEST_F(Dispatcher, ASiteWithStockOnItsWayIsSuppliedFromANode) {
    CollectableResource& stone = AddNode(R::Stone, 30);
    TestSite& site = Root().AddChild("site").Add<TestSite>();
    site.need = 7;
    site.backpackStat = 3;
    Start(1);
    Storage(R::Stone).AddAmountFromCheats(10);
    // Future amount 12 now differs from the stock of 10, and this difference alone moves the
    // source from the storage to the node.
    Storage(R::Stone).AddFuture(2);  // 12: two units on their way to it
    tasks->building = site;
    Prefs::SetInt(TaskSystemBase::kBuildingActiveKey, 1);
    tasks->GiveTask(nullptr);
    ASSERT_EQ(carriers[0]->trips.size(), 1u);
    EXPECT_EQ(carriers[0]->trips[0].source, &stone);
    EXPECT_EQ(carriers[0]->trips[0].count, 3);
    EXPECT_EQ(Storage(R::Stone).FutureAmount(), 12);
    EXPECT_EQ(stone.FutureAmount(), 27);
    EXPECT_EQ(site.promised, 3);
}

TEST_F(Dispatcher, ASiteThatIsPromisedEverythingSendsEveryoneToTheFire) {
    AddNode(R::Tree, 30);
    // The need stays 0, so the site never asks for anything. The tree node and the empty storage
    // show that carriers are not sent gathering instead.
    TestSite& site = Root().AddChild("site").Add<TestSite>();
    Start(2);
    tasks->building = site;
    Prefs::SetInt(TaskSystemBase::kBuildingActiveKey, 1);
    tasks->GiveTask(nullptr);
    for (const Carrier* carrier : carriers) {
        EXPECT_TRUE(carrier->trips.empty());
        EXPECT_TRUE(carrier->Object().Get<NavAgent>().HasPath());
    }
}

TEST_F(Dispatcher, ASavedBuildingModeWithNoSiteRestoredCountsAsNone) {
    for (int mode : {1, 2}) {
        SCOPED_TRACE(mode);
        Prefs::SetInt(TaskSystemBase::kBuildingActiveKey, mode);
        // The scene is started once, in the first pass; the second pass changes the mode while it
        // is running.
        if (carriers.empty()) {
            AddNode(R::Tree, 30);
            Start(2);
        }
        for (Carrier* carrier : carriers) {
            carrier->trips.clear();
            carrier->State = CharacterState::Idle;
        }
        // Takes back the promises of the previous pass, so the storage has its full room of 20
        // again. Each pass books three trips of 5, so the node's 30 units just last for both.
        Storage(R::Tree).AddFuture(-Storage(R::Tree).FutureAmount());
        tasks->GiveTask(nullptr);
        EXPECT_EQ(TargetTypes(), (std::vector<R>{R::Tree, R::Tree}));
        carriers[0]->State = CharacterState::Idle;
        EXPECT_TRUE(tasks->GiveTaskFromStorageToStorage(&Storage(R::Tree), *carriers[0]));
    }
}

TEST_F(Dispatcher, AtTutorialStep12TheFoodStorageIsFilledToEightEvenWhenLocked) {
    // Overwrites the level that MakeStorage saved in the constructor.
    Prefs::SetInt("craft_lvl_Food_store", 0);
    AddNode(R::Tree, 30);
    AddNode(R::Food, 30);
    Prefs::SetInt(TutorList::kCurrentStepKey, 12);
    Start(3);
    ASSERT_FALSE(Storage(R::Food).IsUnlocked());
    Storage(R::Food).AddFuture(3);
    tasks->GiveTask(nullptr);
    // 3 + 5 = 8 ends the tutorial's preference; the scan's picks follow.
    EXPECT_EQ(TargetTypes(), (std::vector<R>{R::Food, R::Tree, R::Tree}));
    EXPECT_EQ(Storage(R::Food).FutureAmount(), 8);
}

TEST_F(Dispatcher, TheFireSendsOnlyThoseNotAlreadyThere) {
    Start(2);
    // Puts the carrier in the ring without a walk, so any path it gets later could only come from
    // the task system.
    idlePlace->GetAroundPlacer().AddChar(*carriers[0]);
    tasks->GiveTask(nullptr);  // nothing to gather anywhere
    EXPECT_FALSE(carriers[0]->Object().Get<NavAgent>().HasPath());
    EXPECT_TRUE(carriers[1]->Object().Get<NavAgent>().HasPath());
    // A direct request is ignored in the same way as one made through the hand-out.
    tasks->GoToBonFire(*carriers[0]);
    EXPECT_FALSE(carriers[0]->Object().Get<NavAgent>().HasPath());
}

}  // namespace
