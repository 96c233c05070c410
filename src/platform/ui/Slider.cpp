/*
 * Turns a finger's place along the bar, or a value set from code, into a share from 0 to 1 and
 * paints the bar to match. Presses and drags both end in SetValue, which clamps and compares
 * before it raises the event, so listeners hear only of real changes.
 */
#include "platform/ui/Slider.h"

#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiRect.h"

void Slider::SetValue(float value) {
    value = Clamp01(value);
    if (value == _value) return;
    _value = value;
    _onValueChanged.Raise(value);
}

void Slider::Follow(Vec2 point) {
    const UiRect* rect = Object().Find<UiRect>();
    if (!rect) return;
    const Rect box = rect->ScreenRect();
    // The floor keeps a bar of no width from dividing by zero. A bar from 100 to 300 touched at
    // 150 gives 0.25.
    SetValue((point.x - box.min.x) / std::max(box.Size().x, 1e-3f));
}

void Slider::Draw(UiDrawList& list, const UiRect& rect, const ViewState& view) {
    const float s = rect.Transform().scale;
    const Rect box = rect.ScreenRect();
    const float height = box.Size().y;
    auto shade = [&](Color color) {
        return Color{color.r * view.shade, color.g * view.shade, color.b * view.shade, color.a * view.alpha};
    };
    const Color ink = shade(Skins::kInk);
    list.RoundedRect({box.min - Vec2{2 * s}, box.max + Vec2{2 * s}}, height, ink, ink);
    list.RoundedRect(box, height, shade(Color::Hex(0x3C3262)), shade(Color::Hex(0x52467E)));
    if (_value <= 0) return;
    // At least as wide as high, so that a small value keeps its round ends: 2% of a 200 by 20 bar
    // is 4, drawn as 20.
    const float width = std::max(height, box.Size().x * _value);
    const Rect fill{box.min, {box.min.x + width, box.max.y}};
    list.RoundedRect(fill, height, shade(_skin.top), shade(_skin.bottom));
    // The gloss is inset by 4 units at each side, so a fill of 8 units or less would turn it
    // inside out.
    if (height > 9 * s && width > 8 * s) {
        const Rect gloss{{fill.min.x + 4 * s, fill.max.y - 2 * s - height * 0.3f},
                         {fill.max.x - 4 * s, fill.max.y - 2 * s}};
        const Color white = shade(Color{1, 1, 1, 0.38f});
        list.RoundedRect(gloss, height, white, white);
    }
}
