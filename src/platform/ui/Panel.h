#pragma once

#include <optional>
#include <string>

#include "platform/core/Color.h"
#include "platform/text/TextLayout.h"
#include "platform/ui/Widget.h"

struct Icon;

/// The three colours of a glossy button: the top and bottom of its face, and its lip.
struct Skin {
    Color top, bottom, lip;
};

namespace Skins {
inline constexpr Color kInk = Color::Hex(0x2A2046);
inline constexpr Skin kGreen{Color::Hex(0x9BE84A), Color::Hex(0x4FBB2E), Color::Hex(0x2F8426)};
inline constexpr Skin kBlue{Color::Hex(0x62CBFF), Color::Hex(0x2E8BEA), Color::Hex(0x1F5CB5)};
inline constexpr Skin kOrange{Color::Hex(0xFFD84A), Color::Hex(0xFF9A22), Color::Hex(0xC5621A)};
inline constexpr Skin kPurple{Color::Hex(0xC48CFF), Color::Hex(0x8A54E8), Color::Hex(0x5B35AE)};
inline constexpr Skin kRed{Color::Hex(0xFF8570), Color::Hex(0xEA4350), Color::Hex(0xA62740)};
inline constexpr Skin kDisabled{Color::Hex(0xC5C2D2), Color::Hex(0x9C98B2), Color::Hex(0x6E6A88)};
inline constexpr Skin kCream{Color::Hex(0xFFFBEE), Color::Hex(0xFFE6B8), Color::Hex(0xD3A468)};
}  // namespace Skins

/// How a rounded rectangle is drawn, in units. Layers from the back: the soft shadow, the outline, the lip (the lower
/// band of a raised button), the face with its gradient, and the gloss over the top of the face.
struct PanelStyle {
    Color top = Color::Hex(0xFFFFFF);
    Color bottom = Color::Hex(0xFFFFFF);
    float radius = 14;
    float outline = 0;
    Color outlineColor = Skins::kInk;
    float lip = 0;
    Color lipColor = Skins::kInk;
    /// A raised face: a pale rim along its edge and a highlight over its upper part.
    bool gloss = false;
    Color shadowColor = Color::Hex(0x140C2C, 0);
    Vec2 shadowOffset{0, -5};
    float shadowSoftness = 6;
    /// A pointer of shrinking dots under the middle of the bottom edge, this long: a speech bubble's.
    float tail = 0;
    /// Drawn in the grey of a button that cannot be pressed when it is not interactable.
    bool greyWhenDisabled = false;

    /// A glossy button; its lip grows with its height (4 units, 6 from 50 units high).
    static PanelStyle Button(const Skin& skin, float radius = 18, bool tall = false);
    /// A white speech bubble with an ink line and a pointer.
    static PanelStyle Bubble();
    /// The dark, see-through capsule of the counters.
    static PanelStyle Pill();
    static PanelStyle Flat(Color color, float radius = 14);
    PanelStyle WithSkin(const Skin& skin) const;
};

/// A rounded rectangle.
class Panel : public Widget {
public:
    explicit Panel(PanelStyle style = {}) : _style(style) {}

    PanelStyle _style;
    /// Used while the button on the same element is selected.
    std::optional<PanelStyle> _selectedStyle;

    void Draw(UiDrawList& list, const UiRect& rect, const ViewState& view) override;
};

/// A picture: a texture of the renderer (such as an icon drawn from a model) or an emoji, fitted into its rectangle
/// with its proportions kept, with an ink outline for an emoji.
class Image : public Widget {
public:
    Image() = default;
    /// An emoji, or any short text of one glyph.
    explicit Image(std::string emoji, float outline = 1.5f) : _emoji(std::move(emoji)), _outline(outline) {}
    Image(unsigned texture, Vec2 textureSize, Rect uv = {Vec2{0}, Vec2{1}})
        : _texture(texture), _textureSize(textureSize), _uv(uv) {}
    explicit Image(const Icon& icon) : _icon(&icon) {}

    std::string _emoji;
    float _outline = 1.5f;  // units
    unsigned _texture = 0;  // an OpenGL texture name, premultiplied RGBA
    Vec2 _textureSize{1};
    /// A model's picture, drawn in place of the texture; its own texture is made at the first frame drawn.
    const Icon* _icon = nullptr;
    Rect _uv{Vec2{0}, Vec2{1}};
    Color _tint{1, 1, 1, 1};
    /// 0 in colour, 1 in grey: a locked card.
    float _grey = 0;

    void Draw(UiDrawList& list, const UiRect& rect, const ViewState& view) override;

private:
    // The emoji shaped at the size last drawn.
    std::string _shapedEmoji;
    int _shapedPixels = 0;
    std::vector<ShapedGlyph> _shaped;
};
