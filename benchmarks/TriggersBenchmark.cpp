// Trigger contacts among many resting colliders while a few move: the cost of a step follows the colliders that
// moved and the pairs near them, not the number of all pairs.

#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/host/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Scenes.h"

namespace {

constexpr float kSquareMetresPerCollider = 16;
constexpr int kMoving = 100;

void RestingAndMovingTriggers(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Log::SetQuiet(true);
    const auto engine = std::make_unique<Engine>(EngineOptions{.seed = 11});
    const float half = std::sqrt(kSquareMetresPerCollider * static_cast<float>(count)) / 2;
    std::vector<SceneObject*> moving;
    for (int i = 0; i < count; ++i) {
        SceneObject& thing =
            Scenes::Root().AddChild("thing", Vec3{Random::Float(-half, half), 0, Random::Float(-half, half)});
        thing.Add<SphereCollider>(0.6f);
        if (i < kMoving) moving.push_back(&thing);
    }
    engine->Frame(1.f / 60);
    for (auto _ : state) {
        for (SceneObject* thing : moving) {
            thing->SetPosition(thing->Position() + Vec3{Random::Float(-0.1f, 0.1f), 0, Random::Float(-0.1f, 0.1f)});
        }
        engine->Frame(1.f / 60);
    }
    state.counters["contacts"] = Physics::ContactCount();
}

}  // namespace

// All colliders at one density; only the first hundred move.
BENCHMARK(RestingAndMovingTriggers)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
