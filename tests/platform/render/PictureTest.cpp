/*
 * Draws an island scene offscreen and judges the finished frame by the colours of single pixels.
 * BuildIsland fills the scene and ends by placing the camera; after that a test calls DrawFrame,
 * reads the pixels back and looks up world points through AtWorld, which needs that camera. Day
 * and night share one layout and differ in glow, visible distance, environment and camera
 * distance. The checks compare colour channels with wide margins instead of matching a stored
 * picture.
 */
#include <cstdlib>

#include <gtest/gtest.h>

#include "platform/camera/Camera.h"
#include "platform/core/Random.h"
#include "platform/input/Screen.h"
#include "platform/render/Glow.h"
#include "platform/render/Light.h"
#include "platform/render/ModelRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/Render.h"
#include "platform/render/Water.h"
#include "support/EngineTest.h"

namespace {

constexpr Vec2 kSize{540, 1080};

struct Pixel {
    int r, g, b;
};

/// The first island drawn offscreen from the game's camera. Pictures go to the folder in QUILLMERE_PICTURES when it
/// is set, to be looked at beside the standard.
class Picture : public EngineTest {
protected:
    void SetUp() override {
        Screen::Set(kSize, {Vec2(0), kSize});
        // GTEST_SKIP returns from SetUp and keeps the test body from running, so on a machine
        // without graphics the tests count as skipped and not as failed. TearDown still runs.
        if (!Render::CanDraw()) GTEST_SKIP() << "no graphics context can be made here";
        Render::Settings().shadowMapSize = 1024;
        Render::Settings().multisample = 4;
    }
    void TearDown() override {
        // BuildIsland may have left the night set, and the environment belongs to Render and not
        // to the scene, so it is put back by hand.
        Render::SetEnvironment(Environment::Day());
        EngineTest::TearDown();
    }

    SceneObject& Put(const std::string& model, Vec3 at, float yaw = 0, float scale = 1, bool isStatic = true) {
        SceneObject& object = Root().AddChild(model, at);
        object.SetLocalRotation(Yaw(yaw));
        object.SetLocalScale(scale);
        object.Add<ModelRenderer>(model, ModelRenderer::Recolour{}, isStatic);
        return object;
    }

    void LookFromTheGame(float distance) {
        SceneObject& eye = Root().AddChild("camera");
        const Quat pitch = Euler({48, 0, 0});
        eye.SetRotation(pitch);
        // Backing away along the view direction keeps the point (0, 0, 1.3) in the middle of the
        // picture at any distance, so 60 by night and 65 by day change only how large the island
        // looks.
        eye.SetPosition(Vec3(0, 0, 1.3f) - pitch * kForward * distance);
        eye.Add<Camera>();
    }

