#pragma once

#include <memory>
#include <string_view>

#include <gtest/gtest.h>

#include "platform/scene/Component.h"
#include "platform/scene/Scenes.h"

class Engine;

/// A running engine with an empty scene, a save in memory and no display. The test fails on any reported error.
class EngineTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.f / 60;

    EngineTest();
    ~EngineTest() override;
    void TearDown() override;

    SceneObject& Root() { return Scenes::Root(); }
    void Step(float seconds = kFrame);
    void RunFor(float seconds, float frame = kFrame);
    /// A touch down in one frame and up in the next, as a finger taps.
    void TapAt(Vec2 point);
    /// Taps the centre of the shown interface button of that name; fails the test when none is shown.
    void TapShown(std::string_view name);
    /// The errors reported so far, which then no longer fail the test.
    std::vector<std::string> TakeErrors();

    std::unique_ptr<Engine> _engine;

private:
    std::size_t _errorsTaken = 0;
};
