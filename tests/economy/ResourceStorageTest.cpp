/*
 * Checks the storages that hold gathered resources, and what depends on them: capacity upgrades
 * and buffs, the lookup of unlocked storages, the counter on screen, the models in the building,
 * and raids. A storage keeps its stock, and beside it a future amount that counts trips on their
 * way in and goods promised to trips out. Callers change the two separately, so many tests pair a
 * call on the stock with one on the future amount. The fixtures build on each other: MakeStorage
 * writes a save and wakes a storage on it, and the display and raid fixtures attach their own
 * parts to the result.
 */
#include <string>
#include <vector>

#include "combat/Enemy.h"
#include "combat/StorageRaidCount.h"
#include "economy/BuffsForGems.h"
#include "economy/CraftManager.h"
#include "economy/ResourcePresenter.h"
#include "economy/ResourceStorage.h"
#include "economy/ResourcesInstance.h"
#include "economy/StorageDisplayQuantity.h"
#include "frame/InstanceCollection.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Text.h"
#include "support/EngineTest.h"

namespace {

class ResourceStorageTest : public EngineTest {
protected:
    InstanceCollection& registry = Root().AddChild("registry").Add<InstanceCollection>();

    /// A storage whose save holds `stock` and base capacity `base`.
    ResourceStorage& MakeStorage(ResourceType type, int stock, int base, std::string craftId = "0") {
        // The save is written first and the storage is added to an inactive object, because the
        // type and the craft id decide which saved values it reads. Only then is the object
        // switched on, and one frame is run so that the storage has started before the test uses
        // it.
        const std::string name(ResourceTypeName(type));
        Prefs::SetInt(ResourceStorage::kAmountKeyPrefix + name, stock);
        Prefs::SetInt(ResourceStorage::kMaxAmountKeyPrefix + name, base);
        SceneObject& object = Root().AddChild(name + " storage");
        object.SetActive(false);
        ResourceStorage& storage = object.Add<ResourceStorage>();
        storage._type = type;
        storage._idForSave = std::move(craftId);
        object.SetActive(true);
        Step();
        return storage;
    }
};

TEST_F(ResourceStorageTest, DeliveriesAreCutToTheCapacityAndTheCutLeavesTheFutureAmount) {
    ResourceStorage& storage = MakeStorage(ResourceType::Tree, 49, 50);
    int changes = 0;
    storage.ResourceChanged.Bind(storage, [&](ResourceStorage& changed) {
        EXPECT_EQ(&changed, &storage);
        ++changes;
    });
    // The future amount is now 49 + 2 = 51. The first unit fills the storage and the second is cut
    // to nothing, yet both deliveries raise the change event, including the one given as Stone.
    storage.AddFuture(2);  // two trips on their way
    storage.AddAmount(1, ResourceType::Stone);
    storage.AddAmount(1, ResourceType::Tree);
    EXPECT_EQ(storage.CurrentAmount(), 50);
    EXPECT_EQ(Prefs::GetInt("RESOURCE_AMOUNT_Tree"), 50);
    EXPECT_EQ(changes, 2);
    // The second unit was lost; without lowering the reservation the storage would be promised 51 of 50 forever.
    EXPECT_EQ(storage.FutureAmount(), 50);

    // A full storage takes none of the 30, and the future amount is not raised by units that found
    // no room.
    storage.AddAmountFromCheats(30);
    EXPECT_EQ(storage.CurrentAmount(), 50);
    EXPECT_EQ(storage.FutureAmount(), 50);
}

TEST_F(ResourceStorageTest, TakingOutRefusesBelowZeroAndASiteTakesWhatIsThereAndPromised) {
    ResourceStorage& storage = MakeStorage(ResourceType::Stone, 4, 50);
    // A take is all or nothing: asking for 5 of 4 changes nothing and returns false.
    EXPECT_FALSE(storage.SubtractAmount(5));
    EXPECT_EQ(storage.CurrentAmount(), 4);
    EXPECT_TRUE(storage.SubtractAmount(4));
    EXPECT_EQ(Prefs::GetInt("RESOURCE_AMOUNT_Stone"), 0);
    EXPECT_EQ(storage.FutureAmount(), 4);  // left to the caller

    // A delivery does not raise the future amount, since the trip was counted when it set out. The
    // two calls below therefore bring it from 4 to 0 and then to 8, with 12 in stock.
    storage.AddAmount(12, ResourceType::Stone);
    storage.SubFuture(4);  // the earlier take had not reserved; then 8 of the 12 are promised
    storage.AddFuture(8);
    // The site asks for 20 and gets the smallest of the wish, the stock and the promise: 20, 12
    // and 8. The same 8 leaves both counts.
    EXPECT_EQ(storage.GetResourcesForBuilingCurrentStorage(20), 8);
    EXPECT_EQ(storage.CurrentAmount(), 4);
    EXPECT_EQ(storage.FutureAmount(), 0);
}

TEST_F(ResourceStorageTest, UpgradesHalveLaterWoodStepsButNotFoodAndBuffsMultiplyTheBase) {
    struct Case {
        ResourceType type;
        std::vector<int> bases;  // after levels 1, 2, 3, 4 with a step of 10
    };
    // A level adds step * level to the base. Food gets 10, 20, 30 and 40, which adds up to 100.
    // Wood gets half of that from level 2 on, so 10, 10, 15 and 20, which adds up to 55. The base
    // is saved along with the upgrade.
    for (const Case& c : {Case{ResourceType::Tree, {10, 20, 35, 55}}, Case{ResourceType::Food, {10, 30, 60, 100}}}) {
        ResourceStorage& storage = MakeStorage(c.type, 0, 0);
        for (int level = 1; level <= 4; ++level) {
            storage.UpgradeStorage(10, level);
            EXPECT_EQ(storage.MaxAmount(), c.bases[static_cast<std::size_t>(level - 1)]) << ResourceTypeName(c.type);
        }
        EXPECT_EQ(Prefs::GetInt(std::string("saved_storage_max_amount_").append(ResourceTypeName(c.type))), c.bases[3]);
    }

    BuffsForGems& buffs = Root().AddChild("buffs").Add<BuffsForGems>();
    CraftManager& crafts = Root().AddChild("crafts").Add<CraftManager>();
    // Both sources of the multipliers are in the registry before the storage is made, so that it
    // can find them when it starts.
    registry._buffsForGems = &buffs;
    registry._craftManager = &crafts;
    ResourceStorage& stone = MakeStorage(ResourceType::Stone, 0, 35);
    int capacityChanges = 0;
    stone.OnMaxAmountChanged.Bind(stone, [&] { ++capacityChanges; });
    buffs._storageSizeBuff = 1.5f;
    buffs.OnStorageSizeBuffChanged.Raise();
    EXPECT_EQ(stone.MaxAmount(), 52);  // 52.5 cut toward zero
    // Setting the foreman's multiplier tells nobody, so the buff event is raised once more. The
    // capacity is worked out from the base with both factors and cut once at the end: 35 * 1.5 * 2
    // = 105, whereas doubling the earlier 52 would give 104.
    crafts._foremanStorageSpaceMulti = 2;
    buffs.OnStorageSizeBuffChanged.Raise();
    EXPECT_EQ(stone.MaxAmount(), 105);
    EXPECT_EQ(stone.BaseMaxAmount(), 35);
    EXPECT_EQ(capacityChanges, 2);
}

TEST_F(ResourceStorageTest, EnablingForgetsTripsHandedOutBefore) {
    ResourceStorage& storage = MakeStorage(ResourceType::Iron, 7, 20);
    // The future amount stands at 7 + 5 = 12. Switching the storage on again sets it back to the
    // stock of 7, while stock and capacity are kept.
    storage.AddFuture(5);
    storage.SetEnabled(false);
    storage.SetEnabled(true);
    EXPECT_EQ(storage.FutureAmount(), 7);
    EXPECT_EQ(storage.MaxAmount(), 20);
}

TEST_F(ResourceStorageTest, LookupsWalkTheStoragesInTheirOrderAndSeeUnlocksAtOnce) {
    ResourcesInstance& all = Root().AddChild("resources").Add<ResourcesInstance>();
    all._tree = &MakeStorage(ResourceType::Tree, 0, 0, "tree_storage");
    all._stone = &MakeStorage(ResourceType::Stone, 0, 0, "stone_storage");
    all._food = &MakeStorage(ResourceType::Food, 0, 0, "food_storage");
    all._iron = &MakeStorage(ResourceType::Iron, 0, 0, "iron_storage");
    EXPECT_EQ(ResourcesInstance::Instance.Get(), &all);
    EXPECT_EQ(all.GetConcreteStorage(ResourceType::Food), all.Food());
    EXPECT_EQ(all.GetConcreteStorage(ResourceType::None), nullptr);
    // The storages exist and can be looked up by type, but none has been unlocked; the choice
    // among no storages is a null pointer, which callers have to expect.
    EXPECT_TRUE(all.GetAllUnlocked().empty());
    EXPECT_EQ(all.GetRandomUnlocked(), nullptr);

    int unlocked = 0;
    all.Iron()->ResourceUnlocked.Bind(all, [&] { ++unlocked; });
    all.UnlockNewRes(ResourceType::Iron);
    // The key is built from the craft id given to MakeStorage. No call on the storage is needed,
    // because the lookup consults the save.
    Prefs::SetInt("craft_lvl_food_storage", 1);  // a saved level unlocks too
    EXPECT_EQ(unlocked, 1);
    // The order is fixed and does not follow the order of unlocking: Iron was unlocked first but
    // comes after Food. The list for the fly reward has an order of its own, with Iron before
    // Food.
    EXPECT_EQ(all.GetAllUnlocked(), (std::vector<ResourceStorage*>{all.Food(), all.Iron()}));

    all.Tree()->Unlock();
    all.Stone()->Unlock();
    EXPECT_EQ(all.GetRandomUnlockedForFlyReward(),
              (std::vector<ResourceStorage*>{all.Tree(), all.Stone(), all.Iron(), all.Food()}));

    // The first instance stays the registered one. The second removes itself together with its
    // scene object, and the frame in between is needed for that to take effect.
    SceneObject& second = Root().AddChild("second resources");
    second.Add<ResourcesInstance>();
    Step();
    EXPECT_EQ(ResourcesInstance::Instance.Get(), &all);
    EXPECT_EQ(Root().FindDescendant("second resources"), nullptr);
}

TEST_F(ResourceStorageTest, TheHudCounterShowsStockOverCapacityAndWaitsForTheUnlock) {
    ResourceStorage& storage = MakeStorage(ResourceType::Food, 12, 0);
    storage._icon = "F";
    SceneObject& counter = Root().AddChild("counter");
    ResourceStorageView& view = counter.Add<ResourceStorageView>();
    view._containerView = &counter;
    view._quantity = &counter.AddChild("quantity").Add<Text>();
    view._icon = &counter.AddChild("icon").Add<Image>();
    // The presenter is kept hidden until it has its storage and its view, since it connects the
    // two when it wakes.
    SceneObject& presenterObject = Root().AddHiddenChild("presenter");
    ResourcePresenter& presenter = presenterObject.Add<ResourcePresenter>();
    presenter._storage = &storage;
    presenter._storageView = &view;
    presenterObject.SetActive(true);

    // Two conditions must hold before the counter appears: a capacity above 0 and an unlocked
    // storage. The upgrade meets the first, the unlock the second, and the text then holds the
    // saved stock of 12 over the new capacity of 50.
    storage.ApplyMaxAmountBuff();
    EXPECT_FALSE(counter.IsActiveSelf());  // capacity 0
    storage.UpgradeStorage(50, 1);
    EXPECT_FALSE(counter.IsActiveSelf());  // the view never shows itself
    storage.Unlock();
    EXPECT_TRUE(counter.IsActiveSelf());
    EXPECT_EQ(view.Quantity()->Value(), "12/50");
    EXPECT_EQ(view.Icon()->_emoji, "F");
}

class StorageDisplayTest : public ResourceStorageTest {
protected:
    // Collects the models of the displays in creation order: those of the first list, then the
    // second, then the third. Another call to MakeDisplay appends to it, so a test with two
    // displays has to clear it in between.
    std::vector<SceneObject*> models;

    StorageDisplayQuantity& MakeDisplay(ResourceStorage& storage, int perList) {
        SceneObject& building = Root().AddChild("building");
        building.SetActive(false);
        StorageDisplayQuantity& display = building.Add<StorageDisplayQuantity>();
        display._resourceStorage = &storage;
        // The lists are filled while the building is inactive, so the display does not wake with
        // half its models.
        for (auto* list : {&display._listModels1lvl, &display._listModels2lvl, &display._listModels3lvl}) {
            for (int i = 0; i < perList; ++i) {
                SceneObject& model = building.AddChild("model");
                model.SetActive(false);
                models.push_back(&model);
                list->push_back(&model);
            }
        }
        building.SetActive(true);
        return display;
    }
    int Shown() const {
        int shown = 0;
        for (const SceneObject* model : models) shown += model->IsActiveSelf() ? 1 : 0;
        return shown;
    }
};

TEST_F(StorageDisplayTest, ModelsFollowTheFillShareOfTheCraftLevelsPalette) {
    // The display finds its level under a key made from the resource type; the storage itself has
    // the craft id "0" here.
    Prefs::SetInt("craft_lvl_tree_storage", 2);  // lists 1 and 2: a palette of 10
    ResourceStorage& storage = MakeStorage(ResourceType::Tree, 0, 40);
    StorageDisplayQuantity& display = MakeDisplay(storage, 5);
    struct Case {
        int stock;
        int shown;
    };
    for (const Case& c : {Case{20, 5}, Case{0, 0}, Case{8, 2}, Case{40, 10}}) {
        // The storage is emptied first, so each case starts from 0 and c.stock is the whole stock.
        // The share of the capacity is carried over to the palette: 8 of 40 is 20 percent, and 20
        // percent of 10 models is 2.
        storage.SubtractAmount(storage.CurrentAmount());
        storage.AddAmount(c.stock, ResourceType::Tree);
        EXPECT_EQ(Shown(), c.shown) << c.stock;
        EXPECT_EQ(display.ShownCount(), c.shown);
    }
    // These are the models of the third list, which stay off even when the storage has been full,
    // because level 2 does not reach them.
    for (int i = 10; i < 15; ++i) EXPECT_FALSE(models[static_cast<std::size_t>(i)]->IsActiveSelf());
}

TEST_F(StorageDisplayTest, NoCapacityShowsNothingAndAStockAboveTheCapacityStaysInThePalette) {
    Prefs::SetInt("craft_lvl_stone_storage", 1);
    Prefs::SetInt("craft_lvl_iron_storage", 0);
    ResourceStorage& stone = MakeStorage(ResourceType::Stone, 30, 0);
    MakeDisplay(stone, 4);
    stone.ApplyMaxAmountBuff();  // capacity 0 with a saved stock: share 0, not a division by zero
    EXPECT_EQ(Shown(), 0);

    stone.UpgradeStorage(10, 1);  // stock 30 over capacity 10: share 300
    // A share of 300 percent would ask for 12 models; the count stops at the 4 that the level
    // offers.
    EXPECT_EQ(Shown(), 4);
    stone.SubtractAmount(25);
    EXPECT_EQ(Shown(), 2);  // share 50 of 4

    models.clear();
    ResourceStorage& iron = MakeStorage(ResourceType::Iron, 5, 10);
    MakeDisplay(iron, 3);
    // The storage is now full at 10 of 10, so an empty display can only come from the level.
    iron.AddAmount(5, ResourceType::Iron);
    EXPECT_EQ(Shown(), 0);  // craft level 0: no palette
}

/// A storage under a raid, with its counter and raiders made by hand. Takes come every second.
class StorageRaidTest : public ResourceStorageTest {
protected:
    static constexpr float kInterval = 1;