    void BuildIsland(bool night) {
        Put("island", Vec3(0));
        Put("hill", Vec3(0));
        SceneObject& sea = Root().AddChild("sea", {0, -0.86f, -8});
        sea.Add<Water>(Vec2(80, 70));
        SceneObject& fire = Put("bonfire", Vec3(0));
        Light::Fire(fire).Object().SetLocalPosition(Vec3(0));
        fire.Add<Glow>(night ? 3.6f : 2.2f, Color::Hex(0xFF6A1A), night ? 0.3f : 0.25f);
        fire.AddChild("sparks", {0, 1.6f, 0}).Add<ParticleEffect>(ParticleSettings::Sparks(), true);
        Put("plinth", {0.2f, 0, 6}, 0, 1.05f);
        // The last argument makes the crystal the one model here that is not static, which leaves
        // it out of what the draw call limit in the day test says about static scenery.
        SceneObject& crystal = Put("crystal", {0.2f, 3.4f, 6}, 0, 1.05f, false);
        Light::Crystal(crystal);
        crystal.Add<Glow>(2.9f, Color::Hex(0x3FB0FF), night ? 0.4f : 0.3f);
        struct Thing {
            const char* model;
            float x, z, yaw, scale;
        };
        for (const Thing& t :
             {Thing{"apple_tree", -7, -7.2f, 10, 0.9f}, Thing{"apple_tree", -4.1f, -9.4f, -8, 0.85f},
              Thing{"tree_autumn", -9.6f, -4.2f, 0, 0.85f}, Thing{"rock", -8.3f, -1.8f, 0, 0.7f},
              Thing{"pine", -8.6f, 3, 0, 1.05f}, Thing{"pine", -7.6f, 6.2f, 0, 1}, Thing{"pine", 8.2f, 3.6f, 0, 1},
              Thing{"tree_autumn", 7.4f, 7, 0, 0.85f}, Thing{"pine", -10, 1.6f, 0, 0.8f},
              Thing{"rock", 8.1f, -2.6f, 0, 1}, Thing{"rock", 9.3f, 0.4f, 40, 0.8f},
              Thing{"bush", -2.6f, 9.8f, 0, 0.8f}, Thing{"bush", 2.4f, 10.1f, 0, 0.8f}, Thing{"bush", -5, 9.2f, 0, 1},
              Thing{"bush", -5.4f, -8.2f, 0, 0.7f}, Thing{"stump", -7.2f, -3.4f, 0, 1},
              Thing{"bush", 5.9f, -5.9f, 0, 0.7f}, Thing{"rock", -7.9f, -9.6f, 0, 0.8f},
              Thing{"rock", 7.6f, -8.6f, 0, 0.7f}}) {
            Put(t.model, {t.x, 0, t.z}, t.yaw, t.scale);
        }
        // The forest in the mist, and tufts and flowers on the meadow, from a stream of their own.
        RandomStream random{21};
        std::vector<Vec2> placed;
        // At most 90 objects are placed, and the 900 tries bound the loop when the rules below
        // turn most points down.
        for (int i = 0; i < 900 && placed.size() < 90; ++i) {
            const Vec2 p{random.Float(-14, 14), random.Float(-12, 32)};
            // A Vec2 here is a spot on the ground, its y being the world's z. The first test keeps
            // the forest outside a circle of 12.4 about the fire, the second cuts off one side
            // along a slanted line: (14, 0) is far enough out, but 0.72 * 14 - 8 = 2.08 is more
            // than 0, so it is dropped.
            if (Length(p) < 12.4f || p.y < 0.72f * p.x - 8) continue;
            if (std::any_of(placed.begin(), placed.end(), [&](Vec2 q) { return Distance(p, q) < 2.35f; })) continue;
            placed.push_back(p);
            // One draw chooses the kind: 66 in 100 are pines, the next 14 trees and the last 20
            // rocks.
            const float k = random.Float();
            Put(k < 0.66f  ? "pine"
                : k < 0.8f ? "tree"
                           : "rock",
                {p.x, 0, p.y}, random.Float(0, 360), random.Float(0.8f, 1.2f));
        }
        // These are 260 tries and not 260 plants: points over the slanted line or within 3.8 of
        // the fire are dropped, and nothing keeps two plants apart.
        for (int i = 0; i < 260; ++i) {
            const Vec2 p{random.Float(-11, 11), random.Float(-12, 16)};
            if (p.y < 0.72f * p.x - 7.5f || Length(p) < 3.8f) continue;
            const float k = random.Float();
            // A draw of 0.82 or more gives no model, so about 18 in 100 of the points that passed
            // stay bare.
            const char* model = k < 0.6f    ? "tuft"
                                : k < 0.7f  ? "flower_white"
                                : k < 0.77f ? "flower_yellow"
                                : k < 0.82f ? "flower_pink"
                                            : nullptr;
            if (model) Put(model, {p.x, 0, p.y}, random.Float(0, 360), random.Float(0.7f, 1.2f));
        }
        ShaderGlobals::SetVector("_Pos0", Vec4(0));
        ShaderGlobals::SetFloat("_VisDist0", night ? 4.1f : 11.3f);
        Render::SetEnvironment(night ? Environment::Night() : Environment::Day());
        LookFromTheGame(night ? 60 : 65);
    }

