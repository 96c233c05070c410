/*
 * Drives a particle effect by hand, advancing it by chosen times and looking at its particles in
 * between, without drawing anything. Each test starts from a preset, changes the values it has to
 * be sure of, such as rate or lifetime, and then plays, pauses, stops, clears or hides the effect.
 */
#include <gtest/gtest.h>

#include "platform/render/ParticleEffect.h"
#include "support/EngineTest.h"

namespace {

class Particles : public EngineTest {
protected:
    ParticleEffect& Make(ParticleSettings settings) {
        return Root().AddChild("effect", {1, 2, 3}).Add<ParticleEffect>(settings);
    }
};

}  // namespace

TEST_F(Particles, ABurstLivesOutItsLifetime) {
    ParticleSettings settings = ParticleSettings::Hit();
    // Without jitter all particles age alike, so they can be expected to vanish together.
    settings.lifetimeJitter = 0;
    ParticleEffect& effect = Make(settings);
    effect.Play();
    ASSERT_EQ(effect.Particles().size(), 14u);
    EXPECT_FALSE(effect.IsPlaying()) << "a burst alone does not keep playing";
    // Positions are in the world, so the burst starts round the object's own place at (1, 2, 3).
    for (const auto& particle : effect.Particles()) EXPECT_LE(Distance(particle.position, {1, 2, 3}), 0.06f);
    effect.Advance(0.2f);
    EXPECT_EQ(effect.Particles().size(), 14u);
    EXPECT_GT(Distance(effect.Particles()[0].position, {1, 2, 3}), 0.1f) << "they fly";
    // Brings the age to 0.5 s, past the lifetime of the preset.
    effect.Advance(0.3f);
    EXPECT_TRUE(effect.Particles().empty());
    EXPECT_FALSE(effect.IsAlive());
}

TEST_F(Particles, ALoopEmitsAtItsRateUntilStopped) {
    ParticleSettings settings = ParticleSettings::Sparks();
    settings.rate = 10;
    // Long enough that none dies during the test, so the count shows emission alone.
    settings.lifetime = 100;
    ParticleEffect& effect = Make(settings);
    effect.Play();
    // Each advance is worth half a particle at a rate of 10, so the fraction has to be carried
    // over from call to call: 30 * 0.5 = 15.
    for (int i = 0; i < 30; ++i) effect.Advance(0.05f);  // 1.5 s
    EXPECT_EQ(effect.Particles().size(), 15u);
    effect.Stop();
    effect.Advance(1);
    EXPECT_EQ(effect.Particles().size(), 15u) << "stopped, those in the air live on";
    EXPECT_TRUE(effect.IsAlive());
    effect.Clear();
    EXPECT_FALSE(effect.IsAlive());
}

TEST_F(Particles, HidingClearsThem) {
    ParticleEffect& effect = Make(ParticleSettings::Hit());
    effect.Play();
    effect.Object().SetActive(false);
    EXPECT_TRUE(effect.Particles().empty());
}

TEST_F(Particles, APausedEffectHoldsItsParticlesAndPlayGoesOnWhereItHeld) {
    ParticleSettings settings = ParticleSettings::Sparks();
    settings.rate = 10;
    settings.lifetime = 1;
    settings.lifetimeJitter = 0;
    ParticleEffect& effect = Make(settings);
    effect.Play();
    effect.Advance(0.5f);
    const std::size_t held = effect.Particles().size();
    ASSERT_GT(held, 0u);
    const Vec3 first = effect.Particles()[0].position;
    effect.Pause();
    // Five times the lifetime: were time to pass while paused, all would be gone.
    effect.Advance(5);
    ASSERT_EQ(effect.Particles().size(), held) << "none ages out, none is added";
    EXPECT_EQ(effect.Particles()[0].position, first);
    effect.Play();
    EXPECT_EQ(effect.Particles().size(), held) << "going on emits no second burst";
    effect.Advance(0.1f);
    EXPECT_NE(effect.Particles()[0].position, first);
    EXPECT_TRUE(effect.IsPlaying());
}