    // One counter serves whichever storages a test puts under a raid. It starts hidden, and a raid
    // has to bring it up.
    StorageRaidCount& counter = MakeCounter();

    StorageRaidCount& MakeCounter() {
        SceneObject& object = Root().AddHiddenChild("raid counter");
        StorageRaidCount& made = object.Add<StorageRaidCount>();
        made._resourceIcon = &object.AddChild("icon").Add<Image>();
        made._countText = &object.AddChild("count").Add<Text>();
        return made;
    }
    ResourceStorage& RaidedStorage(int stock, int capacity) {
        ResourceStorage& storage = MakeStorage(ResourceType::Stone, stock, capacity);
        storage._icon = "S";
        storage._raidCountUI = &counter;
        return storage;
    }
    Enemy& Raider() { return Root().AddChild("raider").Add<Enemy>(); }
    /// Runs on by `takes` intervals; after a first half interval, checks then fall halfway between two takes.
    void RunTakes(int takes) { RunFor(kInterval * static_cast<float>(takes)); }
    bool CounterShown() const { return counter.Object().IsActiveSelf(); }
};

TEST_F(StorageRaidTest, EachIntervalTakesAShareOfTheCapacityUntilTheBudgetIsSpent) {
    struct Case {
        int capacity;
        int stock;
        std::vector<int> stocks;  // after each take; the last one spends the budget
    };
    // A take is 5 percent of the capacity, cut to a whole number but at least 1, and no more than
    // what is left of the budget. It depends on the capacity, not on the stock, so it stays the
    // same while the storage drains.
    const Case cases[] = {
        {30, 3, {2, 1, 0}},     // 1.5 cut to 1
        {10, 2, {1, 0}},        // 0.5 cut to 0, raised to 1
        {200, 23, {13, 3, 0}},  // 10 a take, the last one only the 3 left
        {40, 5, {3, 1, 0}},     // 2 a take, then the 1 left
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.capacity);
        ResourceStorage& storage = RaidedStorage(c.stock, c.capacity);
        storage.StartRaid(kInterval);
        EXPECT_EQ(storage.SubtractCountToRaid(), c.stock);
        Enemy& raider = Raider();
        storage.AddEnemy(raider);
        // Half an interval puts the later checks midway between two takes, where a frame more or
        // less does not matter.
        RunFor(kInterval / 2);
        EXPECT_EQ(storage.CurrentAmount(), c.stock) << "the first take waits an interval";
        for (std::size_t take = 0; take < c.stocks.size(); ++take) {
            // A take lowers the stock, the future amount, the budget and the saved amount by the
            // same number, so the four stay in step.
            RunTakes(1);
            EXPECT_EQ(storage.CurrentAmount(), c.stocks[take]) << "take " << take;
            EXPECT_EQ(storage.FutureAmount(), c.stocks[take]);
            EXPECT_EQ(storage.SubtractCountToRaid(), c.stocks[take]);
            EXPECT_EQ(Prefs::GetInt("RESOURCE_AMOUNT_Stone"), c.stocks[take]);
        }
        EXPECT_EQ(storage.RaidersCount(), 0u) << "a spent budget sends the raiders off";
        // New stock does not revive a spent raid; another StartRaid would be needed to set a
        // budget.
        storage.AddAmount(5, ResourceType::Stone);
        RunTakes(2);
        EXPECT_EQ(storage.CurrentAmount(), 5) << "nothing more is taken";
        // The next case makes a storage of the same type with the same save keys, so this one is
        // removed first.
        storage.Object().Destroy();
    }
}