    /// The colour at a pixel counted from the upper left corner.
    static Pixel At(const std::vector<std::uint8_t>& pixels, int x, int y) {
        // Four bytes a pixel, rows from the top, the fourth byte left out of the result. Pixel
        // (480, 1040) starts at (1040 * 540 + 480) * 4 = 2248320. x must be under 540 and y under
        // 1080, as the index is not checked.
        const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(kSize.x) + x) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2]};
    }
    /// The world point's pixel from the upper left.
    static Pixel AtWorld(const std::vector<std::uint8_t>& pixels, Vec3 point) {
        // The result is used without a test, so the point has to be one the camera can project.
        // Screen heights count from the bottom and picture rows from the top, hence the
        // subtraction: height 700 is row 380.
        const auto screen = Camera::Main()->WorldToScreenPoint(point);
        return At(pixels, static_cast<int>(screen->x), static_cast<int>(kSize.y - screen->y));
    }

    // Saves the frame drawn last, so it belongs after DrawFrame. Without the variable nothing is
    // written.
    static void Keep(const std::string& name) {
        if (const char* folder = std::getenv("QUILLMERE_PICTURES")) Render::SavePng(std::string(folder) + "/" + name);
    }
};

}  // namespace

TEST_F(Picture, TheIslandByDay) {
    BuildIsland(false);
    Render::DrawFrame();
    const std::vector<std::uint8_t> pixels = Render::ReadPixels();
    // An assertion and not an expectation, because the lookups below index into the pixels and
    // must not run on a short buffer.
    ASSERT_EQ(pixels.size(), static_cast<std::size_t>(kSize.x * kSize.y * 4));
    Keep("day.png");
    const Pixel grass = AtWorld(pixels, {-6, 0, 1});
    EXPECT_GT(grass.g, grass.r + 30) << "grass inside the zone is green";
    EXPECT_GT(grass.g, grass.b + 60);
    const Pixel path = AtWorld(pixels, {0.1f, 0, -3.2f});
    EXPECT_GT(path.r, 200) << "the path is sand-coloured";
    EXPECT_GT(path.r, path.b + 60);
    // This point is about 24.2 from the middle, well past the day's distance of 11.3, while the
    // grass point above is about 6.1 from it.
    const Pixel mist = AtWorld(pixels, {-3, 0, 24});
    EXPECT_GT(mist.b, mist.g) << "beyond the zone the mist is violet";
    const Pixel sea = At(pixels, 480, 1040);
    EXPECT_GT(sea.b, sea.r + 60) << "the sea is blue";
    const Pixel fire = AtWorld(pixels, {0, 1.3f, 0});
    EXPECT_GT(fire.r, 220) << "the fire glows";
    EXPECT_LT(fire.b, 120);
    EXPECT_GT(Render::Stats().triangles, 10000);
    // The forest and the meadow alone may add some hundreds of objects, so one call for each would
    // go far over this limit.
    EXPECT_LT(Render::Stats().drawCalls, 60) << "static scenery is batched";
}

TEST_F(Picture, TheIslandByNight) {
    BuildIsland(true);
    Render::DrawFrame();
    const std::vector<std::uint8_t> pixels = Render::ReadPixels();
    Keep("night.png");
    // About 2.4 from the fire and so inside the night's distance of 4.1; the point below is about
    // 8.5 away and outside it.
    const Pixel nearFire = AtWorld(pixels, {-2.4f, 0, -0.4f});
    const Pixel farAway = AtWorld(pixels, {-6, 0, -6});
    EXPECT_GT(nearFire.r, farAway.r + 40) << "the fire lights the ground around it";
    EXPECT_LT(farAway.r + farAway.g, 200) << "the night is dark away from the lamps";
}
