// Walking agents with trigger colliders, at one density over areas of two sizes: the cost of a frame should grow with
// the number of agents and the pairs near each other, not with all pairs. Each size is also run with an animator on
// every agent whose walk's root motion moves it.

#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>

#include <benchmark/benchmark.h>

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

std::map<std::pair<bool, int>, double> fastestMicroseconds;  // a frame, by (animated, agents)

void WalkingAgents(benchmark::State& state, bool animated) {
    const int count = static_cast<int>(state.range(0));
    Log::SetQuiet(true);
    Engine engine{EngineOptions{.seed = 7}};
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
    for (int frame = 0; frame < 60; ++frame) engine.Frame(kFrame);  // everyone under way
    double seconds = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        engine.Frame(kFrame);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        ++frames;
    }
    // The machine is shared, so each size keeps its fastest run.
    const double perFrame = 1e6 * seconds / static_cast<double>(frames);
    auto [kept, first] = fastestMicroseconds.try_emplace({animated, count}, perFrame);
    if (!first) kept->second = std::min(kept->second, perFrame);
    state.counters["contacts"] = Physics::ContactCount();
    auto small = fastestMicroseconds.find({animated, 100});
    if (count != 100 && small != fastestMicroseconds.end()) {
        const double ratio = kept->second / small->second;
        state.counters["times_100"] = ratio;
        std::printf("%s agents: %d take %.0f us a frame, 100 take %.0f us: %.1f times (at most 12)\n",
                    animated ? "walking, animated" : "walking", count, kept->second, small->second, ratio);
    }
}

}  // namespace

BENCHMARK_CAPTURE(WalkingAgents, own_speed, false)->Arg(100)->Arg(1000)->Repetitions(3)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(WalkingAgents, animated, true)->Arg(100)->Arg(1000)->Repetitions(3)->Unit(benchmark::kMicrosecond);
