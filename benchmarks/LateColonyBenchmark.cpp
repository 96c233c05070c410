#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "LateColony.h"
#include "platform/host/Window.h"
#include "platform/render/Render.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;

/// The largest resident memory of the process so far, in megabytes.
double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void CountTheColony(benchmark::State& state, const LateColony& colony) {
    state.counters["enemies"] = colony.Enemies();
    state.counters["workers"] = colony.Workers();
    state.counters["raid"] = colony.RaidRuns() ? 1 : 0;
}

/// A frame of the late colony with no drawing. `realTimes` is how many times faster than real time at 60 frames a
/// second the game runs; `peakMB` the process's largest resident memory (alone, run this one by its filter). The
/// argument is the number of enemies.
void LateColonyFrameWithoutDrawing(benchmark::State& state) {
    LateColony colony{static_cast<int>(state.range(0))};
    for (auto _ : state) colony.Frame();
    CountTheColony(state, colony);
    state.counters["realTimes"] =
        benchmark::Counter(kFrameSeconds * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["peakMB"] = PeakMegabytes();
}
BENCHMARK(LateColonyFrameWithoutDrawing)
    ->Arg(LateColony::kEnemies)
    ->Arg(LateColony::kEnemies * 10)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(600);

/// A drawn frame of the late colony at 540 x 1080 and the widest zoom: the game's frame with its picture.
void LateColonyFrameDrawn(benchmark::State& state) {
    LateColony colony;
    if (!Window::EnsureContext()) {
        state.SkipWithError("no graphics context");
        return;
    }
    Render::DrawFrame();  // builds the buffers
    for (auto _ : state) {
        colony.Frame();
        Render::DrawFrame();
    }
    CountTheColony(state, colony);
    state.counters["drawCalls"] = Render::Stats().drawCalls;
    state.counters["triangles"] = Render::Stats().triangles;
}
BENCHMARK(LateColonyFrameDrawn)->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace
