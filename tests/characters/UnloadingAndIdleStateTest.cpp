/*
 * Checks the trip on which a worker delivers its backpack: the load is handed over at the put-down
 * event, unit by unit, and the worker then asks for work or leaves. The events are raised by hand,
 * so no test waits for a walk or an animation.
 */
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "characters/WorkerScene.h"

namespace {

using namespace worker_scene;
using Units = std::vector<std::pair<int, ResourceType>>;

class UnloadingAndIdleStateTest : public WorkerScene {
protected:
    // Sets the state directly instead of calling GoUnload, so the worker's list of unloads stays
    // empty.
    void SendTo(Depot& depot) {
        worker->ChangeState<UnloadingState>(true);
        Get<UnloadingState>().SetUnloadingBuilding(&depot);
    }
};

TEST_F(UnloadingAndIdleStateTest, ThePutDownDeliversEachUnitLastFirstAndThenAsksForWork) {
    int putDowns = 0;
    worker->OnPutToStorage.Bind(*worker, [&] { ++putDowns; });
    Depot& depot = MakeDepot();
    backPack->AddResource(ResourceType::Tree, 2);
    backPack->AddResource(ResourceType::Stone, 1);
    SendTo(depot);
    worker->OnReached.Raise();
    EXPECT_EQ(putDowns, 1);
    EXPECT_TRUE(depot.received.empty());  // nothing until the put-down's moment
    worker->OnUnloaded.Raise();
    // Two of Tree and then one of Stone were loaded. They come out in reverse, each as an amount
    // of 1.
    EXPECT_EQ(depot.received, (Units{{1, ResourceType::Stone}, {1, ResourceType::Tree}, {1, ResourceType::Tree}}));
    EXPECT_EQ(backPack->CurrentResourceCount(), 0);
    EXPECT_EQ(depot.asked, 1);

    // An empty backpack delivers nothing and still asks.
    SendTo(depot);
    worker->OnUnloaded.Raise();
    EXPECT_EQ(depot.received.size(), 3u);
    EXPECT_EQ(depot.asked, 2);
}

TEST_F(UnloadingAndIdleStateTest, AWorkerToldToLeaveDeliversItsLoadAndLeavesInsteadOfAskingForWork) {
    Depot& depot = MakeDepot();
    backPack->AddResource(ResourceType::Iron, 2);
    SendTo(depot);
    worker->FinishTaskAndGoAway();
    EXPECT_TRUE(Is<UnloadingState>());  // a busy worker finishes its trip first
    worker->OnUnloaded.Raise();
    EXPECT_EQ(depot.received, (Units{{1, ResourceType::Iron}, {1, ResourceType::Iron}}));
    EXPECT_EQ(depot.asked, 0);
    EXPECT_TRUE(worker->IsOnLeavePortal());
}

TEST_F(UnloadingAndIdleStateTest, AnInterruptedWalkResumesToTheTargetOrIdlesWithoutOne) {
    Depot& depot = MakeDepot();
    backPack->AddResource(ResourceType::Food, 1);
    SendTo(depot);
    UnloadingState& unloading = Get<UnloadingState>();
    unloading.Pause();
    // While paused the state ignores the put-down, so the load stays in the backpack and can be
    // delivered after Continue.
    worker->OnUnloaded.Raise();
    EXPECT_TRUE(depot.received.empty());
    EXPECT_EQ(unloading.Continue(*mover), depot.Position());
    worker->OnUnloaded.Raise();
    EXPECT_EQ(depot.received, (Units{{1, ResourceType::Food}}));

    SendTo(depot);
    unloading.SetUnloadingBuilding(nullptr);
    unloading.Pause();
    // Without a target there is nowhere to resume to, so the worker goes idle and gets the zero
    // point to face.
    EXPECT_EQ(unloading.Continue(*mover), Vec3{0});
    EXPECT_TRUE(Is<IdleState>());
}

}  // namespace
