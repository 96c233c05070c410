// The test tools that stand on their own: the build switch that shows the objects kept for a test build, and the one
// test mark of a scene.
#include <gtest/gtest.h>

#include "frame/TestTools.h"
#include "support/EngineTest.h"

namespace {

class TestTools : public EngineTest {};

TEST_F(TestTools, OnlyATestBuildShowsItsObjectsAndOnlyFromItsFirstFrame) {
    for (const bool testBuild : {true, false}) {
        SceneObject& holder = Root().AddHiddenChild("build");
        BuildManager& build = holder.Add<BuildManager>();
        build.testBuild = testBuild;
        SceneObject& kept = Root().AddHiddenChild("kept for tests");
        build.objectsToActivateOnTest.emplace_back(&kept);
        holder.SetActive(true);
        EXPECT_FALSE(kept.IsActive()) << "not before the first frame";
        Step();
        EXPECT_EQ(kept.IsActive(), testBuild);
    }
}

TEST_F(TestTools, TheFirstTestMarkStaysAndALaterOneRemovesItsObject) {
    Testing& first = Root().AddChild("testing").Add<Testing>();
    Step();
    Ref<SceneObject> second = &Root().AddChild("second testing");
    second->Add<Testing>();
    Step();
    EXPECT_EQ(Testing::Instance.Get(), &first);
    EXPECT_FALSE(second) << "destroyed at the end of the frame";
}

}  // namespace
