#pragma once

#include <string>

#include "platform/core/Color.h"
#include "platform/core/Math.h"

class SceneObject;
class Text;
struct PanelStyle;

// The small pieces every screen of the game is built from.

/// The ink brown of text on a cream page.
inline constexpr Color kPageText = Color::Hex(0x4A2F2A);

/// An element of `size` units, placed at `position` from `anchor` of its parent.
SceneObject& Element(SceneObject& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size);
/// An element that fills its parent, less `inset` units on every side.
SceneObject& Filled(SceneObject& parent, const std::string& name, float inset = 0);
/// A flat panel that runs from `top` to `bottom`.
PanelStyle Gradient(Color top, Color bottom, float radius);
/// A text that shrinks to fit its element, white with the ink stroke unless told otherwise.
Text& Label(SceneObject& object, const std::string& text, float size, Color color = Color{1, 1, 1, 1},
            bool stroke = true);
