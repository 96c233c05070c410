#include <benchmark/benchmark.h>

#include "platform/audio/AudioSource.h"
#include "platform/scene/Scenes.h"
#include "playtest/Playtest.h"

namespace {

// How fast the playtest's simulated clock runs over a scene of a hundred sounds that start at once, half of them
// looping: one iteration is one simulated second of 60 frames.
void BM_PlaytestSecondWithSounds(benchmark::State& state) {
    Playtest game{Playtest::Options{}};
    Scenes::Register({0, "loading", [](SceneAssembly& scene) {
                          for (int i = 0; i < 100; ++i) {
                              AudioSource& source = scene.root.AddChild("speaker").Add<AudioSource>();
                              source.SetClip(i % 2 ? "pop" : "chop");
                              source.SetLoop(i % 2 == 0);
                              source._playOnEnable = true;
                          }
                      }});
    game.Start();
    for (auto _ : state) game.Wait(1);
    state.SetItemsProcessed(state.iterations() * 60);
}
BENCHMARK(BM_PlaytestSecondWithSounds);

}  // namespace
