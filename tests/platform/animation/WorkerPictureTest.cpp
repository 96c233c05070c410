/*
 * Draws animated workers offscreen and checks the pixels and joint positions that result. One test
 * puts four workers into different animator states and compares two frames a quarter of a second
 * apart. The other takes clips from the worker controller, poses each at six moments with the tool
 * ToolOf gives it, and measures where the tool and left hand end up. Both build the scene, let it
 * step, draw, and only then measure. Pictures are saved only when the environment names a folder;
 * the checks run either way.
 */
#include <cstdlib>
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "AnimationFixture.h"
#include "platform/animation/AnimatorBehaviour.h"
#include "platform/animation/BodyIK.h"
#include "platform/animation/JointAttachment.h"
#include "platform/camera/Camera.h"
#include "platform/input/Screen.h"
#include "platform/render/ModelRenderer.h"
#include "platform/render/Models.h"
#include "platform/render/Render.h"

namespace {

/// Colonists at work drawn offscreen, close up from the game's angle. The picture goes to the folder in
/// QUILLMERE_PICTURES when it is set.
class WorkerPicture : public CloseUpPicture {
protected:
    void SetUp() override { SetUpCloseUp(Vec3(0, 0, 0.5f), 26.f); }

    Animator& Worker(Vec3 at, float yaw, Color shirt, Color hat) {
        Animator& animator = AddAnimated(Controllers::Get("worker"));
        SceneObject& object = animator.Object();
        object.SetPosition(at);
        object.SetRotation(Yaw(yaw));
        // Each pair maps a colour to its replacement, the first for the shirt and the second for
        // the hat.
        object.Add<ModelRenderer>("worker",
                                  ModelRenderer::Recolour{{Color::Hex(0x3D94E6), shirt}, {Color::Hex(0xE8523F), hat}});
        // Keeps the worker where it was placed, so a running clip cannot carry it out of the
        // close-up.
        animator.SetApplyRootMotion(false);
        return animator;
    }

    static void Keep(const std::string& name) {
        if (const char* folder = std::getenv("QUILLMERE_PICTURES")) Render::SavePng(std::string(folder) + "/" + name);
    }
};

TEST_F(WorkerPicture, ColonistsArePosedWhenDrawn) {
    Animator& runner = Worker({-2.2f, 0, 2}, 200, Color::Hex(0xFF6F91), Color::Hex(0xF5C04A));
    runner.SetFloat("InputMagnitude", 1);
    Animator& chopper = Worker({2.2f, 0, 2}, 150, Color::Hex(0x22B8A5), Color::Hex(0x8A62E8));
    chopper.SetBool("IsCollecting", true);
    chopper.SetBool("WithHandTool", true);
    Animator& builder = Worker({-2.2f, 0, -2}, 210, Color::Hex(0xFF8A2E), Color::Hex(0x3D94E6));
    builder.SetBool("IsBuild", true);
    // Both colours equal the ones they replace in Worker, so this colonist is mapped onto itself.
    Animator& idler = Worker({2.2f, 0, -2}, 170, Color::Hex(0x3D94E6), Color::Hex(0xE8523F));
    idler.SetTrigger("IdleAction");
    RunFor(1.3f);
    Render::DrawFrame();
    const std::vector<std::uint8_t> first = Render::ReadPixels();
    Keep("workers.png");
    RunFor(0.25f);
    Render::DrawFrame();
    const std::vector<std::uint8_t> later = Render::ReadPixels();
    // Stops the test on a mismatch, because the loop indexes both buffers by the size of the
    // first.
    ASSERT_EQ(first.size(), later.size());
    int changed = 0;
    // Steps one four-byte pixel at a time and compares its first two bytes. A pixel counts once
    // even when both differ.
    for (std::size_t i = 0; i < first.size(); i += 4) changed += first[i] != later[i] || first[i + 1] != later[i + 1];
    EXPECT_GT(changed, 500) << "the colonists moved between the two pictures";
    EXPECT_NE(runner.Model(), nullptr) << "the renderer asked for the pose";
}

}  // namespace

