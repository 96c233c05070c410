#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "LateColony.h"
#include "platform/host/Window.h"
#include "platform/render/Render.h"
#include "platform/ui/UiRenderer.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;

/// Seconds of processor time the process has spent so far.
double ProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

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

/// The draw calls of the last frame, the interface's among them, by pass; and its triangles.
void CountTheDrawing(benchmark::State& state) {
    const RenderStats& drawn = Render::Stats();
    state.counters["drawCalls"] = drawn.drawCalls + UiRenderer::LastDrawCalls();
    state.counters["shadowDraws"] = drawn.shadowDrawCalls;
    state.counters["modelDraws"] = drawn.modelDrawCalls;
    state.counters["outlineDraws"] = drawn.outlineDrawCalls;
    state.counters["effectDraws"] = drawn.effectDrawCalls;
    state.counters["interfaceDraws"] = UiRenderer::LastDrawCalls();
    state.counters["triangles"] = drawn.triangles;
    state.counters["shadowTriangles"] = drawn.shadowTriangles;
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
    ->Unit(benchmark::kMicrosecond);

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
    CountTheDrawing(state);
}
BENCHMARK(LateColonyFrameDrawn)->Unit(benchmark::kMillisecond)->Iterations(30);

/// A later start, on the save of a late colony: the processor time from the start of the process to the first drawn
/// frame of the playable map, less the making of the graphics context. Run it alone, by its filter: in a process
/// that has already loaded the content it starts faster than a player's.
void LaterStartToPlayableMap(benchmark::State& state) {
    for (auto _ : state) {
        const double beforeContext = ProcessorSeconds();
        Window::Close();
        if (!Window::EnsureContext()) {
            state.SkipWithError("no graphics context");
            return;
        }
        const double context = ProcessorSeconds() - beforeContext;
        LateColony::LaterStart start;
        Render::DrawFrame();
        state.counters["cpuSeconds"] = ProcessorSeconds() - context;
        state.counters["contextSeconds"] = context;
    }
}
BENCHMARK(LaterStartToPlayableMap)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
