/*
 * Checks the scene tree without a log: how poses combine from parent to child, how components and
 * objects are found from a place in the tree, and how many objects are alive. Tests build small
 * trees under Root and read the results directly; only freeing needs a Step, since it waits for
 * the end of the frame.
 */
#include <stdexcept>

#include "platform/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace {

struct Marker : Component {};
// Never added to an object, so that a search for it has to come back empty.
struct Other : Component {};

class SceneObjects : public EngineTest {};

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(Distance(actual, expected), 0, 1e-5f) << actual.x << " " << actual.y << " " << actual.z;
}

TEST_F(SceneObjects, TheWorldPoseComposesScaleRotationAndPositionDownTheTree) {
    SceneObject& parent = Root().AddChild("parent", {10, 0, 0});
    parent.SetLocalRotation(Yaw(90));
    parent.SetLocalScale(2);
    SceneObject& child = parent.AddChild("child", {0, 0, 1});
    // Scale, rotation, position: (0, 0, 1) doubles to (0, 0, 2), the quarter turn makes it (2, 0,
    // 0), and the parent's place adds 10.
    ExpectNear(child.Position(), {12, 0, 0});
    ExpectNear(child.Forward(), kRight);
    ExpectNear(child.ToLocal(child.ToWorld({1, 2, 3})), {1, 2, 3});

    child.SetPosition({10, 4, 0});
    // Back the other way: 4 above the parent, divided by its scale of 2.
    ExpectNear(child.LocalPosition(), {0, 2, 0});
    child.LookAt({10, 4, -5});
    ExpectNear(child.Forward(), -kForward);
}

TEST_F(SceneObjects, ThePoseVersionChangesWhenAnAncestorMoves) {
    SceneObject& parent = Root().AddChild("parent");
    SceneObject& child = parent.AddChild("child");
    const std::uint32_t before = child.PoseVersion();
    // Reading the version must not change it, or whoever compares versions would see a move that
    // never happened.
    EXPECT_EQ(child.PoseVersion(), before);
    parent.SetLocalPosition({0, 1, 0});
    EXPECT_NE(child.PoseVersion(), before);
    ExpectNear(child.Position(), {0, 1, 0});
}

TEST_F(SceneObjects, FindsComponentsOnItselfAboveAndBelow) {
    SceneObject& top = Root().AddChild("top");
    Marker& onTop = top.Add<Marker>();
    SceneObject& hidden = top.AddHiddenChild("hidden");
    Marker& inHidden = hidden.AddChild("deep").Add<Marker>();
    SceneObject& shown = top.AddChild("shown");
    Marker& inShown = shown.Add<Marker>();

    // The object's own component is part of the result, and everything under a hidden object is
    // passed over unless true is given.
    EXPECT_EQ(top.FindAllInChildren<Marker>(), (std::vector<Marker*>{&onTop, &inShown}));
    EXPECT_EQ(top.FindAllInChildren<Marker>(true), (std::vector<Marker*>{&onTop, &inHidden, &inShown}));
    EXPECT_EQ(inHidden.Object().FindInParents<Marker>(), &inHidden);
    EXPECT_EQ(shown.AddChild("below").FindInParents<Marker>(), &inShown);
    EXPECT_EQ(top.FindDescendant("deep"), &inHidden.Object());
    // Two of the three markers, as the one under the hidden object is left out here too.
    EXPECT_EQ(Scenes::FindAll<Marker>().size(), 2u);
    // Find answers a missing component with null, while Get throws.
    EXPECT_EQ(top.Find<Other>(), nullptr);
    EXPECT_THROW(top.Get<Other>(), std::logic_error);
    EXPECT_EQ(inHidden.Object().Path(), "scene/top/hidden/deep");
    EXPECT_TRUE(inHidden.Object().IsInside(top));
    EXPECT_FALSE(top.IsInside(hidden));
}

TEST_F(SceneObjects, LiveObjectsAreCountedUntilFreed) {
    SceneObject& root = Root();
    // Compared as a difference, because objects made before this point are counted too.
    const int before = SceneObject::LiveCount();
    SceneObject& made = root.AddChild("made");
    made.AddChild("child");
    EXPECT_EQ(SceneObject::LiveCount(), before + 2);
    made.Destroy();
    Step();
    // One Destroy gives back both objects, the child going with its parent.
    EXPECT_EQ(SceneObject::LiveCount(), before);
}

}  // namespace
