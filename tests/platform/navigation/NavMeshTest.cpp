/*
 * Checks the way from YAML text to a walkable mesh: reading a source, refusing bad data, cutting
 * obstacles out of the ground and finding a path over what is left. Most tests fill a source by
 * hand and build the mesh directly, so that a failure there does not involve the reader. Errors
 * surface as StartError, both from reading and from building.
 */
#include "platform/core/Content.h"
#include "platform/core/Errors.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshSource.h"
#include "support/EngineTest.h"

namespace {

TEST(NavMeshSources, ReadGroundAndObstaclesFromData) {
    const NavMeshSource source = NavMeshSource::Read(Content::Parse(R"(
name: walk
cell: 0.25
ground:
  - polygon: [[-10, -10], [10, -10], [10, 10], [-10, 10]]
  - circle: [20, 0]
    radius: 4
obstacles:
  - circle: [3, 3]
    radius: 1
  - box: [-3, 0]
    size: [2, 6]
    yaw: 25
)",
                                                                    "walk.yaml"));
    EXPECT_EQ(source.name, "walk");
    EXPECT_EQ(source.cellSize, 0.25f);
    ASSERT_EQ(source.groundPolygons.size(), 1u);
    EXPECT_EQ(source.groundPolygons[0].size(), 4u);
    ASSERT_EQ(source.groundCircles.size(), 1u);
    EXPECT_EQ(source.groundCircles[0].radius, 4);
    ASSERT_EQ(source.obstacleBoxes.size(), 1u);
    EXPECT_EQ(source.obstacleBoxes[0].yaw, 25);
    EXPECT_EQ(source.obstacleCircles.size(), 1u);
}

// Each text breaks one rule and the file name passed to Parse must come back in the message, so
// that whoever edits the data can find the place.
TEST(NavMeshSources, BadDataStopsTheStartWithItsPlace) {
    const char* bad[] = {
        "name: a\n",                                                      // no ground
        "name: a\nground:\n  - polygon: [[0, 0], [1, 0]]\n",              // two points
        "name: a\nground:\n  - circle: [0, 0]\n    radius: 0\n",          // no size
        "name: a\ncel: 1\nground:\n  - circle: [0, 0]\n    radius: 2\n",  // a misspelt key
        "name: a\nground:\n  - circle: [0, 0]\n    radius: 2\nobstacles:\n  - box: [0, 0]\n    size: [0, 1]\n",
    };
    for (const char* yaml : bad) {
        try {
            NavMeshSource::Read(Content::Parse(yaml, "bad.yaml"));
            // Reached only if Read accepts the text. The try block stands in for EXPECT_THROW
            // because the message is checked as well; an exception of another type is not caught
            // and fails the test.
            ADD_FAILURE() << "accepted: " << yaml;
        } catch (const StartError& error) {
            EXPECT_NE(std::string(error.what()).find("bad.yaml"), std::string::npos) << error.what();
        }
    }
}

TEST(NavMeshes, ObstaclesAreCutOutAndKeptClearOfByTheAgentsRadius) {
    NavMeshSource source;
    source.name = "yard";
    source.groundPolygons.push_back({{-10, -10}, {10, -10}, {10, 10}, {-10, 10}});
    source.obstacleCircles.push_back({Vec2{0, 0}, 2});
    // Turned 30 degrees, its length runs from (6, 0) toward (+x, -z).
    source.obstacleBoxes.push_back({Vec2{6, 0}, Vec2{8, 1}, 30});
    source.agentRadius = 0.5f;
    const NavMesh mesh(source);
    EXPECT_GT(mesh.PolygonCount(), 0);
    struct Case {
        Vec3 point;
        bool onMesh;
    };
    // The circle of radius 2 grows by the agent's 0.5 to 2.5, so x = 2.2 is off the mesh and 3.2
    // on it. The outer edge shrinks from 10 to 9.5, which rules out 9.8. (8.6, -1.5) lies 3 m
    // along the turned box's axis; its mirror at z = 1.5 is clear and would be the blocked one if
    // the box turned the other way.
    for (const Case& test : {Case{Vec3{5, 0, 5}, true}, Case{Vec3{0, 0, 0}, false}, Case{Vec3{2.2f, 0, 0}, false},
                             Case{Vec3{3.2f, 0, 0}, true}, Case{Vec3{9.8f, 0, 0}, false},
                             Case{Vec3{8.6f, 0, -1.5f}, false}, Case{Vec3{8.6f, 0, 1.5f}, true}}) {
        // The short reach turns the search into a yes or no: a point off the mesh must not find a
        // neighbour on it.
        const std::optional<Vec3> nearest = mesh.Nearest(test.point, 0.05f);
        EXPECT_EQ(nearest.has_value(), test.onMesh) << test.point.x << "," << test.point.z;
    }
    // A concave ground: an L whose path from one arm to the other turns its inner corner.
    NavMeshSource corner;
    corner.name = "corner";
    corner.groundPolygons.push_back({{0, 0}, {10, 0}, {10, 2}, {2, 2}, {2, 10}, {0, 10}});
    corner.agentRadius = 0.25f;
    // The straight line between the ends passes (5, 5), outside both arms, so at least one turn
    // must lie between the first and the last point.
    const std::vector<Vec3> path = NavMesh(corner).FindPath(Vec3{9, 0, 1}, Vec3{1, 0, 9});
    ASSERT_GE(path.size(), 3u);
    EXPECT_NEAR(path.back().x, 1, 0.01f);
    EXPECT_NEAR(path.back().z, 9, 0.01f);
}

TEST(NavMeshes, GroundlessSourcesAreRefused) {
    NavMeshSource source;
    source.name = "nothing";
    EXPECT_THROW(NavMesh{source}, StartError);
    source.groundCircles.push_back({Vec2{0}, 1});
    // The obstacle has the same centre and three times the radius, so there is ground in the
    // source but none after cutting. That must fail just like a source without ground.
    source.obstacleCircles.push_back({Vec2{0}, 3});
    EXPECT_THROW(NavMesh{source}, StartError) << "ground that obstacles cover whole";
}

}  // namespace
