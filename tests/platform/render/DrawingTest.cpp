/*
 * Builds small scenes, draws them offscreen and checks the outcome in two ways: by the counters of
 * the frame and by the colours of single pixels. The fixture sets the picture size, switches
 * shadows and multisampling off and places a camera; a test then adds models and draws when it
 * wants a frame. Stepping the engine is a separate act, which carries out deferred work such as
 * removing destroyed objects. Screen, render settings, shader globals and the overlay are state
 * outside the scene, so a test sets the values it depends on itself.
 */
#include <gtest/gtest.h>

#include "platform/camera/Camera.h"
#include "platform/core/Content.h"
#include "platform/core/Errors.h"
#include "platform/input/Screen.h"
#include "platform/render/Icons.h"
#include "platform/render/Mesh.h"
#include "platform/render/ModelRenderer.h"
#include "platform/render/Models.h"
#include "platform/render/Render.h"
#include "platform/render/Water.h"
#include "support/EngineTest.h"

namespace {

// The pixel lookups below turn a screen point into a byte offset with this size, so they hold only
// while the screen keeps it.
constexpr Vec2 kSize{270, 540};

/// Lifts one part of its model and counts how often it is asked.
class LiftingPose : public Component, public PoseSource {
public:
    void EvaluatePose(const ModelData& model, std::span<PartPose> poses) override {
        ++asked;
        // The index from Find is used unchecked, so this pose suits only a model with a part of
        // this name. The lift is added to the pose passed in and does not replace it.
        poses[static_cast<std::size_t>(model.Find("high"))].position.y += lift;
    }
    int asked = 0;
    float lift = 0;
};

class FaultyPose : public Component, public PoseSource {
public:
    void EvaluatePose(const ModelData&, std::span<PartPose>) override { throw std::runtime_error("no such clip"); }
};

/// A small picture drawn offscreen, with the camera looking down at the origin from 40 m.
class Drawing : public EngineTest {
protected:
    void SetUp() override {
        Screen::Set(kSize, {Vec2(0), kSize});
        // A skip ends SetUp here and the test body does not run, but TearDown still does.
        if (!Render::CanDraw()) GTEST_SKIP() << "no graphics context can be made here";
        // The triangle count of a frame includes those drawn for shadows, so with shadows off a
        // model counts once. The tests of shadows set a size again.
        Render::Settings().shadowMapSize = 0;
        Render::Settings().multisample = 0;
        SceneObject& eye = Root().AddChild("camera");
        const Quat pitch = Euler({48, 0, 0});
        eye.SetRotation(pitch);
        // Going back 40 m against the view direction keeps the origin in the middle of the
        // picture: at a pitch of 48 degrees the camera stands near (0, 29.7, -26.8).
        eye.SetPosition(-(pitch * kForward) * 40.f);
        eye.Add<Camera>();
    }
    void TearDown() override {
        // The global is not part of the scene, so a zone set by one test is put back here before
        // the next.
        ShaderGlobals::SetFloat("_VisDist0", 0);
        EngineTest::TearDown();
    }

    // The object takes the model's name, by which a test can find it among the children again.
    ModelRenderer& Put(const std::string& model, Vec3 at, bool isStatic) {
        return Root().AddChild(model, at).Add<ModelRenderer>(model, ModelRenderer::Recolour{}, isStatic);
    }
    static int PineTriangles() { return Meshes::Get(Models::Get("pine")).Triangles(); }
    static RenderStats Draw() {
        Render::DrawFrame();
        return Render::Stats();
    }
};

}  // namespace

