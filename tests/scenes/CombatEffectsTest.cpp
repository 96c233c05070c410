/*
 * Plays the freeze and lightning effects on a single enemy and checks when their particles show,
 * hold still, break off and go. The fixture wires a registry, a container with the freeze effect
 * and one active enemy, and each test then hits that enemy and lets game time run. The frost is
 * followed through the children of the particle holder in the registry, while the lightning is
 * read from the enemy's own strike particle.
 */
#include <gtest/gtest.h>

#include "combat/Enemy.h"
#include "combat/EnemyAnimator.h"
#include "combat/EnemyContainer.h"
#include "combat/EnemyMover.h"
#include "combat/EnemyStats.h"
#include "combat/IceSpellParticle.h"
#include "combat/ParticlePool.h"
#include "frame/InstanceCollection.h"
#include "platform/navigation/NavAgent.h"
#include "platform/render/ParticleEffect.h"
#include "platform/scene/SceneObject.h"
#include "scenes/CombatEffects.h"
#include "support/EngineTest.h"
#include "support/Workers.h"

namespace {

/// An enemy with its effects, and the enemies' container holding the freeze pool under the particle holder.
class FrostOnEnemies : public EngineTest {
protected:
    FrostOnEnemies() {
        BuildFlatGround();
        registry = &Root().AddChild("registry").Add<InstanceCollection>();
        registry->_particleHandler = &Root().AddChild("particles");
        // Added hidden, so that the freeze effect and the registry's link to the container are in
        // place before SetActive(true) starts it. The enemy below is put together in the same way.
        SceneObject& containerObject = Root().AddHiddenChild("enemies");
        container = &containerObject.Add<EnemyContainer>();
        container->_freezeSpellParticle = FreezeEffect();
        registry->_enemyContainer = container;
        containerObject.SetActive(true);

        SceneObject& object = Root().AddHiddenChild("enemy", Vec3{3, 0, 4});
        object.Add<NavAgent>();
        object.Add<EnemyStats>()._health = 10;
        enemy = &object.Add<Enemy>();
        enemy->_mover = object.Add<EnemyMover>();
        enemy->_animator = object.Add<EnemyAnimator>();
        enemy->IsTest = true;
        PutEnemyEffects(*enemy, 2.5f);
        object.SetActive(true);
        enemy->Init(nullptr);
        enemy->Activate(true, true);
        Step();
    }

    std::size_t FrostCount() const { return registry->_particleHandler->Children().size(); }

    InstanceCollection* registry = nullptr;
    EnemyContainer* container = nullptr;
    Enemy* enemy = nullptr;
};

// The freeze lasts 5 seconds. The checks fall at 3 s, still frozen; at 5.1 s, just thawed; and at
// 7.2 s, more than two seconds after the thaw, when the frost is gone.
TEST_F(FrostOnEnemies, TheFrostComesFromThePoolCoversTheEnemyAndGoesTwoSecondsAfterTheThaw) {
    ASSERT_NE(container->FreezeSpellParticlePool(), nullptr);
    enemy->ActivateIceStrike(5);
    ASSERT_EQ(FrostCount(), 1u);
    SceneObject& frost = *registry->_particleHandler->Children().front();
    EXPECT_TRUE(frost.IsActive());
    EXPECT_LT(Distance(frost.Position(), enemy->Position()), 0.01f);
    EXPECT_TRUE(frost.FindDescendant("shell")->Get<ParticleEffect>().IsPlaying());
    RunFor(3);
    EXPECT_TRUE(frost.FindDescendant("ice")->Get<ParticleEffect>().IsPaused()) << "the ice holds still";
    EXPECT_TRUE(enemy->IsFreezed());
    RunFor(2.1f);
    EXPECT_FALSE(enemy->IsFreezed());
    EXPECT_FALSE(frost.FindDescendant("ice")->Get<ParticleEffect>().IsPaused()) << "the ice breaks off";
    RunFor(2.1f);
    EXPECT_EQ(FrostCount(), 0u);
    EXPECT_EQ(container->FreezeSpellParticlePool()->GetParticle(), nullptr) << "it left the pool";
}

TEST_F(FrostOnEnemies, AFrozenEnemyThatDiesStopsItsFrostAtOnce) {
    enemy->ActivateIceStrike(5);
    SceneObject& frost = *registry->_particleHandler->Children().front();
    // The blow far exceeds the health of 10 and lands with no time run, so the thaw can only come
    // from the death and not from the 5 seconds running out.
    enemy->TakeDamageByTower(100);
    EXPECT_FALSE(enemy->IsFreezed());
    EXPECT_FALSE(frost.FindDescendant("shell")->Get<ParticleEffect>().IsAlive());
    RunFor(2.1f);
    EXPECT_EQ(FrostCount(), 0u);
}

TEST_F(FrostOnEnemies, LightningPlaysItsStrikeOnTheEnemyTwice) {
    ParticleEffect& strike = *enemy->_lightningStrikeParticle;
    // The damage of 4 stays below the health of 10, so the enemy lives on for the second strike.
    // The strike starts late: nothing plays right after the hit, the first is looked for at 0.35 s
    // and the second at 1.05 s.
    enemy->TakeDamageByLightning(4);
    EXPECT_FALSE(strike.IsAlive());
    RunFor(0.35f);
    EXPECT_TRUE(strike.IsAlive());
    RunFor(0.7f);
    EXPECT_TRUE(strike.IsAlive()) << "the second strike";
}

}  // namespace
