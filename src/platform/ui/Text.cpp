/*
 * Keeps a laid-out copy of the text and paints it glyph by glyph from the atlas. Setters only mark
 * the layout stale; the next call of Layout, usually from Draw, sets the text again. Text shown by
 * key is fetched anew when the language changes, while text set directly drops its key.
 */
#include "platform/ui/Text.h"

#include <cmath>

#include "platform/text/Fonts.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/text/Localization.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiRect.h"

Text::Text(std::string text, float size) : _text(std::move(text)) {
    _style.size = size;
    // A label lets touches through to whatever lies under it.
    _catchesTouches = false;
}

void Text::Changed() {
    _stale = true;
    // With a fitted width the text decides the element's size, so the rectangles around it need a
    // new layout as well.
    if (_fitWidth) {
        if (const UiRect* rect = Object().Find<UiRect>()) rect->MarkDirty();
    }
}

void Text::SetText(std::string text) {
    // Cleared before the comparison: even an equal text, once set directly, must stop following
    // the language.
    _key.clear();
    if (text == _text) return;
    _text = std::move(text);
    Changed();
}

void Text::SetKey(std::string key) {
    _key = std::move(key);
    _text = Localization::Get(_key);
    Changed();
}

void Text::OnEnable() {
    Localization::LanguageChanged().Add(this, &Text::OnLanguageChanged);
    // While disabled the text does not hear of language changes, so it catches up here.
    if (!_key.empty() && _text != Localization::Get(_key)) OnLanguageChanged();
}

void Text::OnDisable() { Localization::LanguageChanged().Remove(this, &Text::OnLanguageChanged); }

void Text::OnLanguageChanged() {
    if (_key.empty()) return;
    _text = Localization::Get(_key);
    Changed();
}

void Text::SetSize(float size) {
    _style.size = size;
    Changed();
}

void Text::SetShrinkToFit(float minSize) {
    _style.shrinkToFit = true;
    _style.minSize = minSize;
    Changed();
}

void Text::SetAlignment(HorizontalAlign horizontal, VerticalAlign vertical) {
    _style.horizontal = horizontal;
    _style.vertical = vertical;
    Changed();
}

void Text::SetWrap(bool wrap) {
    _style.wrap = wrap;
    Changed();
}

const TextLayout& Text::Layout(const UiRect& rect) {
    // Laid out at the canvas's scale, so that a button's squeeze does not set the text again.
    const float scale = Canvas::ScreenScale();
    const Vec2 box = rect.LocalRect().Size() * scale;
    // The box is compared in pixels, so either a new size or a new canvas scale sets the text
    // again. The starting scale of 0 and box of -1 match no real layout.
    if (_stale || scale != _laidScale || box != _laidBox) {
        TextStyle style = _style;
        style.size *= scale;
        style.minSize *= scale;
        _layout = LayOutText(_text, style, box);
        _stale = false;
        _laidScale = scale;
        _laidBox = box;
    }
    return _layout;
}

// Sets the text afresh on each call, without wrapping or shrinking, since the width wanted is the
// one before any box limits it. Measured in pixels at the canvas's scale, then divided back into
// units.
float Text::PreferredWidth() {
    TextStyle style = _style;
    const float scale = Canvas::ScreenScale();
    style.size *= scale;
    style.wrap = false;
    style.shrinkToFit = false;
    return LayOutText(_text, style, Vec2{0}).size.x / scale;
}

void Text::Draw(UiDrawList& list, const UiRect& rect, const ViewState& view) {
    const TextLayout& layout = Layout(rect);
    if (layout.glyphs.empty()) return;
    GlyphAtlas& atlas = Fonts::Atlas();
    const UiTransform& transform = rect.Transform();
    // What the element's own scale adds to the canvas's. Laid out at 2 and drawn at 1.8 in a
    // squeezed button, the glyphs are stretched by 0.9. Layout must run first, as it sets
    // _laidScale.
    const float stretch = transform.scale / _laidScale;
    const Vec2 origin = transform.ToScreen(rect.LocalRect().min);
    const auto pixels = static_cast<std::uint16_t>(layout.pixelSize);
    const float drop = layout.pixelSize > 17 ? 2.f : 1.f;
    const float size = static_cast<float>(GlyphAtlas::kSize);
    auto shade = [&](Color color) {
        return Color{color.r * view.shade, color.g * view.shade, color.b * view.shade, color.a * view.alpha};
    };
    // The drop shadow and the stroke of every glyph go under all the fills, so that no stroke covers a neighbour.
    for (int pass = _stroke ? (_shadow ? 0 : 1) : 2; pass < 3; ++pass) {
        const bool stroke = pass < 2;
        for (const ShapedGlyph& glyph : layout.glyphs) {
            if (_visible >= 0 && glyph.character >= _visible) continue;
            const GlyphImage* image = atlas.Find({glyph.face, stroke, pixels, glyph.index});
            if (!image) continue;
            Vec2 pen = glm::round(origin + glyph.pen * stretch);
            if (pass == 0) pen.y -= drop;
            const Vec2 min = pen + Vec2{image->left, image->top - image->height} * stretch;
            const Rect quad{min, min + Vec2{image->width, image->height} * stretch};
            // The screen's y runs upward and the atlas's rows downward, so the quad's lower edge
            // takes the image's last row.
            const Rect uv{{image->x / size, (image->y + image->height) / size},
                          {(image->x + image->width) / size, image->y / size}};
            Color color = stroke ? _ink : glyph.tagged ? glyph.color : _color;
            // An image with colours of its own, such as an emoji, is not tinted; it takes only the
            // text's alpha.
            if (image->coloured) color = Color{1, 1, 1, _color.a};
            list.Picture(quad, uv, 0, shade(color));
        }
    }
}
