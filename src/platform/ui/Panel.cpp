/*
 * Draws panels and pictures by adding shapes to a `UiDrawList` from back to front, so the order of
 * the calls decides what covers what. The style builders fill in a `PanelStyle` in units;
 * `Panel::Draw` picks the style for the current state and multiplies its lengths by the element's
 * scale to get pixels. `Image::Draw` takes a texture first and falls back to the emoji, whose
 * shaped glyphs it keeps between frames. Both pass their colours through `Shaded`, which applies
 * the shade and opacity in `ViewState`.
 */
#include "platform/ui/Panel.h"

#include "platform/render/Icons.h"
#include "platform/text/Fonts.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/text/TextLayout.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiRect.h"

namespace {

constexpr float kEdge = 0.7f;  // pixels of smoothing at an edge
constexpr Color kWhite{1, 1, 1, 1};

Color Shaded(Color color, const ViewState& view) {
    return {color.r * view.shade, color.g * view.shade, color.b * view.shade, color.a * view.alpha};
}

// The y axis points up here, so `bottom` raises `min.y` and `top` lowers `max.y`.
Rect Inset(const Rect& rect, float left, float right, float top, float bottom) {
    return {rect.min + Vec2{left, bottom}, rect.max - Vec2{right, top}};
}

}  // namespace

PanelStyle PanelStyle::Button(const Skin& skin, float radius, bool tall) {
    PanelStyle style;
    style.radius = radius;
    style.outline = 2.5f;
    style.lip = tall ? 6 : 4;
    style.gloss = true;
    style.shadowColor = Color::Hex(0x140C2C, 0.35f);
    style.greyWhenDisabled = true;
    return style.WithSkin(skin);
}

PanelStyle PanelStyle::Bubble() {
    PanelStyle style = Flat(Color{1, 1, 1, 1}, 14);
    style.outline = 2;
    style.tail = 12;
    style.shadowColor = Skins::kInk.WithAlpha(0.3f);
    style.shadowOffset = {0, -5};
    style.shadowSoftness = 4;
    return style;
}

PanelStyle PanelStyle::Pill() {
    // The huge radius is cut to half the shorter side in `Panel::Draw`, which gives round ends at
    // any size.
    PanelStyle style = Flat(Color::Hex(0x211840, 0.74f), 1000);
    return style;
}

PanelStyle PanelStyle::Flat(Color color, float radius) {
    PanelStyle style;
    style.top = style.bottom = color;
    style.radius = radius;
    return style;
}

// Works on a copy, so `Panel::Draw` can grey a style for one frame without touching the stored
// one. Outline, shadow and radius stay as they were.
PanelStyle PanelStyle::WithSkin(const Skin& skin) const {
    PanelStyle style = *this;
    style.top = skin.top;
    style.bottom = skin.bottom;
    style.lipColor = skin.lip;
    return style;
}

void Panel::Draw(UiDrawList& list, const UiRect& rect, const ViewState& view) {
    PanelStyle style = view.selected && _selectedStyle ? *_selectedStyle : _style;
    // Comes after the choice of the selected style, so that one is greyed too if it asks for it.
    if (style.greyWhenDisabled && !view.interactable) style = style.WithSkin(Skins::kDisabled);
    const float s = rect.Transform().scale;
    const Rect box = rect.ScreenRect();
    // A box of 300 by 40 pixels with a radius of 1000 gets 20; a larger radius would not fit the
    // box.
    const float radius = std::min(style.radius * s, std::min(box.Size().x, box.Size().y) / 2);
    if (style.shadowColor.a > 0) {
        const Vec2 shift = style.shadowOffset * s;
        list.RoundedRect({box.min + shift, box.max + shift}, radius, Shaded(style.shadowColor, view),
                         Shaded(style.shadowColor, view), std::max(kEdge, style.shadowSoftness * s));
    }
    // The pointer: dots from under the edge downward, each smaller than the last.
    auto tail = [&](float grow, Color color) {
        // With a tail of 12, the first dot sits 2 units above the bottom edge and the last 12
        // units below it, while the radius falls from 7 units to 1.8. `grow` is already in pixels.
        constexpr int kDots = 9;
        for (int k = 0; k < kDots; ++k) {
            const float share = static_cast<float>(k) / (kDots - 1);
            const float dot = Lerp(7.f, 1.8f, share) * s + grow;
            const Vec2 centre{box.Centre().x, box.min.y + (2 - share * (style.tail + 2)) * s};
            list.RoundedRect({centre - Vec2{dot}, centre + Vec2{dot}}, dot, color, color, kEdge);
        }
    };
    if (style.outline > 0) {
        const float grow = style.outline * s;
        const Color ink = Shaded(style.outlineColor, view);
        // The radius grows with the box, so the line keeps the same width round the corners.
        list.RoundedRect({box.min - Vec2{grow}, box.max + Vec2{grow}}, radius + grow, ink, ink, kEdge);
        if (style.tail > 0) tail(grow, ink);
    }
    // Drawn after the inked tail, whose dots are larger by `grow`, so a rim of ink stays visible.
    // The bottom colour matches the lower end of the face's gradient.
    if (style.tail > 0) tail(0, Shaded(style.bottom, view));
    Rect face = box;
    if (style.lip > 0) {
        const Color lip = Shaded(style.lipColor, view);
        list.RoundedRect(box, radius, lip, lip, kEdge);
        // The lip fills the whole box and the face then leaves its lowest band uncovered: a lip of
        // 4 units at scale 2 shows 8 pixels.
        face.min.y += style.lip * s;
    }
    const Color top = Shaded(style.top, view);
    const Color bottom = Shaded(style.bottom, view);
    if (!style.gloss) {
        list.RoundedRect(face, radius, top, bottom, kEdge);
        return;
    }
    // A pale rim round the face, the face itself, and a highlight over its upper part.
    list.RoundedRect(face, radius, Shaded(Lerp(style.top, kWhite, 0.55f).WithAlpha(style.top.a), view), bottom, kEdge);
    // The uneven inset leaves the pale rim widest at the top and thinnest at the bottom.
    list.RoundedRect(Inset(face, 1.5f * s, 1.5f * s, 2.5f * s, 0.5f * s), std::max(0.f, radius - s), top, bottom,
                     kEdge);
    // Skips the highlight when the ends are round across the full width: a box 80 pixels square
    // with radius 40 fails at scale 1, as 40 is not below 39.
    if (radius < box.Size().x / 2 - s) {
        const float height = face.Size().y * 0.42f;
        const Rect gloss{{face.min.x + 5 * s, face.max.y - 4 * s - height}, {face.max.x - 5 * s, face.max.y - 4 * s}};
        list.RoundedRect(gloss, std::max(0.f, radius - 4 * s), Shaded(kWhite.WithAlpha(0.26f), view),
                         Shaded(kWhite.WithAlpha(0.06f), view), kEdge);
    }
}

