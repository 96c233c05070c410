#pragma once

#include <string>

#include "platform/core/Color.h"
#include "platform/core/Math.h"

class Button;
class SceneObject;
class Text;
struct PanelStyle;
struct Skin;

// The small pieces every screen of the game is built from.

/// The ink brown of text on a cream page.
inline constexpr Color kPageText = Color::Hex(0x4A2F2A);
/// The mark of a reward paid with a ticket.
inline constexpr const char* kTicketMark = "🎟️";

/// An element of `size` units, placed at `position` from `anchor` of its parent.
SceneObject& Element(SceneObject& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size);
/// An element that fills its parent, less `inset` units on every side.
SceneObject& Filled(SceneObject& parent, const std::string& name, float inset = 0);
/// A flat panel that runs from `top` to `bottom`.
PanelStyle Gradient(Color top, Color bottom, float radius);
/// The white card of a window's grid, with its thin tan edge and a soft shadow.
PanelStyle WhiteCard();
/// A text that shrinks to fit its element, white with the ink stroke unless told otherwise.
Text& Label(SceneObject& object, const std::string& text, float size, Color color = Color{1, 1, 1, 1},
            bool stroke = true);

/// A round red badge in the top-right corner of a button, hidden until its owner shows it: the text of `key`, or "!".
SceneObject& Badge(SceneObject& button, const std::string& name, const std::string& key, float width);
/// The four big buttons along the bottom of the HUD (craft, upgrades, shop, awards): the size of one, and where the
/// centre of slot 0 to 3 lies from the bottom middle of the HUD. The row keeps to the middle on a wide screen.
inline constexpr Vec2 kHudButton{114, 76};
inline constexpr Vec2 kHudRowAnchor{0.5f, 0};
Vec2 HudRowSlot(int slot);
/// A button of the HUD with an emoji over a label, tapped by the name `target`.
Button& HudButton(SceneObject& parent, const std::string& name, const std::string& target, Vec2 anchor, Vec2 position,
                  Vec2 size, const Skin& skin, const std::string& icon, const std::string& key);
/// The watch-video mark: a white play triangle in a purple disc of `size` units, built of thin bars so that it needs
/// no picture.
void PlayMark(SceneObject& parent, Vec2 anchor, Vec2 position, float size);
