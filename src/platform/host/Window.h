#pragma once

#include <functional>
#include <string>

/// The game's window and its graphics context (OpenGL ES 3.0), or an offscreen context for pictures. It turns the
/// window's events into touches, pinches and keys for `Input`, and tells the size of the screen to `Screen`.
namespace Window {

struct Options {
    std::string title = "Quillmere";
    int width = 540;  // points; shrunk to what the display holds, portrait kept
    int height = 1080;
    bool offscreen = false;  // no display: only pictures
    bool vsync = true;
};

/// Opens the window and its context. No OpenGL ES 3.0 throws a `StartError`.
void Open(const Options& options);
/// An offscreen context for pictures when no window is open; false with a log line when none can be made.
bool EnsureContext();
bool HasContext();
/// A real window is open (not offscreen).
bool HasDisplay();
void Close();

/// Hands this frame's events to `Input` and the handlers.
void PumpEvents();
/// Shows the drawn frame; with vsync it waits for the display, else it holds the frame to 60 a second.
void Present();
bool IsMinimised();
/// Sleeps until the window has an event to pump, at most `milliseconds`; whether one came. A minimised game waits
/// here instead of running frames nobody sees.
bool WaitForEvent(int milliseconds);

/// True when the game goes to the background (minimised), false when it comes back.
void SetPauseHandler(std::function<void(bool)> handler);
void SetQuitHandler(std::function<void()> handler);

}  // namespace Window
