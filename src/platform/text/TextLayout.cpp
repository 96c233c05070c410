/*
 * Turns text into placed glyphs: bytes are decoded to characters, split into paragraphs and lines,
 * shaped by Raqm with FreeType faces, and set in the box. `Build` does this for one pixel size,
 * using `Wrap` to choose the lines and `Shape` to obtain their glyphs. `LayOutText` calls `Build`
 * once, or repeatedly when it searches for a size that fits. Two kinds of index run through the
 * code, bytes of the plain text and characters, and `byteToCharacter` leads from the first to the
 * second.
 */
#include "platform/text/TextLayout.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <array>
#include <cmath>
#include <memory>

#include <raqm.h>

#include "platform/text/Fonts.h"

namespace {

// One decoded character and the bytes it came from. Together the characters cover the text without
// gaps, which lets `Build` map every byte to a character.
struct Character {
    char32_t code = 0;
    int byte = 0;
    int bytes = 1;
};

std::vector<Character> Decode(std::string_view text) {
    std::vector<Character> characters;
    characters.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const auto lead = static_cast<unsigned char>(text[at]);
        // The high bits of the first byte tell the length; 0 marks a byte that cannot begin a
        // character. E2 82 AC has length 3 and yields 2, then 0x82, then 0x20AC.
        const int length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
        char32_t code = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
        bool valid = length > 0 && at + length <= text.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[at + k]);
            valid = (next >> 6) == 2;
            code = code << 6 | (next & 0x3F);
        }
        // Only one byte is given up, so decoding picks up again at the next byte that can begin a
        // character.
        if (!valid) {
            characters.push_back({0xFFFD, static_cast<int>(at), 1});
            ++at;
            continue;
        }
        characters.push_back({code, static_cast<int>(at), length});
        at += length;
    }
    return characters;
}

// In the default rounding mode a tie goes to the even number: 18.5 gives 18.
int Nearest(float value) { return static_cast<int>(std::nearbyint(value)); }

bool IsRightToLeft(char32_t c) {
    return (c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF);
}

// Digits, spaces and ASCII punctuation are strong in neither direction, so `Build` looks past them
// when it seeks the direction of a paragraph.
bool IsStrongLeftToRight(char32_t c) {
    return (c < 0x80 && std::isalpha(static_cast<int>(c))) || (c >= 0xC0 && c < 0x0590) || (c >= 0x0900 && c <= 0x0E7F);
}

bool IsThai(char32_t c) { return c >= 0x0E00 && c <= 0x0E7F; }

/// Where a new line may begin: after a space or a hyphen, and between Thai syllables, which have no spaces.
bool CanBreakBefore(const std::vector<Character>& characters, int at) {
    // Reads the character before, so `at` must be at least 1. A space never begins a line; it
    // stays at the end of the line before, where `Build` trims it.
    const char32_t before = characters[at - 1].code;
    const char32_t here = characters[at].code;
    if (here == ' ' || Fonts::JoinsPrevious(here)) return false;
    if (before == ' ' || before == '-' || before == 0x200B) return true;
    if (IsThai(before) && IsThai(here)) {
        // A leading vowel is written before its consonant and a following vowel after it, so a
        // break there would tear a syllable apart.
        const bool leadingVowel = before >= 0x0E40 && before <= 0x0E44;
        const bool followingVowel = here == 0x0E30 || here == 0x0E32 || here == 0x0E33 || here == 0x0E45;
        return !leadingVowel && !followingVowel;
    }
    return false;
}

// A glyph before it is placed, with advance and offset already in pixels.
struct Shaped {
    std::uint16_t face = 0;
    std::uint32_t index = 0;
    float advance = 0;
    Vec2 offset{0};
    int cluster = 0;  // byte in the whole text
};

struct RaqmDeleter {
    void operator()(raqm_t* layout) const { raqm_destroy(layout); }
};