TEST_F(StorageRaidTest, TheBudgetIsWhatTheStorageSurelyHolds) {
    ResourceStorage& storage = RaidedStorage(12, 200);
    storage.AddFuture(6);  // carriers still on their way in are not counted
    // The budget is the smaller of stock and future amount. Here that is 12 against 18; after the
    // claim of 10 it is 12 against 8. Starting again replaces the old budget and does not add to
    // it.
    storage.StartRaid(kInterval);
    EXPECT_EQ(storage.SubtractCountToRaid(), 12);
    storage.SubFuture(10);  // a fetch trip has claimed part of the stock
    storage.StartRaid(kInterval);
    EXPECT_EQ(storage.SubtractCountToRaid(), 8);

    // A site empties the storage under the raid: the take finds less than its step and carries nothing off.
    storage.AddEnemy(Raider());
    // Stock and future amount fall to 6 and 2, but the budget is still 8. The take is 10 for this
    // capacity, limited to 8 by the budget, and 6 in stock cannot cover it. So both amounts stay
    // as they are, while the budget is written off and the raiders leave.
    ASSERT_TRUE(storage.SubtractAmount(6));
    storage.SubFuture(6);
    RunTakes(1);
    EXPECT_EQ(storage.CurrentAmount(), 6);
    EXPECT_EQ(storage.FutureAmount(), 2) << "the fetch trip's 4 still come out; no room is promised that is not there";
    EXPECT_EQ(storage.SubtractCountToRaid(), 0);
    EXPECT_EQ(storage.RaidersCount(), 0u);
}

