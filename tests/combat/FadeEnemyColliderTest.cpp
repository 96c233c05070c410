/*
 * Checks how a zone radius becomes the scale of a ring: x and z take the radius plus a margin of
 * 0.15, while y stays as it was. SetColliderRadius applies the size at once or, with true, lets it
 * grow over about a second of scene time.
 */
#include <gtest/gtest.h>

#include "combat/FadeEnemyCollider.h"
#include "support/EngineTest.h"

namespace {

class FadeEnemyColliderTest : public EngineTest {
protected:
    FadeEnemyColliderTest() {
        SceneObject& object = Root().AddChild("zone ring");
        object.SetLocalScale(Vec3{1, 3, 1});
        ring = &object.Add<FadeEnemyCollider>();
    }
    Vec3 Scale() const { return ring->Object().LocalScale(); }

    FadeEnemyCollider* ring = nullptr;
};

TEST_F(FadeEnemyColliderTest, TheRingSpansTheZoneAndItsMarginAndKeepsItsHeight) {
    ring->SetColliderRadius(2, false);
    EXPECT_EQ(Scale(), (Vec3{2.15f, 3, 2.15f})) << "set at once";

    ring->SetColliderRadius(4, true);
    // Halfway the scale lies strictly between 2.15 and 4.15; after 1.1 seconds in all it has
    // arrived.
    RunFor(0.5f);
    EXPECT_GT(Scale().x, 2.15f);
    EXPECT_LT(Scale().x, 4.15f);
    RunFor(0.6f);
    EXPECT_FLOAT_EQ(Scale().x, 4.15f);
    EXPECT_FLOAT_EQ(Scale().z, 4.15f);
    EXPECT_FLOAT_EQ(Scale().y, 3);

    ring->SetColliderRadius(0, true);  // the zone collapses at night
    RunFor(1.1f);
    EXPECT_FLOAT_EQ(Scale().x, 0.15f);
}

TEST_F(FadeEnemyColliderTest, ANewSizeReplacesTheGrowthUnderWayAndAHiddenRingStops) {
    ring->SetColliderRadius(1, false);
    ring->SetColliderRadius(5, true);
    RunFor(0.3f);
    // Setting a size at once must also cancel the growth towards 5.15, or later frames would move
    // the ring away from 2.15.
    ring->SetColliderRadius(2, false);
    RunFor(1);
    EXPECT_FLOAT_EQ(Scale().x, 2.15f) << "the older growth no longer pulls it";

    ring->SetColliderRadius(6, true);
    RunFor(0.2f);
    const float partway = Scale().x;
    ring->Object().SetActive(false);
    RunFor(1);
    EXPECT_FLOAT_EQ(Scale().x, partway);
}

}  // namespace
