#include <gtest/gtest.h>

#include "frame/CrystalBob.h"
#include "frame/EffectTimers.h"
#include "platform/storage/Prefs.h"
#include "support/EngineTest.h"

namespace {

class Effects : public EngineTest {};

TEST_F(Effects, TheCrystalBobsUpAndDownForever) {
    SceneObject& crystal = Root().AddChild("crystal");
    CrystalBob& bob = crystal.Add<CrystalBob>();
    RunFor(1);
    EXPECT_NEAR(crystal.LocalPosition().y, 0.5f, 0.02f);
    RunFor(1);
    EXPECT_NEAR(crystal.LocalPosition().y, 1, 0.02f);
    RunFor(2);
    EXPECT_NEAR(crystal.LocalPosition().y, 0, 0.02f);
    RunFor(1);
    bob.StopAnimation();
    const float stopped = crystal.LocalPosition().y;
    RunFor(1);
    EXPECT_EQ(crystal.LocalPosition().y, stopped);
}

TEST_F(Effects, AReshownParticleWaitsAnewBeforeHiding) {
    SceneObject& sparks = Root().AddChild("sparks");
    sparks.Add<ParticleDeactivator>();
    RunFor(1.5f);
    sparks.SetActive(false);
    sparks.SetActive(true);
    RunFor(1);
    EXPECT_TRUE(sparks.IsActiveSelf()) << "0.5 s after the first wait would have ended";
    RunFor(1.1f);
    EXPECT_FALSE(sparks.IsActiveSelf());
}

TEST_F(Effects, ASavedFlagShowsItsTarget) {
    for (int saved : {0, 1}) {
        Prefs::SetInt("outsideObject_3", saved);
        SceneObject& target = Root().AddChild("target");
        target.SetActive(false);
        SceneObject& activator = Root().AddHiddenChild("activator");
        OnEnableActivate& activate = activator.Add<OnEnableActivate>();
        activate._target = &target;
        activate._id = 3;
        activator.SetActive(true);
        EXPECT_EQ(target.IsActiveSelf(), saved == 1) << saved;
        target.Destroy();
        activator.Destroy();
        Step();
    }
}

}  // namespace
