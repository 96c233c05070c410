#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "Offscreen.h"
#include "platform/camera/Camera.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/host/Engine.h"
#include "platform/input/Screen.h"
#include "platform/render/Light.h"
#include "platform/render/ModelRenderer.h"
#include "platform/render/Render.h"
#include "platform/render/Water.h"
#include "platform/scene/Scenes.h"

namespace {

// The day scene of the look, as its recipe has it: the lit clearing of radius 11.3 with the bonfire, the crystal,
// a hut, a tower and the three storages turned 20 to 28 degrees, trees, rocks and bushes about it, a forest in the
// mist behind, the pier and a boat, six workers, a pet and four creatures at the edge, seen from 65 m at a pitch of
// 48 degrees through 32 degrees. Drawn by the game's renderer with its settings, it is the yardstick of a frame.
struct Prop {
    const char* model;
    float x, z, yaw, scale;
};
constexpr Prop kClearing[] = {
    {"bonfire", 0, 0, 0, 1},
    {"crystal", 0.2f, 6, 0, 1.05f},
    {"forester_hut", -4.3f, 5.7f, 28, 1},
    {"far_tower_0_1", 4.7f, 5.9f, -20, 1},
    {"tree_storage_1", -5.7f, 0.3f, 28, 1},
    {"stone_storage_1", 5.8f, 0.7f, -28, 1},
    {"food_storage_1", -3.9f, -4.7f, 22, 1},
    {"site_plot", 3.7f, -4.3f, -24, 1},
    {"apple_tree", -7, -7.2f, 10, 0.9f},
    {"apple_tree", -4.1f, -9.4f, -8, 0.85f},
    {"tree_autumn", -9.6f, -4.2f, 0, 0.85f},
    {"rock", -8.3f, -1.8f, 0, 0.7f},
    {"pine", -8.6f, 3, 0, 1.05f},
    {"pine", -7.6f, 6.2f, 0, 1},
    {"pine", 8.2f, 3.6f, 0, 1},
    {"tree_autumn", 7.4f, 7, 0, 0.85f},
    {"pine", -10, 1.6f, 0, 0.8f},
    {"iron_ore", 8.1f, -2.6f, 0, 1},
    {"rock", 9.3f, 0.4f, 40, 0.8f},
    {"bush", -2.6f, 9.8f, 0, 0.8f},
    {"bush", 2.4f, 10.1f, 0, 0.8f},
    {"bush", -5, 9.2f, 0, 1},
    {"bush", -5.4f, -8.2f, 0, 0.7f},
    {"stump", -7.2f, -3.4f, 0, 1},
    {"bush", 5.9f, -5.9f, 0, 0.7f},
    {"rock", -7.9f, -9.6f, 0, 0.8f},
    {"chest_wood", -4.9f, 13.2f, 20, 1.25f},
    {"pier_1", 1.5f, -8.6f, 24, 1},
    {"ship", 5.6f, -11.2f, -62, 1},
};
constexpr Prop kActors[] = {
    {"person_0", -2.8f, -0.4f, -48, 1.12f}, {"person_1", 3.1f, -0.7f, 20, 1.12f},  {"person_2", 1.3f, -6.3f, 25, 1.12f},
    {"person_3", -2, -8.8f, -30, 1.12f},    {"person_4", 7.2f, -4.2f, 20, 1.12f},  {"person_5", -0.6f, -3.3f, 8, 1.12f},
    {"pet_0", 0.1f, -9.2f, 35, 1.1f},       {"enemy_0", -2.1f, 13.2f, 15, 1.05f},  {"enemy_0", 3, 13, -20, 1},
    {"enemy_1", 0.5f, 15.6f, 0, 1.3f},      {"enemy_0", -6.2f, -12.3f, 30, 0.95f},
};
constexpr float kZoneRadius = 11.3f;
constexpr int kForestTries = 1500;

void Put(SceneObject& root, const Prop& prop, bool isStatic) {
    SceneObject& object = root.AddChild(prop.model, {prop.x, 0, prop.z});
    object.SetRotation(Euler({0, prop.yaw, 0}));
    object.SetLocalScale(prop.scale);
    object.Add<ModelRenderer>(prop.model, ModelRenderer::Recolour{}, isStatic);
}

/// The forest in the mist behind the clearing: pines, trees and rocks a little over two metres apart.
void PutForest(SceneObject& root) {
    RandomStream random{21};
    std::vector<Vec2> placed;
    for (int i = 0; i < kForestTries; ++i) {
        const Vec2 at{random.Float(-14, 14), random.Float(-19, 32)};
        if (Length(at) < kZoneRadius + 1.1f || std::abs(at.x) > 10.5f + at.y * 0.12f) continue;
        bool clear = true;
        for (const Vec2& other : placed) clear = clear && Distance(at, other) > 2.35f;
        if (!clear) continue;
        placed.push_back(at);
        const float kind = random.Float();
        const char* model = kind < 0.66f ? "pine" : kind < 0.8f ? "tree" : "rock";
        Put(root, {model, at.x, at.y, random.Float(0, 360), random.Float(0.8f, 1.2f)}, true);
    }
}

void StudyDayFrame(benchmark::State& state) {
    Log::SetQuiet(true);
    Engine engine{EngineOptions{.dataFolder = {}, .seed = 1, .display = false, .screenSize = {540, 1080}}};
    if (!DrawOffscreenAt540(state)) return;
    SceneObject& root = Scenes::Root();
    root.AddChild("island").Add<ModelRenderer>("island", ModelRenderer::Recolour{}, true);
    for (const Prop& prop : kClearing) Put(root, prop, true);
    for (const Prop& prop : kActors) Put(root, prop, false);
    PutForest(root);
    Light::Fire(root.AddChild("fire"));
    root.AddChild("sea", {0, -0.86f, -8}).Add<Water>(Vec2(80, 70));
    Render::SetEnvironment(Environment::Day());
    ShaderGlobals::SetVector("_Pos0", Vec4(0));
    ShaderGlobals::SetFloat("_VisDist0", kZoneRadius);
    SceneObject& eye = root.AddChild("camera");
    eye.SetRotation(Euler({48, 0, 0}));
    eye.SetPosition(Vec3(0, 0, 1.3f) - eye.Rotation() * kForward * 65.f);
    eye.Add<Camera>()._fieldOfView = 32;  // degrees, vertical
    Render::DrawFrame();                  // builds the buffers
    for (auto _ : state) Render::DrawFrame();
    state.counters["drawCalls"] = Render::Stats().drawCalls;
    state.counters["triangles"] = Render::Stats().triangles;
}
BENCHMARK(StudyDayFrame)->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace
