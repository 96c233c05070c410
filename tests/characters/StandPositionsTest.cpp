/*
 * Checks how stand positions around an object are handed out and how characters near it are
 * tracked. A placer gives its positions in turn and keeps a list of characters; an idle place
 * draws positions from a placer and follows who is inside its trigger. The trigger test moves
 * objects and then steps, since entering and leaving show only after a frame.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "characters/AroundPlacer.h"
#include "characters/Character.h"
#include "characters/IdlePlace.h"
#include "platform/physics/Collider.h"
#include "support/EngineTest.h"

namespace {

class StandPositionsTest : public EngineTest {
protected:
    // Stand i sits at local x = i, so a returned position tells which stand was given.
    AroundPlacer& Ring(SceneObject& object, int positions) {
        AroundPlacer& placer = object.Add<AroundPlacer>();
        for (int i = 0; i < positions; ++i) {
            placer.AddPosition(object.AddChild("stand", Vec3{static_cast<float>(i), 0, 0}));
        }
        return placer;
    }
};

TEST_F(StandPositionsTest, PositionsAreHandedOutInTurnRoundTheRing) {
    SceneObject& tree = Root().AddChild("tree", Vec3{10, 0, 5});
    AroundPlacer& placer = Ring(tree, 3);
    placer.SetCentre(&tree.AddChild("centre", Vec3{0, 1, 0}));
    Step();
    // With the tree at x = 10 the answers are 10, 11, 12 and then 10 again, in world coordinates.
    for (float expected : {0.f, 1.f, 2.f, 0.f, 1.f}) {
        EXPECT_EQ(placer.GiveNewPosition(), (Vec3{10 + expected, 0, 5}));
    }
    EXPECT_EQ(placer.CentralLookAtPoint(), (Vec3{10, 1, 5}));

    AroundPlacer& empty = Root().AddChild("bare").Add<AroundPlacer>();
    EXPECT_THROW(empty.GiveNewPosition(), std::logic_error);
}

TEST_F(StandPositionsTest, TheCharacterListTakesDuplicatesAndRemovesOneAtATime) {
    AroundPlacer& placer = Ring(Root().AddChild("fire"), 1);
    Character& a = Root().AddChild("a").Add<Character>();
    Character& b = Root().AddChild("b").Add<Character>();
    placer.AddChar(a);
    placer.AddChar(a);
    placer.RemoveChar(b);
    placer.RemoveChar(a);
    EXPECT_TRUE(placer.Contains(a));
    EXPECT_FALSE(placer.Contains(b));
    // The first removal took one of the two entries for a, and removing b, which was never added,
    // took none.
    placer.RemoveChar(a);
    EXPECT_FALSE(placer.Contains(a));
}

TEST_F(StandPositionsTest, TheIdlePlaceHoldsTheCharactersInsideItsTrigger) {
    SceneObject& fire = Root().AddChild("bonfire");
    IdlePlace& place = fire.Add<IdlePlace>();
    AroundPlacer& placer = Ring(fire, 2);
    place.SetAroundPlacer(&placer);
    fire.Add<BoxCollider>(Vec3{4, 2, 4});

    SceneObject& worker = Root().AddChild("worker", Vec3{20, 0, 0});
    Character& character = worker.Add<Character>();
    worker.Add<SphereCollider>(0.3f);
    // Lies inside the trigger from the first step, so the place must cope with a collider that has
    // no character.
    SceneObject& crate = Root().AddChild("crate", Vec3{0, 0, 0});
    crate.Add<SphereCollider>(0.3f);  // not a character
    Step();

    // Sent to a position, but not there yet.
    const Vec3 stand = place.GiveNewPosition();
    EXPECT_EQ(stand, (Vec3{0, 0, 0}));
    Step();
    EXPECT_FALSE(place.HaveInPlace(character));

    worker.SetPosition(stand);
    Step();
    EXPECT_TRUE(place.HaveInPlace(character));
    Step();
    EXPECT_TRUE(place.HaveInPlace(character));  // staying adds nothing more
    worker.SetPosition(Vec3{20, 0, 0});
    Step();
    EXPECT_FALSE(place.HaveInPlace(character));
    // The first call gave stand 0, so this one gives stand 1: entering and leaving do not move the
    // turn on.
    EXPECT_EQ(place.GiveNewPosition(), (Vec3{1, 0, 0}));
}

}  // namespace
