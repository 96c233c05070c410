// Walking agents with trigger colliders, at one density over areas of two sizes: the cost of a frame should grow with
// the number of agents and the pairs near each other, not with all pairs. Each size is also run with an animator on
// every agent whose walk's root motion moves it.

#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>

#include <benchmark/benchmark.h>

#include "characters/AnimationBehaviours.h"
#include "platform/animation/AnimationEvents.h"
#include "platform/animation/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/host/Engine.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavMeshSource.h"
#include "platform/navigation/Navigation.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Scenes.h"

namespace {

constexpr float kSquareMetresPerAgent = 16;
constexpr float kSquareMetresPerObstacle = 40;
constexpr float kFrame = 1.f / 60;

/// Wanders as an enemy does: from each point it reaches, to a random one within a short walk.
class Wanderer : public Component {
public:
    static constexpr float kWalk = 12;  // metres

private:
    void OnCreate() override {
        // Where the game would play a footstep.
        if (Object().Find<Animator>())
            AnimationEvents::Listen(*this, "Step", [this](const AnimationEvent&) { ++_steps; });
    }
    void OnStart() override {
        _agent = &Object().Get<NavAgent>();
        _agent->OnArrived.Add(this, &Wanderer::Next);
        Next();
    }
    void Next() {
        _agent->RandomPath(Position(), kWalk, [this](const std::vector<Vec3>& corners) {
            _agent->SetDestination(corners.empty() ? Position() : corners.back());
        });
    }

    NavAgent* _agent = nullptr;
    int _steps = 0;
};

/// Counts contacts, as a fight trigger would look at them.
class Toucher : public Component {
public:
    int touches = 0;
    void OnTriggerStay(Collider&) override { ++touches; }
};

/// A running engine with `count` wandering workers at the one density, each with a trigger collider and, when
/// `animated`, an animator whose walk moves it.
std::unique_ptr<Engine> Populate(int count, bool animated) {
    Log::SetQuiet(true);
    RegisterAnimationBehaviours();  // the worker's controller names the colonists' behaviours
    auto engine = std::make_unique<Engine>(EngineOptions{.seed = 7});
    const float half = std::sqrt(kSquareMetresPerAgent * static_cast<float>(count)) / 2;
    NavMeshSource source;
    source.name = "walk";
    source.groundPolygons.push_back({{-half, -half}, {half, -half}, {half, half}, {-half, half}});
    const int obstacles = static_cast<int>(4 * half * half / kSquareMetresPerObstacle);
    for (int i = 0; i < obstacles; ++i) {
        source.obstacleCircles.push_back({Vec2{Random::Float(-half, half), Random::Float(-half, half)}, 0.6f});
    }
    Navigation::Build(0, source);
    for (int i = 0; i < count; ++i) {
        SceneObject& worker =
            Scenes::Root().AddChild("worker", Vec3{Random::Float(-half, half), 0, Random::Float(-half, half)});
        NavAgent& agent = worker.Add<NavAgent>();
        agent._speed = 3;
        if (animated) {
            agent._movedByRootMotion = true;
            worker.Add<Animator>("worker").SetFloat("InputMagnitude", 0.5f);
        }
        worker.Add<SphereCollider>(0.6f);
        worker.Add<Toucher>();
        worker.Add<Wanderer>();
    }
    for (int frame = 0; frame < 60; ++frame) engine->Frame(kFrame);  // everyone under way
    return engine;
}

double SecondsOfFrames(Engine& engine, int frames) {
    const auto begin = std::chrono::steady_clock::now();
    for (int frame = 0; frame < frames; ++frame) engine.Frame(kFrame);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

void WalkingAgents(benchmark::State& state, bool animated) {
    const std::unique_ptr<Engine> engine = Populate(static_cast<int>(state.range(0)), animated);
    for (auto _ : state) engine->Frame(kFrame);
    state.counters["contacts"] = Physics::ContactCount();
}

// The two sizes in turns, a few rounds of each, so that both see the same load of a shared machine; each keeps its
// fastest round. Prints the ratio of 1,000 to 100.
void AgentsRatio(benchmark::State& state, bool animated) {
    constexpr int kRounds = 5;
    constexpr int kFramesSmall = 3000;
    constexpr int kFramesLarge = 300;
    double small = 1e9;
    double large = 1e9;
    for (auto _ : state) {
        for (int round = 0; round < kRounds; ++round) {
            {
                const std::unique_ptr<Engine> engine = Populate(100, animated);
                small = std::min(small, 1e6 * SecondsOfFrames(*engine, kFramesSmall) / kFramesSmall);
            }
            const std::unique_ptr<Engine> engine = Populate(1000, animated);
            large = std::min(large, 1e6 * SecondsOfFrames(*engine, kFramesLarge) / kFramesLarge);
        }
    }
    state.counters["us_100"] = small;
    state.counters["us_1000"] = large;
    state.counters["times"] = large / small;
    std::printf("%s agents: 1000 take %.0f us a frame, 100 take %.0f us: %.1f times (at most 12)\n",
                animated ? "walking, animated" : "walking", large, small, large / small);
}

}  // namespace

BENCHMARK_CAPTURE(WalkingAgents, own_speed, false)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(WalkingAgents, animated, true)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(AgentsRatio, own_speed, false)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AgentsRatio, animated, true)->Iterations(1)->Unit(benchmark::kMillisecond);
