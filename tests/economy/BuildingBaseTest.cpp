/*
 * Follows a construction site from purchase through deliveries and hammering to a finished craft,
 * and checks at each step what is saved. The fixture builds a small colony whose craft table gives
 * the site its price, and Restart tears it down and builds it again from the preferences. Tests
 * play the workers themselves through Buy, Deliver and Hit, since the dispatcher does nothing. Two
 * short delays matter throughout: one between the last delivery and the start of building, one
 * between the last hit and completion. The storage tests swap in another site, which the same
 * helpers then drive.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/CharacterStats.h"
#include "economy/BuildingBase.h"
#include "economy/CraftManager.h"
#include "economy/ResourceStorage.h"
#include "economy/ResourceType.h"
#include "economy/TaskSystemBase.h"
#include "frame/InstanceCollection.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Prefs.h"
#include "support/EngineTest.h"

namespace {

using R = ResourceType;

/// A dispatcher that never runs a round by itself.
class QuietTasks : public TaskSystemBase {
protected:
    // With no rounds run, every delivery, promise and hit comes from the test.
    void OnUpdate() override {}
};

/// A colony of one craft: the registry, the craft table with a workbench (wood 2 and stone 3, build time 3) and its
/// site. It can be torn down and built again from the save, as a restart of the game does.
class SiteTest : public EngineTest {
protected:
    SiteTest() { Build(); }

    // Runs once from the constructor and again from Restart. It reads speedFactor, so a test that
    // changes the factor has to restart for it to count.
    void Build() {
        colony = &Root().AddChild("colony");
        // Inactive while the parts are wired, because the table hands the site its name and price
        // once the colony becomes active.
        colony->SetActive(false);
        InstanceCollection& registry = colony->Add<InstanceCollection>();
        SceneObject& managers = colony->AddChild("managers");
        tasks = &managers.Add<QuietTasks>();
        crafts = &managers.Add<CraftManager>();
        stats = &managers.Add<CharacterStats>();
        registry._taskSystem = tasks;
        registry._craftManager = crafts;
        registry._characterStats = stats;
        crafts->_foremanBuildingSpeedMulti = speedFactor;
        crafts->_uniqueCraftAfter = 1;
        site = &colony->AddChild("workbench site").Add<BuildingBase>();
        // The counter lives in the fixture and not in the colony, so it survives a restart until a
        // test resets it.
        site->B_OnBuildingComplete.Bind(*colony, [this] { ++completions; });
        CraftType row;
        row.Name = "workbench";
        // One price per level: the first costs 2 wood and 3 stone, the second 4 wood.
        row.PriceMulti = {PriceMulti{{{R::Tree, 2}, {R::Stone, 3}}}, PriceMulti{{{R::Tree, 4}}}};
        row.Building = site;
        row.BuildingTime = 3;
        crafts->_craftType = {row};
        colony->SetActive(true);
        Step();
    }

    // Replaces colony, site and the other pointers, so one copied before the call must not be used
    // after it. The frame lets the old colony go before the new one appears.
    void Restart() {
        Prefs::Save();
        colony->Destroy();
        Step();
        Build();
    }

    // The suffix is the craft level at the time of saving. The first build is kept under 0 as 1
    // (bought) and 2 (building), and the finished site under 1 as 3.
    std::string Key(int level) const { return "current_building_progress_0_" + std::to_string(level); }
    int Level() const { return Prefs::GetInt("craft_lvl_0"); }

    void Buy() {
        site->ChangeState(BuildingState::Project, false);
        Step();
    }
    // Hands over single units, as a backpack unloads them, wood in slot 0 before stone in slot 1.
    void Deliver(int tree, int stone) {
        for (int i = 0; i < tree; ++i) site->AddAmount(1, R::Tree);
        for (int i = 0; i < stone; ++i) site->AddAmount(1, R::Stone);
    }
    void Hit(int times) {
        for (int i = 0; i < times; ++i) site->AddBuildingProgress();
    }
    /// Brings what the site still lacks and hammers until it is done, as workers would.
    void Finish() {
        if (site->State() == BuildingState::Project) {
            Deliver(site->maxResAmount[0] - site->CurrentResAmount[0],
                    site->maxResAmount[1] - site->CurrentResAmount[1]);
        }
        // Longer than the delay before building starts, which ends somewhere between 0.1 and 0.25
        // s after the last delivery.
        RunFor(0.3f);
        // The limit of 20 makes a site that never completes fail its test instead of looping for
        // ever.
        for (int i = 0; i < 20 && site->State() == BuildingState::Building; ++i) {
            Hit(1);
            Step();
        }
        RunFor(0.3f);
    }

    float speedFactor = 1;
    int completions = 0;
    SceneObject* colony = nullptr;
    QuietTasks* tasks = nullptr;
    CraftManager* crafts = nullptr;
    CharacterStats* stats = nullptr;
    BuildingBase* site = nullptr;
};

TEST_F(SiteTest, TheTableGivesTheSiteItsIdentityPriceAndBuildTime) {
    EXPECT_EQ(site->BuildingName, "workbench");
    EXPECT_EQ(site->ResType, (std::vector<R>{R::Tree, R::Stone}));
    EXPECT_EQ(site->maxResAmount, (std::vector<int>{2, 3}));
    EXPECT_EQ(site->BuildingTime, 3);
    EXPECT_EQ(Prefs::GetInt(Key(0)), 0);
    // Being in the table does not make a site active: it has to be bought first.
    EXPECT_FALSE(site->IsActive());
}

TEST_F(SiteTest, ASiteGoesFromBoughtThroughBuildingToBuiltAndSavesEachState) {
    Buy();
    EXPECT_EQ(tasks->building.Get(), site);
    EXPECT_EQ(Prefs::GetInt(Key(0)), 1);
    EXPECT_EQ(Prefs::GetInt(BuildingBase::kBuildingActiveKey), 1);
    Deliver(2, 2);
    // Each delivery is saved at once, by slot: two stones so far in slot 1.
    EXPECT_EQ(Prefs::GetInt("current_res_amount_1"), 2);
    Deliver(0, 1);
    RunFor(0.1f);
    EXPECT_EQ(site->State(), BuildingState::Project) << "building waits a moment after the last delivery";
    RunFor(0.15f);
    EXPECT_EQ(site->State(), BuildingState::Building);
    EXPECT_EQ(Prefs::GetInt(Key(0)), 2);
    EXPECT_EQ(Prefs::GetInt(BuildingBase::kBuildingActiveKey), 2);
    // Starting to build clears the saved deliveries, so they cannot be restored into a later
    // purchase.
    for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(Prefs::GetInt("current_res_amount_" + std::to_string(slot)), 0);
    // Three hits of 1 reach the build time of 3, but the level rises only after the completion
    // delay.
    Hit(3);
    EXPECT_EQ(Level(), 0);
    RunFor(0.25f);
    EXPECT_EQ(Level(), 1);
    EXPECT_EQ(Prefs::GetInt("craft_lvl_workbench"), 1);
    EXPECT_EQ(Prefs::GetInt(Key(1)), 3);
    // Finishing level 1 must not mark the next level as begun.
    EXPECT_EQ(Prefs::GetInt(Key(2)), 0);
    EXPECT_EQ(Prefs::GetInt(BuildingBase::kBuildingActiveKey), 0);
    EXPECT_EQ(Prefs::GetInt(BuildingBase::kCraftsDoneAmountKey), 1);
    EXPECT_EQ(completions, 1);
}

TEST_F(SiteTest, ARestartAtEveryStageFinishesTheCraftExactlyOnce) {
    struct Stage {
        const char* name;
        int tree, stone;  // delivered before the quit
        float wait;       // seconds after the deliveries
        int hits;
        BuildingState restored;
    };
    // The waits decide where the quit falls: 0.05 s is still within the delay before building, and
    // 0.3 s is past it.
    const Stage stages[] = {
        {"bought", 0, 0, 0, 0, BuildingState::Project},
        {"half supplied", 1, 2, 0, 0, BuildingState::Project},
        {"just supplied", 2, 3, 0.05f, 0, BuildingState::Project},
        {"building", 2, 3, 0.3f, 2, BuildingState::Building},
        {"just built", 2, 3, 0.3f, 3, BuildingState::Built},
    };
    for (const Stage& stage : stages) {
        SCOPED_TRACE(stage.name);
        Prefs::DeleteAll();
        Restart();
        completions = 0;
        Buy();
        Deliver(stage.tree, stage.stone);
        RunFor(stage.wait);
        Hit(stage.hits);
        // Lets the completion delay pass, so the quit comes after the level was counted.
        if (stage.restored == BuildingState::Built) RunFor(0.3f);
        // 1 for the stage that was already built and 0 for the others. Added to the completions
        // after the restart, it must come to exactly one.
        const int before = completions;

        Restart();
        completions = 0;
        EXPECT_EQ(site->State(), stage.restored);
        EXPECT_EQ(site->IsActive(), stage.restored != BuildingState::Built);
        if (stage.restored == BuildingState::Project) {
            EXPECT_EQ(site->CurrentResAmount[0], stage.tree);
            EXPECT_EQ(site->CurrentResAmount[1], stage.stone);
            // Promises are not restored as such: the promised amount starts again from what was
            // delivered.
            EXPECT_EQ(site->FutureResAmount[1], stage.stone);
        }
        if (stage.restored == BuildingState::Building) {
            // Hammering is not saved, so the two hits before the quit are lost and the work starts
            // over.
            EXPECT_EQ(site->BuildProgress(), 0);
        }
        Finish();
        EXPECT_EQ(before + completions, 1);
        EXPECT_EQ(Level(), 1);
        EXPECT_EQ(Prefs::GetInt(BuildingBase::kCraftsDoneAmountKey), 1);
        EXPECT_EQ(Prefs::GetInt(Key(1)), 3);

        Restart();  // a finished site restores without counting again
        completions = 0;
        EXPECT_EQ(site->State(), BuildingState::Built);
        RunFor(0.5f);
        EXPECT_EQ(Level(), 1);
        EXPECT_EQ(Prefs::GetInt(BuildingBase::kCraftsDoneAmountKey), 1);
        EXPECT_EQ(completions, 0);
    }
}

TEST_F(SiteTest, ARestoredSiteThatHoldsItsWholePriceStartsBuildingAndOneThatLacksAUnitWaits) {
    struct Case {
        const char* name;
        int tree, stone;
        bool builds;
    };
    for (const Case& c :
         {Case{"exact", 2, 3, true}, Case{"one unit too many", 3, 3, true}, Case{"one unit short", 2, 2, false}}) {
        SCOPED_TRACE(c.name);
        Prefs::DeleteAll();
        // Writes the save by hand as a site that was bought but had not begun building, whatever
        // its deliveries.
        Prefs::SetInt(Key(0), 1);
        Prefs::SetInt("current_res_amount_0", c.tree);
        Prefs::SetInt("current_res_amount_1", c.stone);
        Restart();
        // A surplus is restored as saved, 3 of 2 wood, and not cut down to the price.
        EXPECT_EQ(site->CurrentResAmount[0], c.tree);
        RunFor(0.3f);
        EXPECT_EQ(site->State(), c.builds ? BuildingState::Building : BuildingState::Project);
        EXPECT_EQ(Prefs::GetInt(Key(0)), c.builds ? 2 : 1);
    }
}

TEST_F(SiteTest, AnOverDeliveryStartsBuildingOnceAndOnlyFromCollecting) {
    int starts = 0;
    Buy();
    site->OnBuildingStart.Bind(*colony, [&starts] { ++starts; });
    Deliver(3, 3);  // one wood too many
    // The price is already met and the delay is running, so this unit must not start a second one.
    Deliver(1, 0);  // during the wait
    RunFor(0.3f);
    EXPECT_EQ(site->State(), BuildingState::Building);
    // These units arrive while the site is being built and must not send it back to an earlier
    // state.
    Deliver(1, 1);
    RunFor(0.3f);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(Prefs::GetInt(Key(0)), 2);
}

TEST_F(SiteTest, StrayHitsChangeNothingUnlessTheSiteIsBeingBuilt) {
    Hit(5);  // never bought
    RunFor(0.3f);
    EXPECT_EQ(Level(), 0);
    Buy();
    Deliver(2, 2);
    // One stone is missing, so the hits must leave no progress behind for the building stage.
    Hit(5);  // still collecting
    RunFor(0.3f);
    EXPECT_EQ(site->BuildProgress(), 0);
    EXPECT_EQ(Level(), 0);
    Finish();
    ASSERT_EQ(Level(), 1);
    // More than enough to finish a build of 3, had hits on a finished site counted.
    Hit(10);  // level 2 is not bought
    RunFor(0.3f);
    EXPECT_EQ(Level(), 1);
    EXPECT_EQ(Prefs::GetInt(BuildingBase::kCraftsDoneAmountKey), 1);
    EXPECT_EQ(Prefs::GetInt(Key(2)), 0);
}

TEST_F(SiteTest, EachHitAddsTheForemanFactorTimesTheBuildingSpeed) {
    speedFactor = 1.5f;
    Prefs::SetFloat(CharacterStats::kBuildingSpeedKey, 1.25f);
    // Both factors are in place before the colony is built again, which is when they are taken up.
    Restart();
    Buy();
    Deliver(2, 3);
    RunFor(0.3f);
    Hit(1);
    // 1.5 * 1.25 = 1.875 a hit. Two hits pass 3, and progress keeps the overshoot instead of being
    // cut to the build time.
    EXPECT_FLOAT_EQ(site->BuildProgress(), 1.875f);
    Hit(1);  // 3.75 of 3: done, and a further hit is not counted
    Hit(1);
    EXPECT_FLOAT_EQ(site->BuildProgress(), 3.75f);
}

TEST_F(SiteTest, TheNeededResourceAndTripSizeFollowThePromises) {
    // Replaces the price from the table with a larger one, so a slot needs several trips of the
    // backpack's 3.
    site->ResType = {R::Tree, R::Stone};
    site->maxResAmount = {10, 5};
    stats->CurrentBackpackCapacity = 3;
    Buy();
    struct Ask {
        R type;
        int trip;
    };
    // Wood 10 goes as 3 + 3 + 3 + 1 and stone 5 as 3 + 2. Once everything is promised the answer
    // is None, although nothing has been delivered.
    const std::vector<Ask> asks = {{R::Tree, 3},  {R::Tree, 3},  {R::Tree, 3}, {R::Tree, 1},
                                   {R::Stone, 3}, {R::Stone, 2}, {R::None, 2}};
    for (std::size_t i = 0; i < asks.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(site->NeededResType(), asks[i].type);
        if (asks[i].type == R::None) break;
        EXPECT_EQ(site->resAmount, asks[i].trip);
        // The promise goes to the slot that NeededResType has just chosen, and resAmount was set
        // by the same call, so the question must come first.
        site->AddFuture(site->resAmount);
    }
}

TEST_F(SiteTest, ADroppedTripTakesItsPromiseBackFromItsOwnResourceSlot) {
    Buy();
    ASSERT_EQ(site->NeededResType(), R::Tree);
    site->AddFuture(2);  // wood fully promised
    ASSERT_EQ(site->NeededResType(), R::Stone);
    site->AddFuture(1);
    // The wood trip is dropped after the stone slot was the last asked for.
    site->ReleaseReserved(2, R::Tree);
    EXPECT_EQ(site->FutureResAmount[0], 0);
    EXPECT_EQ(site->FutureResAmount[1], 1);
    // With the wood promise gone, wood is short again and comes before stone. This call also makes
    // wood the slot for the next promise.
    EXPECT_EQ(site->NeededResType(), R::Tree);
    // A release never takes back what was delivered already.
    site->AddFuture(2);
    Deliver(1, 0);
    // Two promised, one of them delivered: releasing 5 stops at the delivered unit and leaves 1,
    // not a negative amount.
    site->ReleaseReserved(5, R::Tree);
    EXPECT_EQ(site->FutureResAmount[0], 1);
}

/// A storage upgrade: the stone storage's own site, priced in stone.
class StorageSiteTest : public SiteTest {
protected:
    // Points site at the storage's own site, so Buy and the checks act on that one from here on.
    // The stock comes from the preferences and must be saved before the storage becomes active.
    ResourceStorage& StoneStorageOverSite(int stock) {
        Prefs::SetInt(std::string(ResourceStorage::kAmountKeyPrefix) + "Stone", stock);
        Prefs::SetInt(std::string(ResourceStorage::kMaxAmountKeyPrefix) + "Stone", 50);
        SceneObject& object = colony->AddChild("stone storage");
        object.SetActive(false);
        ResourceStorage& storage = object.Add<ResourceStorage>();
        storage._type = R::Stone;
        SceneObject& siteObject = object.AddChild("building");
        BuildingBase& own = siteObject.Add<BuildingBase>();
        storage._building = &own;
        // Differs from the workbench's 0, so the two sites do not share a progress key.
        own.BuildingID = 5;
        own.ResType = {R::Stone};
        own.maxResAmount = {6};
        object.SetActive(true);
        Step();
        site = &own;
        return storage;
    }
};

TEST_F(StorageSiteTest, TheStorageHandsOverWhatItHoldsOfItsOwnUpgradesPrice) {
    struct Case {
        int stock;
        int prefilled;
        BuildingState after;
    };
    // The price is 6 stone. A stock of 4 is handed over whole and leaves the site short, while a
    // stock of 10 gives 6, keeps 4 and lets building begin with no worker.
    for (const Case& c : {Case{4, 4, BuildingState::Project}, Case{10, 6, BuildingState::Building}}) {
        SCOPED_TRACE(c.stock);
        ResourceStorage& storage = StoneStorageOverSite(c.stock);
        Buy();
        EXPECT_EQ(site->CurrentResAmount[0], c.prefilled);
        EXPECT_EQ(site->FutureResAmount[0], c.prefilled);
        EXPECT_EQ(storage.CurrentAmount(), c.stock - c.prefilled);
        EXPECT_EQ(Prefs::GetInt("current_res_amount_0"), c.prefilled);
        // Building waits its usual delay even when the storage has covered the whole price.
        RunFor(0.3f);
        EXPECT_EQ(site->State(), c.after);
        if (c.after == BuildingState::Building) {
            EXPECT_EQ(Prefs::GetInt("current_res_amount_0"), 0);
        }
        if (c.after == BuildingState::Project) {
            EXPECT_EQ(site->NeededResType(), R::Stone);
            EXPECT_EQ(site->resAmount, 1);  // backpack 1 of the 2 missing
        }
        // Removed before the next case adds a stone storage of its own with another stock.
        storage.Object().Destroy();
        Step();
    }
}

}  // namespace
