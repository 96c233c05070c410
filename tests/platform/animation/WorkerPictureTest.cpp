#include <cstdlib>

#include <gtest/gtest.h>

#include "AnimationFixture.h"
#include "platform/animation/AnimatorBehaviour.h"
#include "platform/animation/BodyIK.h"
#include "platform/animation/JointAttachment.h"
#include "platform/camera/Camera.h"
#include "platform/input/Screen.h"
#include "platform/render/ModelRenderer.h"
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
        object.Add<ModelRenderer>("worker",
                                  ModelRenderer::Recolour{{Color::Hex(0x3D94E6), shirt}, {Color::Hex(0xE8523F), hat}});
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
    Animator& idler = Worker({2.2f, 0, -2}, 170, Color::Hex(0x3D94E6), Color::Hex(0xE8523F));
    idler.SetTrigger("IdleAction");
    RunFor(1.3f);
    Render::DrawFrame();
    const std::vector<std::uint8_t> first = Render::ReadPixels();
    Keep("workers.png");
    RunFor(0.25f);
    Render::DrawFrame();
    const std::vector<std::uint8_t> later = Render::ReadPixels();
    ASSERT_EQ(first.size(), later.size());
    int changed = 0;
    for (std::size_t i = 0; i < first.size(); i += 4) changed += first[i] != later[i] || first[i + 1] != later[i + 1];
    EXPECT_GT(changed, 500) << "the colonists moved between the two pictures";
    EXPECT_NE(runner.Model(), nullptr) << "the renderer asked for the pose";
}

}  // namespace
