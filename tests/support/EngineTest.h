#pragma once

#include <memory>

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
    /// The errors reported so far, which then no longer fail the test.
    std::vector<std::string> TakeErrors();

    std::unique_ptr<Engine> _engine;

private:
    std::size_t _errorsTaken = 0;
};
