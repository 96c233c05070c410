/*
 * Runs a whole engine inside a test and moves it on by hand, one frame per Step. Waits and taps
 * are built on Step, so the game advances only when a test asks. Reported errors gather in one
 * shared list, and TearDown turns those not yet taken into failures.
 */
#include "support/EngineTest.h"

#include <cmath>

#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/host/Engine.h"
#include "platform/input/Input.h"
#include "platform/ui/Ui.h"

EngineTest::EngineTest() {
    Log::SetQuiet(true);
    Errors::Clear();
    // Without a data folder the save lives in memory.
    _engine = std::make_unique<Engine>(EngineOptions{.dataFolder = {}, .seed = 1, .display = false});
}

EngineTest::~EngineTest() {
    // The engine goes first, so errors reported during its shutdown are cleared too and do not
    // reach the next test.
    _engine.reset();
    Errors::Clear();
}

void EngineTest::TearDown() {
    const std::vector<std::string> left = TakeErrors();
    for (const std::string& error : left) ADD_FAILURE() << "reported error: " << error;
}

void EngineTest::Step(float seconds) { _engine->Frame(seconds); }

void EngineTest::RunFor(float seconds, float frame) {
    // A hair under a whole number of frames still counts as that number.
    const int frames = static_cast<int>(std::ceil(seconds / frame - 1e-4f));
    for (int at = 0; at < frames; ++at) Step(frame);
}

void EngineTest::TapAt(Vec2 point) {
    Input::QueueTouch(0, TouchPhase::Began, point);
    Step();
    Input::QueueTouch(0, TouchPhase::Ended, point);
    Step();
}

void EngineTest::TapShown(std::string_view name) {
    Ui::LayOut();
    for (const Ui::Target& target : Ui::Targets()) {
        if (target.name == name && target.reachable) return TapAt(target.point);
    }
    ADD_FAILURE() << name << " is not shown";
}

std::vector<std::string> EngineTest::TakeErrors() {
    const std::vector<std::string>& all = Errors::All();
    // The smaller value keeps the start inside the list if it was cleared after errors were taken.
    std::vector<std::string> taken{all.begin() + static_cast<std::ptrdiff_t>(std::min(_errorsTaken, all.size())),
                                   all.end()};
    _errorsTaken = all.size();
    return taken;
}
