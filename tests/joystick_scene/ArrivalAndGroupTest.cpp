/*
 * Plays a hero's fall by calling the landing behaviour's enter, update and exit by hand around
 * real frames, and checks that a spawn group hands out its points in a cycle.
 */
#include <gtest/gtest.h>

#include "joystick_scene/KestCharacter.h"
#include "joystick_scene/KestLandingAnimationBehaviour.h"
#include "joystick_scene/KestSpawnGroup.h"
#include "platform/animation/Animator.h"
#include "scenes/GameScenes.h"
#include "support/EngineTest.h"

namespace {

class Arrival : public EngineTest {};

TEST_F(Arrival, AHeroFallingFromSixMetresLandsAboutOneUpAndOneCloser) {
    GameScenes::RegisterAll();
    SceneObject& object = Root().AddChild("hero", Vec3{2, 6, 5});
    Animator& animator = object.Add<Animator>("joystick_hero");
    object.Add<KestCharacter>();
    KestLandingAnimationBehaviour fall;
    fall.OnStateEnter(animator);
    float seconds = 0;
    // The 2 s limit ends the loop if the hero never lands. The update follows the step, so it sees
    // the frame just run.
    while (!fall.IsLanded() && seconds < 2) {
        Step();
        seconds += kFrame;
        fall.OnStateUpdate(animator);
    }
    EXPECT_NEAR(seconds, 0.7f, kFrame);
    // 6 * 0.7 / 0.84 is 5, so the hero is still about 1 above the ground here; the exit below
    // takes away the rest.
    EXPECT_NEAR(object.Position().y, 6 - 6 * 0.7f / 0.84f, 0.02f);
    EXPECT_NEAR(object.Position().z, 4, 0.05f);
    EXPECT_EQ(object.Position().x, 2);
    EXPECT_TRUE(animator.IsTriggerSet("Landed"));
    fall.OnStateExit(animator);
    EXPECT_EQ(object.Position().y, 0) << "the landing sets the hero on the ground";
}

TEST_F(Arrival, SpawnPointsAreTakenInTurn) {
    KestSpawnGroup& group = Root().AddChild("group").Add<KestSpawnGroup>();
    group._spawnPoints = {&Root().AddChild("a"), &Root().AddChild("b")};
    std::vector<int> taken;
    for (int i = 0; i < 5; ++i) taken.push_back(group.GetSpawnPointID());
    EXPECT_EQ(taken, (std::vector<int>{0, 1, 0, 1, 0}));
}

}  // namespace