TEST_F(StorageRaidTest, ManyRaidersDrainAtOneTakeAnIntervalAndTheLastToLeaveStopsIt) {
    ResourceStorage& storage = RaidedStorage(20, 40);  // 2 a take
    storage.StartRaid(kInterval);
    Enemy& first = Raider();
    Enemy& second = Raider();
    Enemy& third = Raider();
    storage.AddEnemy(first);
    RunFor(kInterval / 2);
    storage.AddEnemy(second);  // a later raider does not restart the interval
    storage.AddEnemy(third);
    // This ends 1.5 s after the first raider came, so one take has passed. Three raiders taking 2
    // each would have left 14, not 18.
    RunFor(kInterval);
    EXPECT_EQ(storage.CurrentAmount(), 18);
    RunTakes(2);
    EXPECT_EQ(storage.CurrentAmount(), 14);

    // The raider whose arrival started the takes leaves here too, and they go on: what counts is
    // that someone is still present.
    storage.RemoveEnemy(first);
    storage.RemoveEnemy(third);
    RunTakes(1);
    EXPECT_EQ(storage.CurrentAmount(), 12) << "one raider left goes on taking";
    storage.RemoveEnemy(second);
    EXPECT_EQ(storage.RaidersCount(), 0u);
    RunTakes(3);
    EXPECT_EQ(storage.CurrentAmount(), 12);
    EXPECT_EQ(storage.SubtractCountToRaid(), 12) << "the budget waits for the next raider";

    // A raider who arrives at an empty scene starts a fresh interval and draws on the 12 left in
    // the budget, without another StartRaid.
    storage.AddEnemy(second);
    RunTakes(1);
    EXPECT_EQ(storage.CurrentAmount(), 10);
}

