/*
 * Opens an SDL window with an OpenGL ES 3 context, passes its events on and paces the frames. One
 * shared state holds the window, the context and the handlers, and a context that is not null is
 * the sign of being open. `Open` and `EnsureContext` both build through `CreateContext`; after
 * that the game's loop calls `PumpEvents` for input and `Present` to show what was drawn. `Close`
 * undoes it all but keeps the handlers.
 */
#include "platform/host/Window.h"

#include <string_view>

#include <GLES3/gl3.h>
#include <SDL.h>

#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/render/Render.h"

namespace {

struct State {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool display = false;
    bool minimised = false;
    bool vsync = true;
    // Set by a left press and cleared by its release, so that moves without a held button are not
    // touches.
    bool mouseDown = false;
    Uint64 lastPresent = 0;
    std::function<void(bool)> onPause;
    std::function<void()> onQuit;
};

State& S() {
    static State state;
    return state;
}

/// Pixels of the drawable per point of the window, for high-density displays.
Vec2 PixelsPerPoint() {
    int pointsW = 0, pointsH = 0, pixelsW = 0, pixelsH = 0;
    SDL_GetWindowSize(S().window, &pointsW, &pointsH);
    SDL_GL_GetDrawableSize(S().window, &pixelsW, &pixelsH);
    // A window without size would divide by zero, so points then count as pixels.
    if (pointsW <= 0 || pointsH <= 0) return Vec2(1);
    return {static_cast<float>(pixelsW) / static_cast<float>(pointsW),
            static_cast<float>(pixelsH) / static_cast<float>(pointsH)};
}

void PublishSize() {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(S().window, &width, &height);
    const Vec2 size{static_cast<float>(width), static_cast<float>(height)};
    Screen::Set(size, Rect{Vec2(0), size});
}

/// A window point (from the upper left) as a screen pixel (from the lower left).
Vec2 ToScreen(int x, int y) {
    // With a drawable 1920 pixels high and a scale of 2, a point at y 100 becomes 1920 - 200 =
    // 1720.
    const Vec2 scale = PixelsPerPoint();
    return {static_cast<float>(x) * scale.x, Screen::Size().y - static_cast<float>(y) * scale.y};
}

void Fail(const std::string& what) {
    // The error text is read first, because the clean-up calls below may replace it.
    const std::string reason = what + ": " + SDL_GetError();
    if (S().context) SDL_GL_DeleteContext(S().context);
    if (S().window) SDL_DestroyWindow(S().window);
    S().context = nullptr;
    S().window = nullptr;
    throw StartError(reason);
}

void CreateContext(const Window::Options& options) {
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    int width = options.width, height = options.height;
    Uint32 flags = SDL_WINDOW_OPENGL;
    if (!options.offscreen) {
        flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        // As much of the portrait size as the display holds, leaving room for the system's bars.
        SDL_Rect usable;
        // With 1000 usable points, a height of 1080 exceeds the limit of 950, so both sides shrink
        // by 950/1080, to about 475 by 950. If the bounds cannot be read, the size stays as asked.
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0 && height > usable.h * 95 / 100) {
            const float shrink = static_cast<float>(usable.h) * 0.95f / static_cast<float>(height);
            width = static_cast<int>(static_cast<float>(width) * shrink);
            height = static_cast<int>(static_cast<float>(height) * shrink);
        }
    } else {
        flags |= SDL_WINDOW_HIDDEN;
    }
    S().window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!S().window) Fail("no window could be opened");
    S().context = SDL_GL_CreateContext(S().window);
    if (!S().context) Fail("no OpenGL ES 3.0 context could be made");
    // The text can be read because creating the context also made it current. Any 3.x version
    // passes, as "OpenGL ES 3.2" contains the words looked for.
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    if (!version || std::string_view(version).find("OpenGL ES 3") == std::string_view::npos) {
        Fail(std::string("OpenGL ES 3.0 is needed, the device offers ") + (version ? version : "none"));
    }
    // The choice is kept because `Present` must do its own waiting when vsync is off.
    S().vsync = options.vsync && !options.offscreen;
    SDL_GL_SetSwapInterval(S().vsync ? 1 : 0);
    S().display = !options.offscreen;
    PublishSize();
}

std::string KeyName(SDL_Keycode key) {
    const char* name = SDL_GetKeyName(key);
    return name ? name : "";
}

}  // namespace

namespace Window {

void Open(const Options& options) {
    // SDL picks its driver when video starts, so an earlier context, offscreen or not, has to go
    // before the hint is changed.
    if (S().context) Close();
    // A picture taken before may have chosen the offscreen driver.
    if (options.offscreen) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    } else {
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw StartError(std::string("no video: ") + SDL_GetError());
    // Without a display SDL falls back to drawing nowhere; a game nobody can see must not start.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (!options.offscreen && (driver == "offscreen" || driver == "dummy")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw StartError("there is no display to open the window on");
    }
    CreateContext(options);
}

