/*
 * Times one step of a thousand tweens on a simulated clock. Tweens and clock are shared by the
 * whole process, so both are reset before the run.
 */
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/scene/SceneObject.h"
#include "platform/timing/Time.h"
#include "platform/timing/Tween.h"

namespace {

// A frame of the game's busiest moments: a thousand running tweens, most moving objects, some delayed calls.
void BM_StepAThousandTweens(benchmark::State& state) {
    Tweens::Clear();
    Time::Reset();
    std::vector<std::unique_ptr<SceneObject>> objects;
    for (int i = 0; i < 1000; ++i) {
        auto& object = *objects.emplace_back(std::make_unique<SceneObject>("worker"));
        // Gives 250 tweens of each kind. They loop forever or last 1000 seconds, which is 60,000
        // steps, to keep the load even.
        switch (i % 4) {
            case 0: Tweens::LocalMoveY(object, 1, 2).SetLoops(kForever, LoopKind::BackAndForth); break;
            case 1: Tweens::Move(object, {5, 0, 5}, 1000); break;
            case 2: Tweens::PunchScale(object, Vec3{0.2f}, 1).SetLoops(kForever); break;
            case 3: Tweens::Delay(object, 1000, [] {}); break;
        }
    }
    for (auto _ : state) {
        Time::BeginFrame(1.f / 60);
        Tweens::Step();
    }
    state.SetItemsProcessed(state.iterations() * 1000);
    // Drops the tweens before their objects are destroyed on return.
    Tweens::Clear();
}
BENCHMARK(BM_StepAThousandTweens);

}  // namespace
