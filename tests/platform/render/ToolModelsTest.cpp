/*
 * Checks the tool models twice, first as data and then in the hands of animated colonists. The
 * first test works out where each part lies at rest, puts boxes around the shapes and measures
 * handle, length and left-hand grip without drawing. The second stands a worker in a grid for each
 * entry of kTools, sets the animator values that pick its work, and checks after a short run that
 * the tool is above the ground. Both rely on a tool having the hand at its origin and reaching
 * along +z.
 */
#include <algorithm>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/animation/AnimationFixture.h"
#include "platform/animation/AnimatorBehaviour.h"
#include "platform/animation/JointAttachment.h"
#include "platform/camera/Camera.h"
#include "platform/input/Screen.h"
#include "platform/render/ModelRenderer.h"
#include "platform/render/Models.h"
#include "platform/render/Render.h"

namespace {

/// Every tool a colonist holds in the right hand, and whether the left hand has a grip on it.
struct ToolModel {
    const char* name;
    bool twoHanded;
};
constexpr ToolModel kTools[] = {
    {"axe", true},     {"strong_axe", true},   {"pickaxe", true}, {"ore_pickaxe", true}, {"shovel", true},
    {"hammer", false}, {"fishing_rod", false}, {"club", false},   {"sword", false},
};

// Starts inside out, low at the largest float and high at the lowest, so the first point added
// sets both corners. Until then it holds no point and its size means nothing.
struct Box {
    Vec3 low{std::numeric_limits<float>::max()};
    Vec3 high{std::numeric_limits<float>::lowest()};
    void Add(Vec3 p) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
    }
    // The faces count as inside, so a handle that just touches the origin is still held.
    bool Holds(Vec3 p) const {
        return p.x >= low.x && p.x <= high.x && p.y >= low.y && p.y <= high.y && p.z >= low.z && p.z <= high.z;
    }
    Vec3 Size() const { return high - low; }
};

// The default values change nothing, which lets a fresh Placed stand in as the parent of a part
// that has none.
struct Placed {
    Vec3 position{0};
    Quat rotation = kNoRotation;
    Vec3 scale{1};
    // Scale first, then rotation, then position; another order would stretch or turn the offset as
    // well.
    Vec3 Apply(Vec3 p) const { return position + rotation * (scale * p); }
};

/// Each part's pose in the model's space at rest.
std::vector<Placed> RestPoses(const ModelData& model) {
    // One pass is enough only if a parent stands before its children in model.parts, since a later
    // parent would still have its default pose when it is read.
    std::vector<Placed> placed(model.parts.size());
    for (std::size_t i = 0; i < model.parts.size(); ++i) {
        const ModelPart& part = model.parts[i];
        const Placed parent = part.parent >= 0 ? placed[static_cast<std::size_t>(part.parent)] : Placed{};
        // The parent's scale also stretches the offset: under a parent at z 1 with scale 2, a part
        // at z 0.3 lands at 1 + 2 * 0.3 = 1.6.
        placed[i] = {parent.Apply(part.position), parent.rotation * part.rotation, parent.scale * part.scale};
    }
    return placed;
}

/// The box about a part's shape (a round shape lies inside the box of its size), in the model's space.
Box ShapeBox(const ModelPart& part, const Placed& at) {
    Box box;
    for (int corner = 0; corner < 8; ++corner) {
        // The three low bits of the number choose the side on x, y and z, so 0 to 7 visits each
        // corner once. Corner 5 has bits 1 and 4 set and gives (0.5, -0.5, 0.5).
        const Vec3 sign{corner & 1 ? 0.5f : -0.5f, corner & 2 ? 0.5f : -0.5f, corner & 4 ? 0.5f : -0.5f};
        box.Add(at.Apply(part.shapeOffset + part.shapeRotation * (part.size * sign)));
    }
    return box;
}

}  // namespace