TEST_F(Drawing, StaticSceneryIsMergedAndRepeatsAreDrawnTogether) {
    // The cost of an empty scene is measured first, so the later check counts only what the models
    // add.
    const int empty = Draw().drawCalls;
    // A grid of 10 by 10 with z from 0 to 9; i = 37 stands at (7.5, 0, 3).
    for (int i = 0; i < 100; ++i) Put("pine", {static_cast<float>(i % 10) + 0.5f, 0, static_cast<float>(i / 10)}, true);
    const RenderStats scenery = Draw();
    EXPECT_EQ(scenery.drawCalls, empty + 1) << "a hundred static pines within a square share one buffer";
    EXPECT_EQ(scenery.triangles, 100 * PineTriangles());
    // Added after the square was drawn once, so the merged buffer has to take in a latecomer.
    ModelRenderer& felled = Put("pine", {3.5f, 0, 4.5f}, true);
    EXPECT_EQ(Draw().triangles, 101 * PineTriangles());
    felled.SetVisible(false);
    EXPECT_EQ(Draw().triangles, 100 * PineTriangles()) << "hiding a static model builds its square again";
    // The pine was hidden already, so the count must stay at 100 once Step has removed it.
    felled.Object().Destroy();
    Step();
    EXPECT_EQ(Draw().triangles, 100 * PineTriangles());
    for (int i = 0; i < 50; ++i)
        Put("pine", {static_cast<float>(i % 10) - 4.5f, 0, -static_cast<float>(i / 10)}, false);
    const RenderStats moving = Draw();
    EXPECT_EQ(moving.drawCalls, scenery.drawCalls + 1) << "fifty of the same model are one instanced draw";
    EXPECT_EQ(moving.triangles, 150 * PineTriangles());
}

TEST_F(Drawing, WhatTheCameraCannotSeeIsNotDrawn) {
    Put("pine", {0, 0, 0}, false);
    const int seen = Draw().triangles;
    EXPECT_EQ(seen, PineTriangles());
    Put("pine", {0, 0, -80}, false);  // behind the camera
    Put("pine", {60, 0, 0}, false);   // far to the side
    Put("rock", {0, 0, 300}, true);   // beyond the far plane, in a square of its own
    EXPECT_EQ(Draw().triangles, seen);
    // Stands in view beside the first pine, so only its visibility decides whether it counts.
    ModelRenderer& hidden = Put("pine", {1, 0, 1}, false);
    hidden.SetVisible(false);
    EXPECT_EQ(Draw().triangles, seen);
    hidden.SetVisible(true);
    EXPECT_EQ(Draw().triangles, 2 * seen);
}

TEST_F(Drawing, APoseIsAskedForOnlyWhenDrawn) {
    SceneObject& object = Root().AddChild("posed", {0, 0, 0});
    LiftingPose& pose = object.Add<LiftingPose>();
    ModelRenderer& renderer = object.Add<ModelRenderer>("pine");
    Draw();
    EXPECT_EQ(pose.asked, 1);
    Draw();
    EXPECT_EQ(pose.asked, 2);
    renderer.SetVisible(false);
    Draw();
    EXPECT_EQ(pose.asked, 2) << "a hidden model is not posed";
    renderer.SetVisible(true);
    object.SetPosition({0, 0, -90});
    Draw();
    EXPECT_EQ(pose.asked, 2) << "nor one off screen";
    // A step without a frame: posing belongs to drawing, not to the update.
    Step();
    EXPECT_EQ(pose.asked, 2) << "nor one that is not drawn";

    // The pose moves the part: the pine's top, lifted by 6 m, shows where the sky was.
    object.SetPosition(Vec3(0));
    // Taken once, as neither camera nor screen changes between the two pictures. The lambda
    // dereferences it unchecked, so the point has to be in view.
    const auto top = Camera::Main()->WorldToScreenPoint({0, 9.5f, 0});
    auto pixelAtTop = [&] {
        const std::vector<std::uint8_t> pixels = Render::ReadPixels();
        // Four bytes make a pixel, and screen y runs against the order of the rows. The point
        // (135, 270) gives row 270 and the offset (270 * 270 + 135) * 4 = 292140.
        const std::size_t i = (static_cast<std::size_t>(kSize.y - top->y) * static_cast<std::size_t>(kSize.x) +
                               static_cast<std::size_t>(top->x)) *
                              4;
        return std::array<int, 3>{pixels[i], pixels[i + 1], pixels[i + 2]};
    };
    Draw();
    const auto before = pixelAtTop();
    pose.lift = 6;
    Draw();
    const auto after = pixelAtTop();
    EXPECT_GT(after[1], after[0]) << "green pine over the background";
    EXPECT_NE(before, after);
}

