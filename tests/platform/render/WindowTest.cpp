/*
 * Opens an offscreen window and checks what outlives its graphics context and how waiting for
 * events behaves. An icon is held by reference across a close to see its texture dropped and made
 * again, and the event test shows that waiting leaves the queue as it was.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "platform/core/Errors.h"
#include "platform/host/Window.h"
#include "platform/input/Screen.h"
#include "platform/render/Icons.h"
#include "platform/render/Render.h"
#include "support/EngineTest.h"

class WindowOffscreen : public EngineTest {};

TEST_F(WindowOffscreen, OpensTellsItsSizeAndDrawsAgainAfterClosing) {
    // Only a StartError skips the test; any other exception fails it.
    try {
        Window::Open({.title = "test", .width = 300, .height = 600, .offscreen = true, .vsync = false});
    } catch (const StartError& error) {
        GTEST_SKIP() << "no graphics context can be made here: " << error.what();
    }
    EXPECT_TRUE(Window::HasContext());
    EXPECT_FALSE(Window::HasDisplay());
    EXPECT_EQ(Screen::Size(), Vec2(300, 600));
    const Icon& icon = Icons::Get("rock", 32);
    EXPECT_NE(Icons::Texture(icon), 0u);
    Window::Close();
    EXPECT_FALSE(Window::HasContext());
    EXPECT_EQ(icon.texture, 0u) << "the texture went with its context";
    // Everything made in the old context is made again in the next one.
    EXPECT_TRUE(Render::CanDraw());
    // The icon itself outlives the context and keeps its address, so references to it stay good.
    // Only its texture has to be made again.
    EXPECT_EQ(&Icons::Get("rock", 32), &icon);
    Render::DrawFrame();
    EXPECT_NE(icon.texture, 0u) << "made again at the next frame drawn";
    EXPECT_EQ(Render::ReadPixels().size(), 300u * 600u * 4u);
    Window::Close();
}

TEST_F(WindowOffscreen, WaitsForAnEventOnlyAsLongAsItIsGiven) {
    try {
        Window::Open({.title = "test", .width = 300, .height = 600, .offscreen = true, .vsync = false});
    } catch (const StartError& error) {
        GTEST_SKIP() << "no graphics context can be made here: " << error.what();
    }
    // Empties the queue first, since an event left from opening the window would end the wait
    // below at once.
    Window::PumpEvents();
    EXPECT_FALSE(Window::WaitForEvent(20)) << "no event came";
    SDL_Event event{};
    event.type = SDL_USEREVENT;
    // SDL copies the event into its queue, so the same variable can take the result of the peek
    // below.
    SDL_PushEvent(&event);
    EXPECT_TRUE(Window::WaitForEvent(5000)) << "an event wakes it";
    // SDL_PEEKEVENT reads without removing, so this finds the event only if the wait left it in
    // the queue.
    EXPECT_EQ(SDL_PeepEvents(&event, 1, SDL_PEEKEVENT, SDL_USEREVENT, SDL_USEREVENT), 1) << "and stays for the pump";
    Window::PumpEvents();
    Window::Close();
}