/// Shapes characters [first, last) as one line, in visual order from the left.
std::vector<Shaped> Shape(std::string_view text, const std::vector<Character>& characters, int first, int last,
                          int pixelSize, bool rightToLeft) {
    std::vector<Shaped> shaped;
    if (first >= last) return shaped;
    // Raqm sees only the bytes of this line, so ranges passed to it are relative to `begin`, and
    // clusters coming back have `begin` added.
    const int begin = characters[first].byte;
    const int end = characters[last - 1].byte + characters[last - 1].bytes;
    std::unique_ptr<raqm_t, RaqmDeleter> layout{raqm_create()};
    raqm_set_text_utf8(layout.get(), text.data() + begin, static_cast<std::size_t>(end - begin));
    raqm_set_par_direction(layout.get(), rightToLeft ? RAQM_DIRECTION_RTL : RAQM_DIRECTION_LTR);
    raqm_set_freetype_load_flags(layout.get(), FT_LOAD_NO_HINTING);
    // The runs of one face each; only the faces used are set to the size, which is the costly part.
    struct Run {
        Fonts::Face face;
        int from, to;  // characters
    };
    std::vector<Run> runs;
    for (int at = first; at < last; ++at) {
        // The face of the previous character is handed on as the current one, and neighbours with
        // the same face merge into one run.
        const Fonts::Face face =
            Fonts::FaceFor(characters[at].code, runs.empty() ? Fonts::kQuicksand : runs.back().face);
        if (runs.empty() || face != runs.back().face) {
            runs.push_back({face, at, at + 1});
        } else {
            runs.back().to = at + 1;
        }
    }
    // Indexed by face number. It keeps a face used by several runs from being sized twice, and
    // later turns the FreeType face of a glyph back into its number.
    std::array<FT_Face, Fonts::kFaceCount> faces{};
    for (const Run& run : runs) {
        if (!faces[run.face]) faces[run.face] = static_cast<FT_Face>(Fonts::SizedFace(run.face, pixelSize));
        const int from = characters[run.from].byte - begin;
        const int to = characters[run.to - 1].byte + characters[run.to - 1].bytes - begin;
        raqm_set_freetype_face_range(layout.get(), faces[run.face], static_cast<std::size_t>(from),
                                     static_cast<std::size_t>(to - from));
    }
    if (!raqm_layout(layout.get())) return shaped;
    std::size_t count = 0;
    const raqm_glyph_t* glyphs = raqm_get_glyphs(layout.get(), &count);
    shaped.reserve(count);
    // Emoji are measured at their fixed strike size, so their metrics must be scaled to the wanted
    // size. At half the strike size an advance of 6400 units, which is 100 pixels, becomes 50.
    const float emojiScale = static_cast<float>(pixelSize) / Fonts::EmojiStrikeSize();
    for (std::size_t k = 0; k < count; ++k) {
        const raqm_glyph_t& glyph = glyphs[k];
        std::uint16_t face = 0;
        while (face < Fonts::kFaceCount - 1 && faces[face] != glyph.ftface) ++face;
        // FreeType metrics come in 64ths of a pixel.
        const float scale = face == Fonts::kEmoji ? emojiScale / 64.f : 1 / 64.f;
        float advance = static_cast<float>(glyph.x_advance) * scale;
        // Tracking is left off glyphs without advance, such as marks set over a letter, which
        // would otherwise push the next glyph away.
        if (advance != 0) advance += Fonts::Tracking(static_cast<Fonts::Face>(face)) * static_cast<float>(pixelSize);
        shaped.push_back({face, glyph.index, advance,
                          Vec2{static_cast<float>(glyph.x_offset), static_cast<float>(glyph.y_offset)} * scale,
                          static_cast<int>(glyph.cluster) + begin});
    }
    return shaped;
}

// A half-open range of characters, counted over the whole text.
struct Line {
    int first = 0, last = 0;
    bool rightToLeft = false;
};

/// Splits a paragraph [first, last) into lines no wider than `width`, by words where it can and by characters where a
/// word alone is too wide.
/// A paragraph shaped whole to measure it, kept for a line that turns out to be the whole paragraph.
struct Measured {
    int first = 0, last = 0;
    std::vector<Shaped> glyphs;
};

