/*
 * Loads map_1 for each test and checks that the island is complete, moves and can be drawn.
 * Animation and camera dragging are tested by stepping frames alone, so they run without a
 * display; only the picture test needs one.
 */
#include <cstdlib>

#include <gtest/gtest.h>

#include "platform/animation/Animator.h"
#include "platform/camera/Camera.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/render/ModelRenderer.h"
#include "platform/render/Render.h"
#include "platform/scene/Scenes.h"
#include "scenes/GameScenes.h"
#include "support/GameSceneTest.h"

namespace {

class Island : public GameSceneTest {
protected:
    void SetUp() override { GameSceneTest::Load("map_1"); }
};

TEST_F(Island, StandsWholeFromItsData) {
    EXPECT_EQ(Scenes::CurrentIndex(), Scenes::IndexOf("map_1"));
    EXPECT_GT(Scenes::FindAll<ModelRenderer>().size(), 150u) << "the props and the scattered scenery";
    ASSERT_NE(Camera::Main(), nullptr);
    EXPECT_NE(Root().FindDescendant("person 0"), nullptr) << "the first colonist";
}

TEST_F(Island, TheWorkerIsAnimatedWithoutADisplay) {
    Animator& animator = Root().FindDescendant("person 0")->Get<Animator>();
    const float before = animator.NormalizedTime();
    // No frame is drawn here, so the animation must advance with the game's steps and not with
    // rendering.
    RunFor(0.5f);
    EXPECT_NE(animator.NormalizedTime(), before);
}

TEST_F(Island, ADragMovesTheCameraOverTheGround) {
    SceneObject& rig = *Root().FindDescendant("touch camera");
    const Vec3 before = rig.Position();
    Input::QueueTouch(0, TouchPhase::Began, {270, 500});
    Step();
    // Ten moves of 10 pixels, one per frame, take the finger from 270 to 370, where it is then
    // lifted.
    for (int i = 1; i <= 10; ++i) {
        Input::QueueTouch(0, TouchPhase::Moved, {270 + 10.f * i, 500});
        Step();
    }
    Input::QueueTouch(0, TouchPhase::Ended, {370, 500});
    Step();
    const Vec3 moved = rig.Position() - before;
    EXPECT_LT(moved.x, -1) << "dragging right brings what lies to the left into view";
    // Exactly zero: a drag may shift the rig along the ground but never change its height.
    EXPECT_EQ(moved.y, 0);
}

TEST_F(Island, LooksLikeTheIsland) {
    if (!Render::CanDraw()) GTEST_SKIP() << "no graphics context can be made here";
    Render::DrawFrame();
    if (const char* folder = std::getenv("QUILLMERE_PICTURES")) Render::SavePng(std::string(folder) + "/island.png");
    // The map holds more than 150 model renderers, so one draw call for each visible model could
    // break this limit.
    EXPECT_LT(Render::Stats().drawCalls, 100);
    EXPECT_GT(Render::Stats().triangles, 10000);
}

}  // namespace
