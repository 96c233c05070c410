#pragma once

#include <benchmark/benchmark.h>

#include "platform/input/Screen.h"
#include "platform/render/Render.h"

/// A portrait screen of 540 x 1080 for an engine made with no display; false, with the benchmark marked skipped, when
/// this machine cannot draw offscreen.
inline bool DrawOffscreenAt540(benchmark::State& state) {
    Screen::Set({540, 1080}, {Vec2(0), Vec2(540, 1080)});
    if (Render::CanDraw()) return true;
    state.SkipWithError("no graphics context");
    return false;
}