void Image::Draw(UiDrawList& list, const UiRect& rect, const ViewState& view) {
    const Rect box = rect.ScreenRect();
    const Color tint = Shaded(_tint, view);
    const unsigned texture = _icon ? _icon->texture : _texture;
    if (texture) {
        const Vec2 textureSize = _icon ? Vec2{static_cast<float>(_icon->size)} : _textureSize;
        const Vec2 source = textureSize * _uv.Size();
        // The smaller ratio wins, so a 200 by 100 source in a 100 by 100 box is drawn 100 by 50,
        // centred. The floor of 1e-3 prevents a division by zero.
        const float fit = std::min(box.Size().x / std::max(source.x, 1e-3f), box.Size().y / std::max(source.y, 1e-3f));
        const Vec2 half = source * fit * 0.5f;
        list.Picture({box.Centre() - half, box.Centre() + half}, _uv, texture, tint, _grey);
        return;
    }
    if (_emoji.empty()) return;
    // The strike is 136 x 128 pixels at its size, so a size of 109/128 of the height fills the box.
    const int pixels = std::max(1, static_cast<int>(box.Size().y * 109 / 128 / 1.1f));
    // Shapes again only when the size or the text changes. `pixels` is at least 1 and
    // `_shapedPixels` starts at 0, so the first draw shapes.
    if (_shapedPixels != pixels || _shapedEmoji != _emoji) {
        TextStyle style;
        style.size = static_cast<float>(pixels);
        style.wrap = false;
        _shaped = LayOutText(_emoji, style, Vec2{0}).glyphs;
        _shapedPixels = pixels;
        _shapedEmoji = _emoji;
    }
    GlyphAtlas& atlas = Fonts::Atlas();
    // Starts inside out, so the first glyph found sets both corners.
    Rect bounds{Vec2{1e9f}, Vec2{-1e9f}};
    struct Placed {
        const GlyphImage* image;
        Vec2 min;
    };
    std::vector<Placed> placed;
    for (const ShapedGlyph& glyph : _shaped) {
        const GlyphImage* image = atlas.Find({glyph.face, false, static_cast<std::uint16_t>(pixels), glyph.index});
        if (!image) continue;
        const Vec2 min = glyph.pen + Vec2{image->left, image->top - image->height};
        placed.push_back({image, min});
        bounds.min = glm::min(bounds.min, min);
        bounds.max = glm::max(bounds.max, min + Vec2{image->width, image->height});
    }
    if (placed.empty()) return;
    // Centres the glyphs by their actual bounds; rounding keeps the shift to whole pixels.
    const Vec2 shift = glm::round(box.Centre() - bounds.Centre());
    const float outline = _outline * rect.Transform().scale;
    const float size = static_cast<float>(GlyphAtlas::kSize);
    // Pass 0 lays the ink under all glyphs before pass 1 draws them, so no outline covers a
    // neighbour. Without an outline, only pass 1 runs.
    for (int pass = outline > 0 ? 0 : 1; pass < 2; ++pass) {
        for (const Placed& glyph : placed) {
            const GlyphImage& image = *glyph.image;
            // The vertical coordinates are swapped because rows in the atlas run downward while
            // the quad's y runs upward.
            const Rect uv{{image.x / size, (image.y + image.height) / size},
                          {(image.x + image.width) / size, image.y / size}};
            const Rect quad{glyph.min + shift, glyph.min + shift + Vec2{image.width, image.height}};
            if (pass == 1) {
                list.Picture(quad, uv, 0, tint, _grey);
                continue;
            }
            // Takes the tint's opacity, which already includes the view's, so the outline fades
            // with the picture.
            const Color ink = Shaded(Skins::kInk, view).WithAlpha(tint.a);
            // Eight copies, 45 degrees apart, together form the outline.
            for (int k = 0; k < 8; ++k) {
                const float angle = static_cast<float>(k) * kPi / 4;
                const Vec2 offset = Vec2{std::cos(angle), std::sin(angle)} * outline;
                list.Picture({quad.min + offset, quad.max + offset}, uv, 0, ink, 0, true);
            }
        }
    }
}