TEST_F(Drawing, AFaultyPoseIsReportedAndTheRestIsDrawn) {
    SceneObject& object = Root().AddChild("posed");
    object.Add<FaultyPose>();
    object.Add<ModelRenderer>("pine");
    Put("rock", {2, 0, 0}, false);
    // One frame asks the faulty pose once, hence one error. The pine still counts with all its
    // triangles, so the failure costs it no more than its pose.
    const RenderStats stats = Draw();
    EXPECT_EQ(stats.triangles, PineTriangles() + Meshes::Get(Models::Get("rock")).Triangles());
    const std::vector<std::string> errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("no such clip"), std::string::npos);
}

/// Raises one part of a long model.
class RaisePart : public Component, public PoseSource {
public:
    explicit RaisePart(int part) : _part(part) {}
    void EvaluatePose(const ModelData&, std::span<PartPose> poses) override {
        // The index counts from 0 and must lie within the model, so 45 means the forty-sixth box.
        poses[static_cast<std::size_t>(_part)].position.y += 3;
    }
    int _part;
};

TEST_F(Drawing, PosedModelsOfOneMeshAreDrawnInOneCallEachInItsOwnPose) {
    // Fifty red boxes in a row: two rows, one above the other, each raising a part of its own.
    const auto model = Models::FromData("row", Content::Parse("parts:\n"
                                                              "  - name: box\n"
                                                              "    shape: box\n"
                                                              "    size: 0.2\n"
                                                              "    colour: FF0000\n"
                                                              "    position: [-4.9, 0.1, 0]\n"
                                                              "    repeat: {count: 50, move: [0.2, 0, 0]}\n",
                                                              "models/row.yaml"));
    SceneObject& upper = Root().AddChild("upper row");
    upper.Add<RaisePart>(45);
    upper.Add<ModelRenderer>(*model);
    SceneObject& lower = Root().AddChild("lower row", Vec3{0, -2, 0});
    lower.Add<RaisePart>(5);
    lower.Add<ModelRenderer>(*model);
    const RenderStats stats = Draw();
    EXPECT_EQ(stats.drawCalls, 1) << "however many parts and instances";
    EXPECT_EQ(stats.triangles, 2 * 50 * 12);
    // Tells whether the picture is red at a world point. A point that does not project gives
    // false, and the limits leave room for shading.
    auto redAt = [&](Vec3 point) {
        const std::vector<std::uint8_t> pixels = Render::ReadPixels();
        const auto at = Camera::Main()->WorldToScreenPoint(point);
        if (!at) return false;
        const std::size_t i = (static_cast<std::size_t>(kSize.y - at->y) * static_cast<std::size_t>(kSize.x) +
                               static_cast<std::size_t>(at->x)) *
                              4;
        return pixels[i] > 150 && pixels[i + 1] < 80;
    };
    // Box n starts at x = -4.9 + 0.2 n, so 45 is at 4.1 and 5 at -3.9. At rest the rows lie at y =
    // 0.1 and -1.9; raised by 3 their boxes come to 3.1 and 1.1.
    const float x45 = -4.9f + 45 * 0.2f, x5 = -4.9f + 5 * 0.2f;
    EXPECT_TRUE(redAt({x45, 3.1f, 0})) << "the upper row's part beyond the fortieth is raised";
    EXPECT_FALSE(redAt({x45, 0.1f, 0}));
    EXPECT_TRUE(redAt({x5, 0.1f, 0})) << "its fifth stays";
    EXPECT_TRUE(redAt({x5, 1.1f, 0})) << "the lower row raises its fifth";
    EXPECT_FALSE(redAt({x5, -1.9f, 0}));
    EXPECT_TRUE(redAt({x45, -1.9f, 0})) << "and not the upper row's";
}

