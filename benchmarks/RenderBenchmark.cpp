/*
 * Times the building of the island's mesh and the drawing of a whole scene around it. The scene is
 * set up once, in an engine made without a display, and drawn once before the timing. The loop
 * calls only the renderer and no engine frame, so the time is that of the picture alone.
 */
#include <benchmark/benchmark.h>

#include "Offscreen.h"
#include "platform/camera/Camera.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/host/Engine.h"
#include "platform/input/Screen.h"
#include "platform/render/Light.h"
#include "platform/render/Mesh.h"
#include "platform/render/ModelRenderer.h"
#include "platform/render/Render.h"
#include "platform/render/Water.h"
#include "platform/scene/Scenes.h"

namespace {

void BuildIslandMesh(benchmark::State& state) {
    const ModelData& island = Models::Get("island");
    for (auto _ : state) benchmark::DoNotOptimize(Meshes::Build(island).Triangles());
}
BENCHMARK(BuildIslandMesh)->Unit(benchmark::kMillisecond);

/// A frame of the first island at 540 x 1080, drawn offscreen: the meadow, a forest of static trees, thirty moving
/// models and the sea. The argument is the side of the shadow map, 0 for none.
void DrawIslandFrame(benchmark::State& state) {
    Log::SetQuiet(true);
    Engine engine{EngineOptions{.dataFolder = {}, .seed = 1, .display = false, .screenSize = {540, 1080}}};
    // Leaves before anything is built if drawing is impossible; the benchmark is then already
    // marked skipped.
    if (!DrawOffscreenAt540(state)) return;
    Render::Settings().shadowMapSize = static_cast<int>(state.range(0));
    SceneObject& root = Scenes::Root();
    auto put = [&](const std::string& model, Vec3 at, bool isStatic) {
        root.AddChild(model, at).Add<ModelRenderer>(model, ModelRenderer::Recolour{}, isStatic);
    };
    put("island", Vec3(0), true);
    put("bonfire", Vec3(0), true);
    Light::Fire(root.AddChild("fire"));
    root.AddChild("sea", {0, -0.86f, -8}).Add<Water>(Vec2(80, 70));
    // A fixed seed gives the runs with and without shadows the same forest and rocks.
    RandomStream random{3};
    for (int i = 0; i < 120; ++i) {
        const Vec3 at{random.Float(-14, 14), 0, random.Float(12, 32)};
        // About 84 of the 120 come out as pines.
        put(random.Float() < 0.7f ? "pine" : "tree", at, true);
    }
    for (int i = 0; i < 30; ++i) put("rock", {random.Float(-8, 8), 0, random.Float(-6, 8)}, false);
    ShaderGlobals::SetVector("_Pos0", Vec4(0));
    ShaderGlobals::SetFloat("_VisDist0", 11.3f);
    SceneObject& eye = root.AddChild("camera");
    eye.SetRotation(Euler({48, 0, 0}));
    // Steps back 65 m along the line of sight from (0, 0, 1.3), so the camera looks straight at
    // that point; at 48 degrees that is about 48 m of height and 43 m along the ground. The
    // rotation must be set first, as it is read here.
    eye.SetPosition(Vec3(0, 0, 1.3f) - eye.Rotation() * kForward * 65.f);
    eye.Add<Camera>();
    Render::DrawFrame();  // builds the buffers
    for (auto _ : state) Render::DrawFrame();
    state.counters["drawCalls"] = Render::Stats().drawCalls;
    state.counters["triangles"] = Render::Stats().triangles;
}
BENCHMARK(DrawIslandFrame)->Arg(0)->Arg(1024)->Unit(benchmark::kMillisecond);

}  // namespace
