#pragma once

#include <optional>
#include <string_view>

#include "platform/core/Math.h"

/// The surface the game is drawn on, in pixels from its lower left corner.
namespace Screen {

Vec2 Size();
/// The part that no notch or system bar covers.
Rect SafeArea();
void Set(Vec2 size, Rect safeArea);
/// "540x1080", each side from 64 to 8192 pixels; nothing for any other text.
std::optional<Vec2> ParseSize(std::string_view text);

}  // namespace Screen
