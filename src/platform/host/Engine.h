#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Math.h"

struct EngineOptions {
    /// Where the save, the crash reports and the analytics go.
    std::string dataFolder;
    std::uint64_t seed = 0;
    /// Whether there is a window to draw in; without one nothing is ever drawn.
    bool display = false;
    /// Draw every frame (the game's window) or only when a picture is asked for (the playtest).
    bool drawEveryFrame = true;
    Vec2 screenSize{540, 960};
    /// The strips at the top and the bottom of the screen, in pixels, that a notch and a home bar cover.
    float topInset = 0;
    float bottomInset = 0;
};

/// One run of the game: it owns the scenes and drives the frame, in the same order every frame.
/// There is one at a time.
class Engine {
public:
    explicit Engine(EngineOptions options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    const EngineOptions& Options() const { return _options; }

    /// One frame of `realSeconds`; nothing while paused or after quitting.
    void Frame(float realSeconds);
    /// Draws the next frame, where drawing is not done every frame.
    void DrawNextFrame() { _drawNext = true; }
    /// A minimised window is not drawn.
    void SetMinimised(bool minimised) { _minimised = minimised; }

    /// The game goes to the background; the components hear of it. Twice is once.
    void Pause();
    /// Back from the background; nothing when it was not paused.
    void Resume();
    bool IsPaused() const { return _paused; }
    /// The quit steps, then the disable steps. Frames do nothing afterwards.
    void Quit();
    bool IsQuitting() const { return _quitting; }

private:
    void ConnectInterface();
    bool ShouldDraw();

    EngineOptions _options;
    bool _paused = false;
    bool _quitting = false;
    bool _minimised = false;
    bool _drawNext = false;
};
