/*
 * Builds the interface's small pieces as child objects of the parent given. Element and Filled
 * make a placed child, and the larger builders put panels, texts and images on such children,
 * while Gradient and WhiteCard only prepare a style for a panel. Nothing is stored between calls.
 */
#include "scenes/Elements.h"

#include <cmath>

#include "platform/input/TapTarget.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

SceneObject& Element(SceneObject& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size) {
    SceneObject& object = parent.AddChild(name);
    object.Add<UiRect>(anchor, position, size);
    return object;
}

SceneObject& Filled(SceneObject& parent, const std::string& name, float inset) {
    SceneObject& object = parent.AddChild(name);
    object.Add<UiRect>().Stretch(inset);
    return object;
}

PanelStyle Gradient(Color top, Color bottom, float radius) {
    PanelStyle style = PanelStyle::Flat(top, radius);
    // Only the lower colour differs from a flat panel; callers set outline and shadow on the
    // result, as WhiteCard does.
    style.bottom = bottom;
    return style;
}

Text& Label(SceneObject& object, const std::string& text, float size, Color color, bool stroke) {
    Text& label = object.Add<Text>(text, size);
    label._color = color;
    // Stroke and shadow go together: false turns off both.
    label._stroke = label._shadow = stroke;
    label.SetShrinkToFit(size * 0.6f);
    return label;
}

SceneObject& Badge(SceneObject& button, const std::string& name, const std::string& key, float width) {
    // The offset follows the width so that the badge overhangs the button's right edge by 10
    // units: a width of 60 puts the centre at -20, and half of 60 reaches +10.
    SceneObject& badge = Element(button, name, {1, 1}, {-width / 2 + 10, -6}, {width, 28});
    PanelStyle face = PanelStyle::Button(Skins::kRed, 14);
    face.outline = 2;
    // Touches on the badge must go through to the button it partly covers.
    badge.Add<Panel>(face)._catchesTouches = false;
    Text& text = Label(Filled(badge, "text", 3), "", 17);
    if (key.empty()) {
        text.SetText("!");
    } else {
        text.SetKey(key);
    }
    badge.SetActive(false);
    return badge;
}

Button& HudButton(SceneObject& parent, const std::string& name, const std::string& target, Vec2 anchor, Vec2 position,
                  Vec2 size, const Skin& skin, const std::string& icon, const std::string& key) {
    SceneObject& object = Element(parent, name, anchor, position, size);
    object.Add<Panel>(PanelStyle::Button(skin, 20, true));
    object.Add<TapTarget>(target);
    Button& button = object.Add<Button>();
    // The shares of the height keep icon and label apart. At 76 units the label spans about 2 to
    // 25 from the bottom and the icon about 27 to 69.
    const float iconSize = size.y * 0.56f;
    Element(object, "icon", {0.5f, 0.5f}, {0, size.y * 0.13f}, {iconSize, iconSize}).Add<Image>(icon, 1.5f);
    Label(Element(object, "label", {0.5f, 0}, {0, size.y * 0.18f}, {size.x - 8, size.y * 0.3f}), "", size.y * 0.26f)
        .SetKey(key);
    return button;
}

Vec2 HudRowSlot(int slot) {
    constexpr float kGap = 12;
    constexpr float kSlots = 4;
    constexpr float kAboveEdge = 16;
    const float step = kHudButton.x + kGap;
    // Slots lie evenly about the middle: with a step of 114 + 12 = 126 the centres are at -189,
    // -63, 63 and 189, all 54 units up. The slot isn't checked, so kSlots must match the number of
    // buttons.
    return {(static_cast<float>(slot) - (kSlots - 1) / 2) * step, kAboveEdge + kHudButton.y / 2};
}

PanelStyle WhiteCard() {
    PanelStyle style = Gradient(Color::Hex(0xFFFFFF), Color::Hex(0xFFF8EA), 18);
    style.outline = 2;
    style.outlineColor = Color::Hex(0xE2BF86);
    style.shadowColor = Color::Hex(0x140C2C, 0.18f);
    style.shadowOffset = {0, -3};
    return style;
}

void PlayMark(SceneObject& parent, Vec2 anchor, Vec2 position, float size) {
    SceneObject& disc = Element(parent, "play mark", anchor, position, {size, size});
    PanelStyle face = PanelStyle::Button(Skins::kPurple, size / 2);
    face.outline = 2;
    disc.Add<Panel>(face)._catchesTouches = false;
    const int bars = 10;
    const float height = size * 0.5f;
    const float bar = height / static_cast<float>(bars);
    for (int i = 0; i < bars; ++i) {
        // Each bar reaches as far right as the triangle is wide at its height.
        const float middle = (static_cast<float>(i) + 0.5f) * bar - height / 2;
        // Widest at mid-height, narrowing to both ends. For a size of 50 the height is 25 and a
        // bar 2.5: bar 0 has its middle at -11.25 and is 2.25 wide, bar 4 at -1.25 is 20.25 wide.
        const float width = height * 0.9f * (1 - std::abs(middle) / (height / 2));
        // Adding half the width keeps all left ends on one line, the triangle's upright side. The
        // extra 0.6 makes neighbouring bars overlap, so no purple seams show between them.
        SceneObject& line =
            Element(disc, "bar", {0.5f, 0.5f}, {-height * 0.3f + width / 2, middle}, {width, bar + 0.6f});
        line.Add<Panel>(PanelStyle::Flat(Color::Hex(0xFFFFFF), 0))._catchesTouches = false;
    }
}