// Shapes the paragraph once, credits each glyph's advance to a character, then fills lines
// greedily in reading order. Only widths are needed here, so the visual order of the glyphs does
// not matter.
void Wrap(std::string_view text, const std::vector<Character>& characters, int first, int last, bool rightToLeft,
          int pixelSize, float width, const std::vector<int>& byteToCharacter, std::vector<Line>& lines,
          std::vector<Measured>& measured) {
    std::vector<float> advances(characters.size(), 0.f);
    Measured& whole =
        measured.emplace_back(Measured{first, last, Shape(text, characters, first, last, pixelSize, rightToLeft)});
    // A glyph that stands for several characters gives its whole advance to the first of its
    // cluster; the others count as 0.
    for (const Shaped& glyph : whole.glyphs) advances[byteToCharacter[glyph.cluster]] += glyph.advance;
    int start = first;
    // The last places a line may end: after a space or hyphen, and between Thai syllables, which are used only
    // where a line has no other.
    int lastBreak = -1;
    int lastSyllable = -1;
    float used = 0;
    for (int at = first; at < last; ++at) {
        if (at > start && CanBreakBefore(characters, at)) {
            (IsThai(characters[at - 1].code) && IsThai(characters[at].code) ? lastSyllable : lastBreak) = at;
        }
        const float wider = used + advances[at];
        const bool visible = characters[at].code != ' ';
        // Spaces may hang over the edge, since they are trimmed later. The half pixel of slack is
        // the same as in the `fits` test of `Build`, and `at > start` gives every line at least
        // one character.
        if (wider > width + 0.5f && at > start && visible) {
            // With a width of 100, letters of 15 and a space of 5, "aaaa bbbb" reaches 110 at the
            // third b. The break after the space is known, so the cut is at 5; with no break at
            // all the word is cut at `at`.
            int cut = lastBreak > start ? lastBreak : lastSyllable > start ? lastSyllable : at;
            while (cut > start + 1 && Fonts::JoinsPrevious(characters[cut].code)) --cut;
            lines.push_back({start, cut, rightToLeft});
            start = cut;
            while (start < last && characters[start].code == ' ') ++start;
            // The old breaks lie at or before the cut or belong to the finished line's search, so
            // the new line starts without one.
            lastBreak = lastSyllable = -1;
            used = 0;
            // The characters from the new start up to `at` have already been passed and must be
            // counted again: three letters, 45, in the example above.
            for (int k = start; k <= at; ++k) used += advances[k];
        } else {
            used = wider;
        }
    }
    // Pushed for an empty paragraph too, so a blank line keeps its height.
    lines.push_back({start, last, rightToLeft});
}