// Catches a tool that floats off the hand (nothing at its origin), one too long for a 2.2 m colonist, a handle too
// thin to see from the game's camera, and a left-hand grip that is off the handle.
TEST(ToolModels, EveryToolIsHeldByAHandleAtItsOriginAndFitsTheHand) {
    for (const ToolModel& tool : kTools) {
        // Adds the tool's name to any failure in this pass of the loop, as the expectations below
        // do not tell it.
        SCOPED_TRACE(tool.name);
        const ModelData& model = Models::Get(tool.name);
        const std::vector<Placed> placed = RestPoses(model);
        Box whole;
        int shapes = 0, outlined = 0;
        float heldThickness = 0;
        for (std::size_t i = 0; i < model.parts.size(); ++i) {
            const ModelPart& part = model.parts[i];
            // A part without a shape has no box to measure, but its pose stays in placed, so the
            // grip can still be looked up there.
            if (part.shape == Shape::None) continue;
            ++shapes;
            outlined += part.outline;
            const Box box = ShapeBox(part, placed[i]);
            whole.Add(box.low);
            whole.Add(box.high);
            // Only parts around the origin count as held, and length along z is left out because
            // the handle runs that way. A box 0.1 by 0.12 across counts as 0.1. With nothing at
            // the origin the thickness stays 0 and fails the check below.
            if (box.Holds(Vec3(0))) heldThickness = std::max(heldThickness, std::min(box.Size().x, box.Size().y));
        }
        EXPECT_GE(shapes, 3) << "a tool is a handle, a head and more";
        EXPECT_GE(outlined, 2) << "inked like the colonist's parts";
        EXPECT_GE(heldThickness, 0.08f) << "a handle the hand closes on, thick enough to see";
        EXPECT_LE(whole.Size().z, 1.25f) << "no longer than a colonist can swing";
        EXPECT_GE(whole.Size().z, 0.7f);
        // A tool that reaches 0.25 behind the hand has to reach more than 0.75 in front of it.
        EXPECT_GT(whole.high.z, 3 * -whole.low.z) << "it reaches away from the hand along +z";
        EXPECT_LE(std::max(whole.Size().x, whole.Size().y), 0.9f);

        const int grip = model.Find("gripL");
        // Tested both ways: a two-handed tool must have the grip, and a one-handed tool must not.
        EXPECT_EQ(grip >= 0, tool.twoHanded) << "the left hand's grip";
        if (grip >= 0) {
            const Vec3 at = placed[static_cast<std::size_t>(grip)].position;
            // With z set to 0 the length is the grip's distance from the z axis, the line the
            // handle follows.
            EXPECT_NEAR(Length(Vec3(at.x, at.y, 0)), 0, 0.02f) << "on the handle";
            EXPECT_GT(at.z, 0.3f) << "a hand's width or more from the right hand";
            EXPECT_LT(at.z, 0.7f) << "short of the head";
        }
    }
}

namespace {

/// A colonist at work with each tool through its right hand's joint, drawn close up offscreen from the game's
/// angle. The picture goes to the folder in QUILLMERE_PICTURES when it is set.
class ToolPicture : public CloseUpPicture {
protected:
    void SetUp() override { SetUpCloseUp(Vec3(0, 1, 0), 22.f); }
};

TEST_F(ToolPicture, ColonistsHoldEachToolInTheRightHand) {
    std::vector<SceneObject*> tools;
    for (std::size_t i = 0; i < std::size(kTools); ++i) {
        Animator& animator = AddAnimated(Controllers::Get("worker"));
        // Three to a row, with the middle of the grid at the origin. Index 5, the hammer, gets
        // column 1 and row 0 and stands at x 2.6, z 0.
        const float column = static_cast<float>(i % 3) - 1, row = static_cast<float>(i / 3) - 1;
        animator.Object().SetPosition({column * 2.6f, 0, -row * 3.2f});
        animator.Object().SetRotation(Yaw(110));
        animator.Object().Add<ModelRenderer>("worker");
        // Keeps the worker on its place in the grid, whatever movement its animation carries.
        animator.SetApplyRootMotion(false);
        const std::string name = kTools[i].name;
        if (name == "hammer") {
            animator.SetBool("IsBuild", true);
        } else if (name == "club" || name == "sword") {
            animator.SetBool("IsFight", true);
            // The comparison gives 1 for the sword and 0 for the club.
            animator.SetInt("WeaponLevel", name == "sword");
        } else {
            animator.SetBool("IsCollecting", true);
            animator.SetBool("WithHandTool", true);
            // The axes and the shovel fall through to 0.
            animator.SetInt("ResourceTypeID", name == "fishing_rod"   ? -1
                                              : name == "pickaxe"     ? 1
                                              : name == "ore_pickaxe" ? 3
                                                                      : 0);
        }
        SceneObject& tool = animator.Object().AddChild(name);
        tool.Add<JointAttachment>("toolR");
        tool.Add<ModelRenderer>(name);
        tools.push_back(&tool);
    }
    // The picture and the check on the heads both look at the pose reached here, so the run comes
    // before them.
    RunFor(1.1f);
    Render::DrawFrame();
    const std::vector<std::uint8_t> pixels = Render::ReadPixels();
    ASSERT_EQ(pixels.size(), static_cast<std::size_t>(kSize.x * kSize.y * 4));
    if (const char* folder = std::getenv("QUILLMERE_PICTURES")) Render::SavePng(std::string(folder) + "/tools.png");
    for (SceneObject* tool : tools) {
        // A point 0.8 along the tool's own +z, turned with the tool, stands for its far end.
        const Vec3 head = tool->Position() + tool->Rotation() * Vec3(0, 0, 0.8f);
        EXPECT_GT(head.y, 0.1f) << tool->Name() << " is swung above the ground, not through it";
    }
}

}  // namespace
