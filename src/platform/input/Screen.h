#pragma once

#include "platform/core/Math.h"

/// The surface the game is drawn on, in pixels from its lower left corner.
namespace Screen {

Vec2 Size();
/// The part that no notch or system bar covers.
Rect SafeArea();
void Set(Vec2 size, Rect safeArea);

}  // namespace Screen