TextLayout Build(const RichText& text, const std::vector<Character>& characters, const TextStyle& style, int pixelSize,
                 Vec2 box) {
    TextLayout result;
    result.pixelSize = pixelSize;
    result.characterCount = static_cast<int>(characters.size());
    // Every byte of a character maps to it, so a cluster offset can be looked up directly.
    std::vector<int> byteToCharacter(text.plain.size() + 1, 0);
    for (int k = 0; k < static_cast<int>(characters.size()); ++k) {
        for (int b = 0; b < characters[k].bytes; ++b) byteToCharacter[characters[k].byte + b] = k;
    }

    std::vector<Line> lines;
    std::vector<Measured> measured;
    int paragraph = 0;
    const int count = static_cast<int>(characters.size());
    // Runs one step past the last character to close the final paragraph. Empty text thus has one
    // line, and a line feed at the end adds an empty one.
    for (int at = 0; at <= count; ++at) {
        if (at < count && characters[at].code != '\n') continue;
        bool rightToLeft = false;
        // The first strong character decides the direction; a paragraph with none runs from the
        // left.
        for (int k = paragraph; k < at; ++k) {
            if (IsRightToLeft(characters[k].code)) {
                rightToLeft = true;
                break;
            }
            if (IsStrongLeftToRight(characters[k].code)) break;
        }
        if (style.wrap && box.x > 0) {
            Wrap(text.plain, characters, paragraph, at, rightToLeft, pixelSize, box.x, byteToCharacter, lines,
                 measured);
        } else {
            lines.push_back({paragraph, at, rightToLeft});
        }
        paragraph = at + 1;
    }

    const float size = static_cast<float>(pixelSize);
    const float ascent = Fonts::Ascent() * size;
    const float lineHeight = (Fonts::Ascent() + Fonts::Descent()) * size * style.lineSpacing;
    const float height = lineHeight * static_cast<float>(lines.size());
    // y grows upward from the lower edge of the box. For a box 100 high and text 40 high, the top
    // is at 100, 40 or 70 for top, bottom and middle.
    const float top = style.vertical == VerticalAlign::Top      ? box.y
                      : style.vertical == VerticalAlign::Bottom ? height
                                                                : (box.y + height) / 2;
    float widest = 0;
    for (std::size_t row = 0; row < lines.size(); ++row) {
        Line line = lines[row];
        while (line.last > line.first && characters[line.last - 1].code == ' ') --line.last;
        // Glyphs from measuring are reused only if the trimmed line is the whole paragraph. Any
        // other line is shaped anew, because its ends may shape differently than in the middle of
        // a text.
        const auto same = std::find_if(measured.begin(), measured.end(), [&](const Measured& paragraph) {
            return paragraph.first == line.first && paragraph.last == line.last;
        });
        const std::vector<Shaped> shaped =
            same != measured.end() ? std::move(same->glyphs)
                                   : Shape(text.plain, characters, line.first, line.last, pixelSize, line.rightToLeft);
        float width = 0;
        for (const Shaped& glyph : shaped) width += glyph.advance;
        widest = std::max(widest, width);
        float x = style.horizontal == HorizontalAlign::Left    ? 0
                  : style.horizontal == HorizontalAlign::Right ? box.x - width
                                                               : (box.x - width) / 2;
        // Extra line spacing is split evenly above and below. With a top of 70, an ascent of 16, a
        // natural height of 20 and a spacing of 1.5, the baselines are at 70 - 16 - 5 = 49 and
        // then 19.
        const float baseline = top - ascent - lineHeight * static_cast<float>(row) -
                               (lineHeight - (Fonts::Ascent() + Fonts::Descent()) * size) / 2;
        for (const Shaped& glyph : shaped) {
            ShapedGlyph placed{glyph.face, glyph.index, Vec2{x, baseline} + glyph.offset,
                               byteToCharacter[glyph.cluster]};
            // Colours are applied after shaping, by the cluster's byte, so a tag does not split a
            // run. A glyph covering several characters takes a single colour.
            for (const ColorSpan& span : text.colors) {
                if (glyph.cluster >= span.begin && glyph.cluster < span.end) {
                    placed.tagged = true;
                    placed.color = span.color;
                }
            }
            result.glyphs.push_back(placed);
            x += glyph.advance;
        }
    }
    result.lineCount = static_cast<int>(lines.size());
    result.size = {widest, height};
    // A box side of zero or less sets no limit in that direction.
    result.fits = (box.x <= 0 || widest <= box.x + 0.5f) && (box.y <= 0 || height <= box.y + 0.5f);
    return result;
}

}  // namespace

// Has one entry per character as `Build` counts them, so on the same plain text
// `ShapedGlyph::character` is an index into it.
std::vector<char32_t> DecodeUtf8(std::string_view text) {
    std::vector<char32_t> codes;
    for (const Character& character : Decode(text)) codes.push_back(character.code);
    return codes;
}

TextLayout LayOutText(const RichText& text, const TextStyle& style, Vec2 box) {
    const std::vector<Character> characters = Decode(text.plain);
    const int largest = std::max(1, Nearest(style.size));
    if (!style.shrinkToFit) return Build(text, characters, style, largest, box);
    TextLayout best = Build(text, characters, style, largest, box);
    if (best.fits) return best;
    // A `minSize` above `size` is pulled down to `largest`, and a size below 1 is never tried.
    int low = std::clamp(Nearest(style.minSize), 1, largest);
    int high = largest - 1;
    TextLayout smallest = Build(text, characters, style, low, box);
    // When even the smallest size is too big, that layout is returned with `fits` false.
    if (!smallest.fits) return smallest;
    best = std::move(smallest);
    // The largest size that fits lies in [low, high].
    while (low < high) {
        // `low` has been seen to fit. Rounding up makes every step shrink the range, even when
        // `high` is `low + 1`. From [10, 17], if 15 is the largest that fits, the tries are 14, 16
        // and 15.
        const int middle = (low + high + 1) / 2;
        TextLayout tried = Build(text, characters, style, middle, box);
        if (tried.fits) {
            low = middle;
            best = std::move(tried);
        } else {
            high = middle - 1;
        }
    }
    return best;
}

TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 box) {
    return LayOutText(ParseRichText(text), style, box);
}
