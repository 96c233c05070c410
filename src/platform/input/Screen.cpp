#include "platform/input/Screen.h"

#include <algorithm>

namespace Screen {
namespace {

// A phone held upright, until the host tells the real size.
struct State {
    Vec2 size{540, 960};
    Rect safeArea{{0, 0}, {540, 960}};
};

State& Shared() {
    static State state;
    return state;
}

}  // namespace

Vec2 Size() { return Shared().size; }
Rect SafeArea() { return Shared().safeArea; }

void Set(Vec2 size, Rect safeArea) {
    State& state = Shared();
    state.size = {std::max(size.x, 1.f), std::max(size.y, 1.f)};
    // A safe area outside the screen, or none at all, is the whole screen.
    Rect inside{glm::clamp(safeArea.min, Vec2{0}, state.size), glm::clamp(safeArea.max, Vec2{0}, state.size)};
    if (inside.max.x <= inside.min.x || inside.max.y <= inside.min.y) inside = {Vec2{0}, state.size};
    state.safeArea = inside;
}

}  // namespace Screen