bool EnsureContext() {
    // Any context will do, including that of a visible window.
    if (S().context) return true;
    try {
        // The offscreen driver needs no display; the screen's size, when set, is the picture's.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw StartError(std::string("no video: ") + SDL_GetError());
        Options options;
        options.offscreen = true;
        const Vec2 size = Screen::Size();
        if (size.x >= 1 && size.y >= 1) {
            options.width = static_cast<int>(size.x);
            options.height = static_cast<int>(size.y);
        }
        CreateContext(options);
        return true;
    } catch (const StartError& error) {
        // The error ends here as a log line, so a caller can go on without pictures.
        Log::Warning(std::string("no pictures: ") + error.what());
        return false;
    }
}

bool HasContext() { return S().context != nullptr; }
// An offscreen context has a window too, a hidden one, so the window alone does not prove a
// display.
bool HasDisplay() { return S().display && S().window; }

void Close() {
    if (S().context) {
        // The renderer hears of it while the context still exists, and the context goes before its
        // window.
        Render::LoseContext();
        SDL_GL_DeleteContext(S().context);
    }
    if (S().window) SDL_DestroyWindow(S().window);
    S().context = nullptr;
    S().window = nullptr;
    S().display = false;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void PumpEvents() {
    if (!S().window) return;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                if (S().onQuit) S().onQuit();
                break;
            case SDL_WINDOWEVENT:
                // The flag lets each change through once: a window that sends both "shown" and
                // "restored" resumes the game a single time, and the "shown" of a newly opened
                // window does nothing.
                if (event.window.event == SDL_WINDOWEVENT_MINIMIZED && !S().minimised) {
                    S().minimised = true;
                    if (S().onPause) S().onPause(true);
                } else if ((event.window.event == SDL_WINDOWEVENT_RESTORED ||
                            event.window.event == SDL_WINDOWEVENT_SHOWN) &&
                           S().minimised) {
                    S().minimised = false;
                    if (S().onPause) S().onPause(false);
                } else if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    PublishSize();
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button != SDL_BUTTON_LEFT) break;
                S().mouseDown = true;
                // The left button plays finger 0; other buttons are ignored.
                Input::QueueTouch(0, TouchPhase::Began, ToScreen(event.button.x, event.button.y));
                break;
            case SDL_MOUSEMOTION:
                if (S().mouseDown) Input::QueueTouch(0, TouchPhase::Moved, ToScreen(event.motion.x, event.motion.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button != SDL_BUTTON_LEFT || !S().mouseDown) break;
                S().mouseDown = false;
                Input::QueueTouch(0, TouchPhase::Ended, ToScreen(event.button.x, event.button.y));
                break;
            // Three notches up give 1.1^3 = 1.331, and one down gives about 0.91. `Input`
            // multiplies the factors of a frame together.
            case SDL_MOUSEWHEEL:
                // One notch spreads the fingers by a tenth.
                if (event.wheel.y != 0) Input::QueuePinch(std::pow(1.1f, static_cast<float>(event.wheel.y)));
                break;
            case SDL_KEYDOWN:
                // The system's key repeat is skipped, so a held key counts once.
                if (!event.key.repeat) Input::QueueKey(KeyName(event.key.keysym.sym));
                break;
            default: break;
        }
    }
}

void Present() {
    // A minimised window returns at once without any wait, so the loop has to sleep in
    // `WaitForEvent` instead.
    if (!S().window || IsMinimised()) return;
    SDL_GL_SwapWindow(S().window);
    if (S().vsync) return;
    // Without vsync, hold the frame to a sixtieth of a second.
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    const Uint64 frame = frequency / 60;
    const Uint64 now = SDL_GetPerformanceCounter();
    // Zero means that nothing was shown yet. At a billion ticks a second a frame is 16666666
    // ticks; if 10 ms have passed, the 6666666 left become a delay of 6 ms, rounded down.
    if (S().lastPresent != 0 && now - S().lastPresent < frame) {
        SDL_Delay(static_cast<Uint32>((frame - (now - S().lastPresent)) * 1000 / frequency));
    }
    // Read again after the delay, so that the next frame is measured from the end of this wait.
    S().lastPresent = SDL_GetPerformanceCounter();
}

bool IsMinimised() { return S().minimised; }

bool WaitForEvent(int milliseconds) {
    // Without a window this returns at once and does not sleep.
    if (!S().window) return false;
    // With no event given, the event stays in the queue for the next pump.
    return SDL_WaitEventTimeout(nullptr, milliseconds) == 1;
}
// An empty handler is allowed in both setters, as `PumpEvents` tests them before each call.
void SetPauseHandler(std::function<void(bool)> handler) { S().onPause = std::move(handler); }
void SetQuitHandler(std::function<void()> handler) { S().onQuit = std::move(handler); }

}  // namespace Window
