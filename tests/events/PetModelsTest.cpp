/*
 * Checks that the pet models, clips and animator controllers fit together, first by numbers and
 * then by drawing them. One test plays each clip alone to measure the height of the posed mesh,
 * then walks the pet's own controller through its states. The other draws each pet and compares
 * the pixels with an empty frame taken at the start. Assets are found by name, a clip being the
 * pet's name, an underscore and the clip's name, so a renamed asset has to be changed in the lists
 * here too.
 */
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/animation/AnimationFixture.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/render/Mesh.h"
#include "platform/render/ModelRenderer.h"
#include "platform/render/Models.h"
#include "platform/render/Render.h"

namespace {

constexpr const char* kPets[] = {"pet_0", "pet_1", "pet_2", "pet_3"};
// The order also sets the rows of the pictures, with idle as row 0.
constexpr const char* kClips[] = {"idle", "walk", "collect", "sit", "action"};

// Poses the mesh as the renderer would need it and returns the smallest height of its vertices.
// Each vertex follows the one joint of its part, with no blending, so the poses must stand in the
// order of the model's parts. A mesh without vertices gives 1e9.
float Lowest(const ModelData& model, std::span<const PartPose> poses) {
    std::vector<Mat4> joints;
    Meshes::JointMatrices(model, poses, joints);
    float low = 1e9f;
    for (const MeshVertex& vertex : Meshes::Get(model).vertices) {
        low = std::min(low, (joints[static_cast<int>(vertex.part)] * Vec4(vertex.position, 1)).y);
    }
    return low;
}

// Gives one pose for each part, in the model's order, which is what Lowest and EvaluatePose are
// handed.
std::vector<PartPose> RestPose(const ModelData& model) {
    std::vector<PartPose> poses;
    for (const ModelPart& part : model.parts) poses.push_back({part.position, part.rotation, part.scale});
    return poses;
}

class PetClips : public AnimationTest {};

// Catches a pet its code cannot drive: a parameter missing or of another kind, a clip of another pet or one that turns
// a part its model does not have, a state no parameter reaches, and a pet that sinks into the ground or floats.
TEST_F(PetClips, EveryPetHasTheSixParametersReachesEveryStateAndStaysOnTheGround) {
    const struct {
        const char* name;
        ParameterKind kind;
    } kParameters[] = {{"MoveSpeed", ParameterKind::Int},    {"Action", ParameterKind::Trigger},
                       {"FastIdle", ParameterKind::Trigger}, {"Collect", ParameterKind::Trigger},
                       {"Sit", ParameterKind::Trigger},      {"Speed", ParameterKind::Float}};
    for (const char* pet : kPets) {
        SCOPED_TRACE(pet);
        const AnimatorController& controller = Controllers::Get(pet);
        // An equal count, together with finding each expected name below, leaves no room for an
        // extra parameter.
        EXPECT_EQ(controller.parameters.size(), std::size(kParameters));
        for (const auto& expected : kParameters) {
            const int at = controller.FindParameter(ParameterIdOf(expected.name));
            // This one has to stop the test, because a negative position would be used as an index
            // on the next line.
            ASSERT_GE(at, 0) << expected.name;
            EXPECT_EQ(controller.parameters[at].kind, expected.kind) << expected.name;
        }
        const ModelData& model = Models::Get(pet);
        for (const char* name : kClips) {
            const AnimationClip& clip = Clips::Get(std::string(pet) + "_" + name);
            for (const ClipTrack& track : clip.tracks)
                EXPECT_GE(model.Find(track.part), 0) << name << " moves " << track.part;
            // The controller is kept in the fixture rather than in a local, so it outlives this
            // pass of the loop along with the animator that plays it.
            AnimatorController& alone = _controllers.emplace_back();
            alone.name = clip.name;
            alone.states.push_back({.name = "play", .motions = {{&clip, 0}}, .loop = clip.loop});
            Animator& animator = AddAnimated(alone);
            // Looks at 0, 1/12 and so on up to 11/12 of the clip, because the advance comes after
            // the checks. The pose starts from rest each time, so nothing carries over from the
            // moment before.
            for (int moment = 0; moment < 12; ++moment) {
                std::vector<PartPose> poses = RestPose(model);
                animator.EvaluatePose(model, poses);
                const float low = Lowest(model, poses);
                EXPECT_GT(low, -0.05f) << name << " at moment " << moment << ": into the ground";
                // Only the action clip may lift the whole pet. In the others the lowest point has
                // to stay between -0.05 and 0.1.
                if (std::string(name) != "action") {
                    EXPECT_LT(low, 0.1f) << name << " at " << moment << ": afloat";
                }
                animator.Advance(clip.length / 12);
            }
        }

        // From here the pet's real controller is driven. MoveSpeed keeps its value until it is set
        // again, while a trigger asks for a single change.
        Animator& animator = AddAnimated(controller);
        animator.SetModel(model);
        Step();
        EXPECT_TRUE(animator.IsInState("Idle"));
        animator.SetInt("MoveSpeed", 1);
        RunFor(0.5f);
        EXPECT_TRUE(animator.IsInState("Walk"));
        animator.SetTrigger("Collect");
        RunFor(0.3f);
        EXPECT_TRUE(animator.IsInState("Collect"));
        animator.SetInt("MoveSpeed", 0);
        animator.SetTrigger("Sit");
        RunFor(0.5f);
        EXPECT_TRUE(animator.IsInState("Sit"));
        animator.SetTrigger("Action");
        RunFor(0.3f);
        EXPECT_TRUE(animator.IsInState("Action"));
        // Set while the action still plays and followed by no trigger, so reaching Walk shows that
        // the action ends by itself.
        animator.SetInt("MoveSpeed", 1);
        RunFor(1.5f);
        EXPECT_TRUE(animator.IsInState("Walk")) << "the pet walks on after its gems";
        // MoveSpeed has to be 0 first, since a value of 1 takes the pet from Idle back to Walk, as
        // seen above.
        animator.SetInt("MoveSpeed", 0);
        animator.SetTrigger("FastIdle");
        RunFor(0.3f);
        EXPECT_TRUE(animator.IsInState("Idle"));
    }
}

/// Each pet close up, a row a clip at three moments of it, and the cage shut and with its door swung open. The
/// pictures go to the folder in QUILLMERE_PICTURES when it is set.
class PetPicture : public CloseUpPicture {
protected:
    // This hides the base method of the same name, so the call must name the base class: plain
    // lookup would find only this version, which takes no arguments.
    void SetUpCloseUp() { CloseUpPicture::SetUpCloseUp(Vec3(0, 0.5f, 0), 16.f); }
};

TEST_F(PetPicture, EveryClipOfEveryPetAndTheCage) {
    SetUpCloseUp();
    Render::DrawFrame();
    // The frame without any pet is the measure for the pixel counts below, so it must be read
    // before the first pet is added.
    const std::vector<std::uint8_t> empty = Render::ReadPixels();
    for (const char* pet : kPets) {
        SceneObject& group = Root().AddChild(pet);
        for (int row = 0; row < static_cast<int>(std::size(kClips)); ++row) {
            const AnimationClip& clip = Clips::Get(std::string(pet) + "_" + kClips[row]);
            AnimatorController& alone = _controllers.emplace_back();
            alone.name = clip.name;
            alone.states.push_back({.name = "play", .motions = {{&clip, 0}}, .loop = clip.loop});
            for (int column = 0; column < 3; ++column) {
                Animator& animator = AddAnimated(alone, &group);
                SceneObject& body = animator.Object();
                // The columns stand at x -1.8, 0 and 1.8, and the rows run from z 3.2 for idle
                // down to -3.2 for action. The middle column is turned to another side than the
                // outer two.
                body.SetPosition({(static_cast<float>(column) - 1) * 1.8f, 0, (2 - static_cast<float>(row)) * 1.6f});
                body.SetRotation(Yaw(column == 1 ? 90.f : 200.f));
                body.Add<ModelRenderer>(pet);
                // Takes the middle of each third of the clip: 1/6, 1/2 and 5/6 of its length.
                animator.Advance(clip.length * (static_cast<float>(column) + 0.5f) / 3);
            }
        }
        // A step of no time brings the new objects into the scene without moving the clips on from
        // their chosen moments.
        Step(0);
        Render::DrawFrame();
        if (const char* folder = std::getenv("QUILLMERE_PICTURES"))
            Render::SavePng(std::string(folder) + "/" + pet + ".png");
        const std::vector<std::uint8_t> drawn = Render::ReadPixels();
        int changed = 0;
        // Compares one byte in every four, so a pixel counts at most once. Both frames must have
        // the same size, as the index into the empty one is not checked.
        for (std::size_t i = 0; i < drawn.size(); i += 4) changed += drawn[i] != empty[i];
        EXPECT_GT(changed, 20000) << pet << " is drawn";
        // The pet has to be gone before the next is drawn, or its pixels would count for that one
        // as well. The step of no time lets the removal take effect.
        group.Destroy();
        Step(0);
    }
    SceneObject& cages = Root().AddChild("cages");
    // A yaw of 0 is the shut cage on the left side at x -1.6, and 160 the open one at x 1.6.
    for (const float yaw : {0.f, 160.f}) {
        SceneObject& cage = cages.AddChild("cage", Vec3{yaw == 0 ? -1.6f : 1.6f, 0, 0});
        cage.SetRotation(Yaw(200));
        cage.AddChild("floor").Add<ModelRenderer>("cage_floor");
        cage.AddChild("bars").Add<ModelRenderer>("cage");
        // The door is an object of its own, placed at its hinge, so its local yaw swings it there
        // while the turn of the whole cage still applies.
        SceneObject& door = cage.AddChild("door", Vec3{-0.9f, 0.24f, 1.02f});
        door.Add<ModelRenderer>("cage_door");
        door.SetLocalRotation(Yaw(yaw));
    }
    Step(0);
    Render::DrawFrame();
    if (const char* folder = std::getenv("QUILLMERE_PICTURES")) Render::SavePng(std::string(folder) + "/cage.png");
}

}  // namespace
