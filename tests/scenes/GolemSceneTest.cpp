/*
 * Loads map_1 with the golem either unbought or already bought, and checks his state, his wake-up
 * and his walking. The purchase is a flag in Prefs that must be written before the scene loads.
 * ActivateGolem is the other way in: it sets the same flag while the map runs and starts a wake-up
 * that takes time.
 */
#include <gtest/gtest.h>

#include "combat/Golem.h"
#include "combat/GolemManager.h"
#include "combat/IdleGolemState.h"
#include "frame/InstanceCollection.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/Navigation.h"
#include "platform/physics/Collider.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Prefs.h"
#include "support/GameSceneTest.h"

namespace {

class IslandGolem : public GameSceneTest {
protected:
    void LoadIsland(bool bought) {
        Prefs::SetInt(GolemManager::IS_GOLEM_ENABLE, bought ? 1 : 0);
        Load("map_1");
        manager = InstanceCollection::Instance->GolemManager().Get();
        ASSERT_NE(manager, nullptr);
        // Taken from the field, because GetGolem gives null until he is bought.
        golem = manager->_golem.Get();
        ASSERT_NE(golem, nullptr);
    }

    GolemManager* manager = nullptr;
    Golem* golem = nullptr;
};

TEST_F(IslandGolem, SleepsUntilBoughtAndCanWalkHisRouteAndToTheRaidPoint) {
    LoadIsland(false);
    EXPECT_FALSE(golem->IsAlive);
    EXPECT_FALSE(golem->EnableToSearch);
    EXPECT_FALSE(golem->IsInitialised());
    EXPECT_EQ(manager->GetGolem(), nullptr);

    const NavMesh* mesh = Navigation::MeshFor(golem->Object().Get<NavAgent>()._graphMask);
    ASSERT_NE(mesh, nullptr);
    std::vector<Vec3> stops;
    for (const Ref<SceneObject>& point : manager->_wayPoint) stops.push_back(point->Position());
    stops.push_back(manager->_baseRaidPoint->Position());
    // The legs are checked in a chain: from where he sleeps to the first way point, then from each
    // point to the next, and last to the raid point.
    Vec3 from = golem->Position();
    for (Vec3 to : stops) {
        const std::vector<Vec3> path = mesh->FindPath(from, to);
        ASSERT_FALSE(path.empty()) << "no way to " << to.x << ", " << to.z;
        EXPECT_LT(Distance(path.back(), to), 0.5f) << "the stop lies off the mesh: " << to.x << ", " << to.z;
        from = to;
    }
}

TEST_F(IslandGolem, ABoughtGolemWakesAndARestoredOneIsAwakeAtOnce) {
    LoadIsland(false);
    manager->ActivateGolem();
    EXPECT_EQ(Prefs::GetInt(GolemManager::IS_GOLEM_ENABLE), 1);
    EXPECT_EQ(manager->GetGolem(), golem) << "a raid in the wake-up already reaches him";
    EXPECT_FALSE(golem->Object().Find<BoxCollider>()->IsEnabled()) << "his tap target is off";
    // A golem bought during play needs this time to wake; the restored one below gets none and
    // must be ready straight after loading.
    RunFor(3.2f);
    ASSERT_TRUE(golem->IsInitialised());
    EXPECT_TRUE(golem->IsAlive);

    // Loads the scene anew and sets manager and golem again, so pointers copied before this call
    // must not be used after it.
    LoadIsland(true);
    EXPECT_TRUE(golem->IsInitialised());
    EXPECT_TRUE(golem->IsAlive);
    EXPECT_TRUE(golem->EnableToSearch);
    EXPECT_NE(dynamic_cast<IdleGolemState*>(golem->CurrentState()), nullptr);
    const Vec3 start = golem->Position();
    RunFor(8);
    EXPECT_GT(Distance(golem->Position(), start), 1) << "he patrols his way points";
}

}  // namespace