TEST_F(Drawing, ZonesClearTheMist) {
    ShaderGlobals::SetVector("_Pos0", Vec4(0));
    ShaderGlobals::SetFloat("_VisDist0", 1);
    Put("pine", {0, 0, 0}, true);
    auto centre = [] {
        const std::vector<std::uint8_t> pixels = Render::ReadPixels();
        // A spot on the camera's side of the pine, 0.67 m from its axis: outside a zone of 0.1 and
        // inside one of 10.
        const auto at = Camera::Main()->WorldToScreenPoint({0.3f, 1.8f, -0.6f});
        const std::size_t i = (static_cast<std::size_t>(kSize.y - at->y) * static_cast<std::size_t>(kSize.x) +
                               static_cast<std::size_t>(at->x)) *
                              4;
        return std::array<int, 3>{pixels[i], pixels[i + 1], pixels[i + 2]};
    };
    ShaderGlobals::SetFloat("_VisDist0", 0.1f);
    Draw();
    const auto misty = centre();
    ShaderGlobals::SetFloat("_VisDist0", 10);
    Draw();
    const auto clear = centre();
    // Green minus blue is compared because it falls as violet mist covers the pine.
    EXPECT_GT(clear[1] - clear[2], misty[1] - misty[2] + 30) << "inside the zone the pine is green, outside violet";
    EXPECT_FLOAT_EQ(ShaderGlobals::GetFloat("_FadeWidth"), 0.2f) << "the default width of the zone's line";
}

TEST_F(Drawing, APictureShowsTheWorldAsItIsNow) {
    ModelRenderer& pine = Put("pine", {0, 0, 0}, false);
    const auto at = Camera::Main()->WorldToScreenPoint({0, 2, 0});
    auto middle = [&] {
        const std::vector<std::uint8_t> pixels = Render::ReadPixels();
        const std::size_t i = (static_cast<std::size_t>(kSize.y - at->y) * static_cast<std::size_t>(kSize.x) +
                               static_cast<std::size_t>(at->x)) *
                              4;
        return std::array<int, 3>{pixels[i], pixels[i + 1], pixels[i + 2]};
    };
    // A step but no draw, so ReadPixels has to render the scene itself for the pine to show.
    Step();
    const auto withPine = middle();
    pine.Object().Destroy();
    Step();  // the pine is gone at the end of the frame; no frame was drawn since the last picture
    EXPECT_NE(middle(), withPine);
}

static int overlayDraws = 0;