namespace {

/// The tool a clip is played with, and whether the left hand holds its grip.
struct HeldTool {
    // Null means the clip is played empty-handed.
    const char* model = nullptr;
    bool twoHanded = false;
};

HeldTool ToolOf(const std::string& clip) {
    static const std::map<std::string, HeldTool> tools{
        {"worker_chop", {"axe", true}},           {"worker_mine", {"pickaxe", true}},
        {"worker_dig_shovel", {"shovel", true}},  {"worker_fish", {"fishing_rod", false}},
        {"worker_hammer", {"hammer", false}},     {"worker_club_smash", {"club", false}},
        {"worker_sword_slash", {"sword", false}},
    };
    // A clip without an entry gets the default HeldTool, with no model and no second hand.
    const auto found = tools.find(clip);
    return found == tools.end() ? HeldTool{} : found->second;
}

/// Each clip of the worker drawn close up at six moments of its cycle, read left to right and down, in profile (left)
/// and from the front (right), with its tool in hand. One picture a clip goes to the folder in QUILLMERE_PICTURES when
/// it is set.
class ClipPicture : public CloseUpPicture {
protected:
    void SetUp() override { SetUpCloseUp(Vec3(0, 0.6f, -0.3f), 24.f); }
};

TEST_F(ClipPicture, EveryClipCloseUpWithItsToolInHand) {
    std::set<const AnimationClip*> clips;
    // The set leaves one entry for a clip shared by several states. Taking front() requires every
    // state to have at least one motion.
    for (const AnimatorState& state : Controllers::Get("worker").states) clips.insert(state.motions.front().clip);
    for (const AnimationClip* clip : clips) {
        SCOPED_TRACE(clip->name);
        const HeldTool held = ToolOf(clip->name);
        AnimatorController& alone = _controllers.emplace_back();
        alone.name = clip->name;
        // With a single state, the clip plays alone, with no blend or transition from another.
        alone.states.push_back({.name = "play", .motions = {{clip, 0}}, .loop = clip->loop});
        SceneObject& group = Root().AddChild(clip->name);
        std::vector<SceneObject*> tools;
        std::vector<Animator*> workers;
        for (int frame = 0; frame < 6; ++frame) {
            const int column = frame % 2, row = frame / 2;
            Animator& animator = AddAnimated(alone, &group);
            SceneObject& body = animator.Object();
            // Two columns by three rows: frame 3 gives column 1 and row 1, so x is 1.4 and z is 0,
            // while rows 0 and 2 lie at z 3.6 and -3.6.
            body.SetPosition({column ? 1.4f : -1.4f, 0, (1 - static_cast<float>(row)) * 3.6f});
            body.SetRotation(Yaw(column ? 205.f : 95.f));
            body.Add<ModelRenderer>("worker");
            animator.SetApplyRootMotion(false);
            // Sixths of the length, from 0 to 5/6: a 1.2 second clip is posed at 0, 0.2, 0.4, 0.6,
            // 0.8 and 1.0. The full length is left out, since in a loop it would repeat frame 0.
            animator.Advance(clip->length * static_cast<float>(frame) / 6);
            workers.push_back(&animator);
            // The tool depends on the clip alone, so tools ends up either empty or with six
            // entries. That is why one index serves both tools and workers in the checks below.
            if (!held.model) continue;
            SceneObject& tool = body.AddChild(held.model);
            tool.Add<JointAttachment>("toolR");
            tool.Add<ModelRenderer>(held.model);
            tools.push_back(&tool);
            if (held.twoHanded) {
                const ModelData& model = Models::Get(held.model);
                // As a child of the tool, the grip moves with it and gives the left hand a moving
                // target. The check below reads it as Children()[0], so it must stay the tool's
                // first child.
                SceneObject& grip = tool.AddChild("grip", model.parts[model.Find("gripL")].position);
                body.Add<BodyIK>().SetLeftHand(&grip, 1, 1);
            }
        }
        Step(0);  // tools onto the hands, no time
        Render::DrawFrame();
        if (const char* folder = std::getenv("QUILLMERE_PICTURES")) {
            Render::SavePng(std::string(folder) + "/" + clip->name + ".png");
        }
        for (std::size_t i = 0; i < tools.size(); ++i) {
            EXPECT_LT(Distance(tools[i]->Position(), workers[i]->JointWorldPose("toolR").position), 1e-3f);
            // A point 0.8 along the tool's own z axis stands for its head. A tool held at height
            // 0.5 and pointing straight down would put it at -0.3 and fail.
            const Vec3 head = tools[i]->Position() + tools[i]->Rotation() * Vec3(0, 0, 0.8f);
            if (clip->name != "worker_dig_shovel") {  // a shovel's blade goes into the earth
                EXPECT_GT(head.y, 0.05f) << "frame " << i << ": the tool is swung above the ground, not through it";
            }
            if (held.twoHanded) {
                // The grip is often beyond the reach of the short left arm; the hand must still go for it.
                const Vec3 grip = tools[i]->Children()[0]->Position();
                const float fromShoulder = Distance(workers[i]->JointWorldPose("armL").position, grip);
                // The hand must be more than 0.4 nearer to the grip than the shoulder is: with the
                // shoulder 0.9 away, the hand has to be within 0.5.
                EXPECT_LT(Distance(workers[i]->JointWorldPose("handL").position, grip), fromShoulder - 0.4f)
                    << "frame " << i << ": the left hand reaches for the grip";
            }
        }
        // The next clip's workers take the same places, so this group has to be gone before they
        // are drawn.
        group.Destroy();
        Step(0);
    }
}

}  // namespace
