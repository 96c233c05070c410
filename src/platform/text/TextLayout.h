#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Math.h"
#include "platform/text/RichText.h"

enum class HorizontalAlign { Left, Centre, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// How a text is set in its box. Sizes are in pixels.
struct TextStyle {
    float size = 18;
    /// With shrinking, the text takes the largest size from `minSize` to `size` at which it fits its box.
    bool shrinkToFit = false;
    float minSize = 10;
    bool wrap = true;
    HorizontalAlign horizontal = HorizontalAlign::Centre;
    VerticalAlign vertical = VerticalAlign::Middle;
    /// Times the natural distance between baselines.
    float lineSpacing = 1;
};

/// One glyph of a laid-out text.
struct ShapedGlyph {
    std::uint16_t face = 0;
    std::uint32_t index = 0;
    /// The pen on the baseline, in pixels from the lower left corner of the box.
    Vec2 pen{0};
    /// The number of its first character in reading order, counted over the whole text, for the typewriter.
    int character = 0;
    /// From a colour tag; otherwise the text's own colour.
    bool tagged = false;
    Color color;
};

struct TextLayout {
    std::vector<ShapedGlyph> glyphs;
    int pixelSize = 0;
    int lineCount = 0;
    /// The widest line and the height of all lines, in pixels.
    Vec2 size{0};
    bool fits = true;
    /// Characters in the plain text, in reading order.
    int characterCount = 0;
};

/// Shapes, wraps and places a text in a box of `box` pixels. Paragraphs are split at line feeds; each line runs in
/// its own direction, so Arabic and Hebrew read from the right.
TextLayout LayOutText(const RichText& text, const TextStyle& style, Vec2 box);
TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 box);

/// The characters of UTF-8 text; a broken sequence reads as U+FFFD.
std::vector<char32_t> DecodeUtf8(std::string_view text);