TEST_F(Drawing, TheInterfaceIsDrawnOverEachFrame) {
    Render::SetOverlay([] { ++overlayDraws; });
    Draw();
    Draw();
    // Takes the place of the counting overlay, so this frame does not raise the count. The
    // exception must stay inside the frame and become one reported error.
    Render::SetOverlay([] { throw std::runtime_error("a broken button"); });
    EXPECT_NO_THROW(Draw());
    // Takes the callback away, so that the last frame neither counts nor fails and no later test
    // inherits it.
    Render::SetOverlay(nullptr);
    Draw();
    EXPECT_EQ(overlayDraws, 2);
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(Drawing, IconsAreMadeOnceFromModels) {
    const Icon& icon = Icons::Get("crystal", 64);
    EXPECT_NE(Icons::Texture(icon), 0u);
    EXPECT_EQ(icon.size, 64);
    // The model fills the middle and leaves the corners clear, for a card to show through.
    const std::vector<std::uint8_t> pixels = Icons::Pixels(icon);
    ASSERT_EQ(pixels.size(), 64u * 64u * 4u);
    // Reads the last of a pixel's four bytes; (32, 32) lies at (32 * 64 + 32) * 4 + 3 = 8323.
    auto alpha = [&](int x, int y) { return pixels[static_cast<std::size_t>(y * 64 + x) * 4 + 3]; };
    EXPECT_EQ(alpha(0, 0), 0);
    EXPECT_EQ(alpha(63, 63), 0);
    EXPECT_EQ(alpha(32, 32), 255);
    // The same name and size give the same object, while another size gets a texture of its own.
    EXPECT_EQ(&Icons::Get("crystal", 64), &icon);
    EXPECT_NE(Icons::Texture(Icons::Get("crystal", 32)), icon.texture);
    EXPECT_THROW(Icons::Get("no_such_model", 64), StartError);
}

TEST_F(Drawing, OnlyTheCliffOfTheLandCastsAShadow) {
    Render::Settings().shadowMapSize = 256;
    const Mesh& land = Meshes::Get(Models::Get("hill"));
    int cliff = 0;
    // Every three vertices form one triangle, so looking at the first of each three counts
    // triangles.
    for (std::size_t i = 0; i < land.vertices.size(); i += 3) {
        if ((static_cast<int>(land.vertices[i].flags) & kVertexShadowless) == 0) ++cliff;
    }
    ASSERT_GT(cliff, 0);
    ASSERT_LT(cliff, land.Triangles() / 2) << "the top is most of the land";
    for (const bool isStatic : {false, true}) {
        SCOPED_TRACE(isStatic ? "static" : "moving");
        ModelRenderer& hill = Put("hill", {0, 0, 0}, isStatic);
        const RenderStats drawn = Draw();
        EXPECT_EQ(drawn.shadowTriangles, cliff);
        EXPECT_EQ(drawn.triangles - drawn.shadowTriangles, land.Triangles()) << "the top is drawn in the picture";
        // The hill must be gone before the next round, or both would be counted.
        hill.Object().Destroy();
        Step();
    }
}

TEST_F(Drawing, TheOpenSeaIsDrawnInWideFacetsAndItsShoreInSmallOnes) {
    SceneObject& sea = Root().AddChild("sea", {0, -0.86f, 0});
    sea.Add<Water>(Vec2(64, 64));
    const int open = Draw().triangles;
    EXPECT_EQ(open, 2 * 8 * 8) << "a quad for each block of eight metres";
    ModelRenderer& hill = Put("hill", {0, 0, 0}, true);
    // Taking off the hill's own triangles leaves those of the water. The upper limit, 64 * 64 * 2
    // = 8192, is what metre facets over the whole sea would come to.
    const int withShore = Draw().triangles - Meshes::Get(hill.Model()).Triangles();
    EXPECT_GT(withShore, 2 * 8 * 8 * 4) << "metre facets along the shore";
    EXPECT_LT(withShore, 64 * 64 * 2);
}

TEST_F(Drawing, ModelsSmallInThePictureAreDrawnInTheirFarDetailAndEveryShadowIs) {
    Render::Settings().shadowMapSize = 256;
    const ModelRenderer& worker = Put("worker", {0, 0, 0}, false);
    const Mesh& near = worker.GetMesh();
    const Mesh& far = worker.GetFarMesh();
    ASSERT_LT(far.Triangles(), near.Triangles());
    // The outline is a second shell drawn besides the model, and its vertices come in threes too.
    auto withOutline = [](const Mesh& mesh) { return mesh.Triangles() + static_cast<int>(mesh.hull.size() / 3); };
    struct Case {
        Vec2 picture;
        const Mesh& drawn;
    };
    // Both pictures are twice as high as wide, so the view stays the same and only the worker's
    // size in pixels changes.
    for (const Case& c : {Case{{540, 1080}, near}, Case{{90, 180}, far}}) {
        SCOPED_TRACE(c.picture.x);
        Screen::Set(c.picture, {Vec2(0), c.picture});
        const RenderStats drawn = Draw();
        EXPECT_EQ(drawn.shadowTriangles, far.Triangles());
        EXPECT_EQ(drawn.triangles - drawn.shadowTriangles, withOutline(c.drawn));
    }
}

TEST_F(Drawing, ShadowsDeepInTheMistAreLeftOutButNotTheirModels) {
    Render::Settings().shadowMapSize = 256;
    ShaderGlobals::SetVector("_Pos0", Vec4(0));
    ShaderGlobals::SetFloat("_VisDist0", 1);
    for (const bool isStatic : {false, true}) {
        SCOPED_TRACE(isStatic ? "static" : "moving");
        Put("pine", {0, 0, 0}, isStatic);
        const RenderStats near = Draw();
        EXPECT_GT(near.shadowTriangles, 0);
        // Fifteen metres beyond the zone's edge, and in another square of the static scenery.
        Put("pine", {0, 0, 16}, isStatic);
        const RenderStats deep = Draw();
        // The total includes shadow triangles, so a rise by exactly one pine leaves no room for a
        // second shadow.
        EXPECT_EQ(deep.triangles - near.triangles, PineTriangles()) << "the model is drawn under the mist";
        EXPECT_EQ(deep.shadowTriangles, near.shadowTriangles) << "but not its shadow";
        Put("pine", {0, 0, 5}, isStatic);
        EXPECT_GT(Draw().shadowTriangles, near.shadowTriangles) << "a shadow a few metres into the mist is seen";
        // Destroy takes effect in Step, so the list does not change under the loop. The next round
        // has to start without pines.
        for (const auto& child : Root().Children()) {
            if (child->Name() == "pine") child->Destroy();
        }
        Step();
    }
}
