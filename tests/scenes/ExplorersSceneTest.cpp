/*
 * Checks the island's explorer sites in the loaded scene: when they open, where they lie and
 * whether the navigation mesh leads to their points. The saved day is written before the scene is
 * loaded, and the tests then read the sites as the scene set them up, without running any frames
 * themselves.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "economy/CollectableResource.h"
#include "events/CaveExplorer.h"
#include "events/ExplorerObjectModel.h"
#include "events/InteractiveEventsContainer.h"
#include "frame/InstanceCollection.h"
#include "platform/input/TapTarget.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/Navigation.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Prefs.h"
#include "support/GameSceneTest.h"

namespace {

// Start of the paths that are searched to the sites' points.
constexpr Vec3 kCamp{0, 0, 2};
constexpr float kFirstLight = 11.3f;  // metres: the camp's lit circle at its first size

class IslandExplorers : public GameSceneTest {};

TEST_F(IslandExplorers, ThreeSitesInTheWestOpenFromDayTwoAndEveryPointCanBeWalkedTo) {
    Prefs::SetInt("DaysCounter", 1);
    Load("map_1");
    ASSERT_NE(InstanceCollection::Instance->InteractiveEventsContainer().Get(), nullptr);
    const std::vector<ExplorerObjectModel*> sites = Scenes::FindAll<ExplorerObjectModel>();
    ASSERT_EQ(sites.size(), 3u);
    const NavMesh* work = Navigation::MeshFor(Navigation::GraphMask("work"));
    ASSERT_NE(work, nullptr);
    std::vector<InteractiveEvent> kinds;
    std::vector<std::string> names;
    for (ExplorerObjectModel* site : sites) {
        const std::string name = site->Object().Get<TapTarget>()._name;
        SCOPED_TRACE(name);
        kinds.push_back(site->Explorer()->EventType);
        names.push_back(name);
        EXPECT_GE(site->_firstDay, 2);
        EXPECT_FALSE(site->IsOpen()) << "closed on day 1";
        EXPECT_FALSE(site->_cliclableCollider->IsEnabled());
        const Vec3 at = site->Position();
        // The limit is 11.3 + 3 = 14.3 m from the origin over the ground. It adds to the box
        // below: a site at (-14, 0) fits the box but is only 14 m out and fails here.
        EXPECT_GT(Length(Vec2{at.x, at.z}), kFirstLight + 3) << "outside the first light";
        EXPECT_TRUE(at.x >= -30 && at.x <= -14 && at.z >= -4 && at.z <= 24) << "in the west";
        // A copy of the start points, so that appending the assembly points leaves the site's own
        // list unchanged.
        std::vector<Ref<Point>> points = site->_startEventPoints;
        points.insert(points.end(), site->_assembleEventPoints.begin(), site->_assembleEventPoints.end());
        for (const Ref<Point>& point : points) {
            const Vec3 to = point->Object().Position();
            const std::vector<Vec3> path = work->FindPath(kCamp, to);
            ASSERT_FALSE(path.empty()) << "no way to " << to.x << ", " << to.z;
            // Having a path is not enough: its last point must also come within 0.3 m of the
            // target, or the walker would stop short of it.
            EXPECT_LT(Distance(path.back(), to), 0.3f) << "off the mesh or in a footprint: " << to.x << ", " << to.z;
        }
    }
    // Both lists were filled in the order FindAll returned the sites, so these comparisons check
    // that order as well as the contents.
    EXPECT_EQ(kinds, (std::vector<InteractiveEvent>{InteractiveEvent::Cave, InteractiveEvent::Party,
                                                    InteractiveEvent::Excavations}));
    EXPECT_EQ(names, (std::vector<std::string>{"world/cave", "world/party", "world/excavation"}));
}

TEST_F(IslandExplorers, TheCaveKeepsItsTorchesOutUntilTheBandHasGathered) {
    Prefs::SetInt("DaysCounter", 2);
    Load("map_1");
    CaveExplorer* cave = Scenes::FindFirst<CaveExplorer>(true);
    ASSERT_NE(cave, nullptr);
    // Without this, an empty list would let the loop below pass without checking a single torch.
    ASSERT_FALSE(cave->_torchLights.empty());
    for (const Ref<SceneObject>& torch : cave->_torchLights) EXPECT_FALSE(torch->IsActive());
    EXPECT_TRUE(cave->Object().Get<ExplorerObjectModel>().IsOpen()) << "the cave opens on day 2";
}

}  // namespace
