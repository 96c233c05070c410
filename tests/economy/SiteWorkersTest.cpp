/*
 * Runs a real building site against the worker's state machine. The fixture delivers the backpack
 * to the site by entering the unloading state and raising the worker's events by hand, so no walk
 * is needed. From there the delivered amount decides: a full price keeps the worker as builder
 * until the craft level is saved, a short one sends it to the task system for another task.
 */
#include <gtest/gtest.h>

#include "characters/WorkerScene.h"

namespace {

using namespace worker_scene;
using BuilderStates::State;

/// Counts the hand-outs instead of making them.
class CountingTasks : public TaskSystemBase {
public:
    int handOuts = 0;
    void GiveTask(Character* /*character*/) override { ++handOuts; }

protected:
    // Left empty so that frames run by Step and RunFor add nothing to the count by themselves.
    void OnUpdate() override {}
};

/// A real site priced at two wood, with a build time of 2, and the scene's one real worker.
class SiteWorkersTest : public WorkerScene {
protected:
    // The object stays inactive while its fields are filled, so activation finds the price, ID and
    // placer in place. The step gives the site a frame before it is moved to Project.
    BuildingBase& MakeRealSite() {
        SceneObject& object = Root().AddChild("real site", Vec3{0, 0, 3});
        object.SetActive(false);
        BuildingBase& site = object.Add<BuildingBase>();
        site._placer = &Ring(object);
        site.BuildingID = 7;
        site.BuildingName = "farm";
        site.ResType = {ResourceType::Tree};
        site.maxResAmount = {2};
        site.BuildingTime = 2;
        object.SetActive(true);
        Step();
        site.ChangeState(BuildingState::Project, false);
        return site;
    }
    void Unload(BuildingBase& site) {
        // The unloading state is entered before it is given its site, and arrival is raised before
        // the unloading itself, as on a walked trip.
        worker->ChangeState<UnloadingState>(true);
        Get<UnloadingState>().SetUnloadingBuilding(&site);
        worker->OnReached.Raise();
        worker->OnUnloaded.Raise();
    }
};

TEST_F(SiteWorkersTest, AWorkerSuppliesTheSiteWaitsThereThenHammersItToTheEnd) {
    BuildingBase& site = MakeRealSite();
    ASSERT_EQ(site.NeededResType(), ResourceType::Tree);
    site.AddFuture(site.resAmount);
    ASSERT_EQ(site.NeededResType(), ResourceType::Tree);  // a backpack of one unit: a second trip is needed
    site.AddFuture(site.resAmount);
    backPack->AddResource(ResourceType::Tree, 2);
    Unload(site);
    EXPECT_EQ(site.CurrentResAmount[0], 2);
    EXPECT_TRUE(Is<BuildState>());
    EXPECT_EQ(Get<BuildState>().CurrentState(), State::WaitForStartBuilding);

    stats->CurrentBuildingTime = 1;
    RunFor(0.25f);
    ASSERT_EQ(site.State(), BuildingState::Building);
    EXPECT_NE(Get<BuildState>().CurrentState(), State::WaitForStartBuilding);  // off to a stand position to hammer
    EXPECT_EQ(worker->CurrentBuilding(), static_cast<IBuild*>(&site));
    RunFor(6);
    // The finished craft is saved under both the site's ID, 7, and its name, farm.
    EXPECT_EQ(Prefs::GetInt("craft_lvl_7"), 1);
    EXPECT_EQ(Prefs::GetInt("craft_lvl_farm"), 1);
    EXPECT_NE(Get<BuildState>().CurrentState(), State::ProcessBuilding);
    EXPECT_EQ(worker->CurrentBuilding(), nullptr);
    EXPECT_EQ(Prefs::GetInt(BuildingBase::kCraftsDoneAmountKey), 1);
}

TEST_F(SiteWorkersTest, AWorkerThatUnloadsAtASiteStillShortOfItsPriceGetsAnotherTask) {
    CountingTasks& tasks = Root().AddChild("counting tasks").Add<CountingTasks>();
    registry->_taskSystem = &tasks;
    BuildingBase& site = MakeRealSite();
    site.NeededResType();
    site.AddFuture(1);
    backPack->AddResource(ResourceType::Tree, 1);
    Unload(site);
    EXPECT_EQ(site.CurrentResAmount[0], 1);
    EXPECT_FALSE(Is<BuildState>());
    EXPECT_EQ(tasks.handOuts, 1);
    RunFor(0.5f);
    EXPECT_EQ(site.State(), BuildingState::Project);
}

}  // namespace
