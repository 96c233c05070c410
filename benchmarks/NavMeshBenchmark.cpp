// Building a map's navigation mesh at scene start: a 120 m square with 300 obstacles.

#include <benchmark/benchmark.h>

#include "platform/core/Random.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshSource.h"

namespace {

// The fixed seed makes every call place the same 150 circles and 150 boxes, so runs with different
// cell sizes differ in the cell alone.
NavMeshSource Map(float cell) {
    RandomStream random{3};
    NavMeshSource source;
    source.name = "walk";
    source.cellSize = cell;
    source.groundPolygons.push_back({{-60, -60}, {60, -60}, {60, 60}, {-60, 60}});
    for (int i = 0; i < 300; ++i) {
        // Braces evaluate their values from left to right, which keeps the order of the random
        // draws fixed.
        const Vec2 at{random.Float(-55, 55), random.Float(-55, 55)};
        if (i % 2 == 0) {
            source.obstacleCircles.push_back({at, random.Float(0.5f, 1.5f)});
        } else {
            source.obstacleBoxes.push_back({at, Vec2{random.Float(1, 3), random.Float(1, 3)}, random.Float(0, 90)});
        }
    }
    return source;
}

void BuildNavMesh(benchmark::State& state) {
    const NavMeshSource source = Map(static_cast<float>(state.range(0)) / 100);
    // The argument is in centimetres: 25 becomes a cell of 0.25 m. The source is made outside the
    // loop, so only the mesh is timed.
    int polygons = 0;
    for (auto _ : state) polygons = NavMesh(source).PolygonCount();
    state.counters["polygons"] = polygons;
}

void FindPath(benchmark::State& state) {
    const NavMesh mesh(Map(0.5f));
    RandomStream random{5};
    for (auto _ : state) {
        // The ends are drawn without regard to the obstacles, so the time is an average over very
        // different queries.
        const Vec3 from{random.Float(-55, 55), 0, random.Float(-55, 55)};
        const Vec3 to{random.Float(-55, 55), 0, random.Float(-55, 55)};
        benchmark::DoNotOptimize(mesh.FindPath(from, to));
    }
}

}  // namespace

// The cell size in centimetres.
BENCHMARK(BuildNavMesh)->Arg(50)->Arg(25)->Unit(benchmark::kMillisecond);
BENCHMARK(FindPath)->Unit(benchmark::kMicrosecond);