TEST_F(StorageRaidTest, TheCounterShowsTheBudgetFlashesAtEachTakeAndHidesWhenSpent) {
    ResourceStorage& empty = RaidedStorage(0, 40);
    empty.StartRaid(kInterval);
    EXPECT_FALSE(CounterShown()) << "nothing to take, no counter";

    ResourceStorage& storage = RaidedStorage(4, 40);
    storage.StartRaid(kInterval);
    ASSERT_TRUE(CounterShown());
    Image& icon = *counter._resourceIcon;
    Text& text = *counter._countText;
    // Read before the first take, while no flash has touched it, so it can serve as the colour to
    // return to.
    const Color white = text._color;
    EXPECT_EQ(icon._emoji, "S");
    EXPECT_EQ(text.Value(), "4");

    storage.AddEnemy(Raider());
    RunFor(kInterval);
    EXPECT_EQ(text.Value(), "2");
    // The colour goes to red and back within the duration, so its height is at the half; two
    // frames are taken off to stay just before it. Another full duration then runs past the end of
    // the flash.
    RunFor(counter._changeColorDuration / 2 - 2 * kFrame);  // near the height of the flash
    EXPECT_GT(text._color.r - text._color.g, 0.25f) << "red";
    RunFor(counter._changeColorDuration);
    EXPECT_EQ(text._color, white);

    RunTakes(1);
    EXPECT_FALSE(CounterShown());
    EXPECT_EQ(counter.Count(), 0);
    EXPECT_EQ(text._color, white) << "hidden mid-flash, it comes back in its own colour";

    // Both calls are needed. The spent raid left stock and future amount at 0, and with a delivery
    // alone the future amount would hold the new budget at 0.
    storage.AddFuture(10);  // a delivery trip, then its arrival
    storage.AddAmount(10, ResourceType::Stone);
    storage.StartRaid(kInterval);
    EXPECT_TRUE(CounterShown());
    EXPECT_EQ(text.Value(), "10");
    // Stopping hides the counter although 10 units of the budget are still open.
    storage.StopRaid();
    EXPECT_FALSE(CounterShown());
}
}  // namespace
