#include "platform/input/Screen.h"

#include <algorithm>
#include <charconv>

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

namespace Screen {
namespace {

/// One side: one to four digits, from 64 to 8192.
std::optional<float> ParseSide(std::string_view digits) {
    int value = 0;
    const auto [end, fault] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || digits.size() > 4 || fault != std::errc{} || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    if (value < 64 || value > 8192) return std::nullopt;
    return static_cast<float>(value);
}

}  // namespace

std::optional<Vec2> ParseSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos) return std::nullopt;
    const std::optional<float> width = ParseSide(text.substr(0, cross));
    const std::optional<float> height = ParseSide(text.substr(cross + 1));
    if (!width || !height) return std::nullopt;
    return Vec2{*width, *height};
}

}  // namespace Screen
