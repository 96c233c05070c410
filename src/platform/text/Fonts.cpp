/*
 * Opens the font faces once, picks a face for each character and draws glyphs into an atlas.
 * FreeType, the faces and the stroker sit in one object made on first use. `Rasterise` loads a
 * glyph, asks the atlas for room and copies the pixels in, with colour emoji on a path of their
 * own. Both paths return true for a glyph with nothing to draw and false only when the atlas has
 * no room. A face's pixel size is shared state, so it is set before an outline is loaded.
 */
#include "platform/text/Fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <array>
#include <cctype>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "platform/core/Content.h"
#include "platform/core/Errors.h"
#include "platform/text/GlyphAtlas.h"

namespace Fonts {
namespace {

// In the order of the `Face` enum, which indexes this table and the opened faces; a face added to
// one must go in the same place in the other.
constexpr std::array<const char*, kFaceCount> kFiles{
    "Quicksand-Bold.ttf",    "NotoSans-Bold.ttf",           "NotoSansArabic-Bold.ttf", "NotoSansHebrew-Bold.ttf",
    "NotoSansThai-Bold.ttf", "NotoSansDevanagari-Bold.ttf", "NotoColorEmoji.ttf"};
constexpr float kEmbolden = 0.045f;      // of the size
constexpr float kStroke = 0.1f;          // of the size
// Takes over from `kStroke` below 17 pixels: at 10 pixels a tenth would be 1 pixel, and 1.7 is
// used.
constexpr float kThinnestStroke = 1.7f;  // pixels, so that small text keeps its ink line

struct Library {
    FT_Library library = nullptr;
    std::array<FT_Face, kFaceCount> faces{};
    std::array<int, kFaceCount> sizes{};
    FT_Stroker stroker = nullptr;
    std::unordered_map<char32_t, Face> chosen;
    float emojiStrike = 109;

    Library() {
        if (FT_Init_FreeType(&library)) throw StartError("FreeType could not start");
        for (int face = 0; face < kFaceCount; ++face) {
            const std::string path = Content::FontPath(kFiles[face]);
            if (FT_New_Face(library, path.c_str(), 0, &faces[face])) {
                throw StartError("The font " + std::string{kFiles[face]} + " could not be opened");
            }
        }
        // The emoji are bitmaps of fixed size, so a strike is selected instead of a size being
        // set, and its pixels per em become the base for scaling.
        FT_Select_Size(faces[kEmoji], 0);
        emojiStrike = static_cast<float>(faces[kEmoji]->size->metrics.y_ppem);
        FT_Stroker_New(library, &stroker);
    }
    ~Library() {
        FT_Stroker_Done(stroker);
        for (FT_Face face : faces) FT_Done_Face(face);
        FT_Done_FreeType(library);
    }
};

Library& Get() {
    static Library library;
    return library;
}

// The ranges take in plain symbols too, so `FaceFor` also asks whether the emoji face has the
// character. The skin tones 1F3FB to 1F3FF are left out because they join the emoji before them.
bool IsEmoji(char32_t c) {
    return (c >= 0x1F000 && c <= 0x1FAFF && !(c >= 0x1F3FB && c <= 0x1F3FF)) || (c >= 0x2600 && c <= 0x27BF) ||
           (c >= 0x2B00 && c <= 0x2BFF) || (c >= 0x2300 && c <= 0x23FF);
}

}  // namespace

bool JoinsPrevious(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x0591 && c <= 0x05C7) || (c >= 0x064B && c <= 0x065F) ||
           c == 0x0670 || c == 0x0E31 || (c >= 0x0E34 && c <= 0x0E3A) || (c >= 0x0E47 && c <= 0x0E4E) ||
           (c >= 0x0900 && c <= 0x0903) || (c >= 0x093A && c <= 0x094F) || (c >= 0x0951 && c <= 0x0957) ||
           (c >= 0x0962 && c <= 0x0963) || c == 0x200C || c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F) ||
           (c >= 0x1F3FB && c <= 0x1F3FF) || (c >= 0xE0020 && c <= 0xE007F);
}

namespace {

bool Has(Face face, char32_t c) { return FT_Get_Char_Index(Get().faces[face], c) != 0; }

/// Premultiplied white coverage from an 8-bit bitmap.
void CopyCoverage(const FT_Bitmap& bitmap, GlyphAtlas& atlas, const GlyphImage& image) {
    for (int row = 0; row < image.height; ++row) {
        for (int column = 0; column < image.width; ++column) {
            const std::uint8_t value = bitmap.buffer[row * bitmap.pitch + column];
            std::uint8_t* pixel = atlas.PixelAt(image.x + column, image.y + row);
            pixel[0] = pixel[1] = pixel[2] = pixel[3] = value;
        }
    }
}

/// Averages the premultiplied BGRA strike over the smaller grid, as RGBA.
void CopyScaledColour(const FT_Bitmap& bitmap, GlyphAtlas& atlas, const GlyphImage& image) {
    // Each target pixel averages the block of source pixels it covers. From 136 columns to 40 the
    // step is 3.4, so column 2 covers 6 to 9. When the image is larger than the strike a block
    // could be empty, so `max` keeps it at least one pixel wide.
    const float stepX = static_cast<float>(bitmap.width) / static_cast<float>(image.width);
    const float stepY = static_cast<float>(bitmap.rows) / static_cast<float>(image.height);
    for (int row = 0; row < image.height; ++row) {
        const int top = static_cast<int>(std::floor(row * stepY));
        const int bottom = std::max(top + 1, static_cast<int>(std::floor((row + 1) * stepY)));
        for (int column = 0; column < image.width; ++column) {
            const int left = static_cast<int>(std::floor(column * stepX));
            const int right = std::max(left + 1, static_cast<int>(std::floor((column + 1) * stepX)));
            std::array<float, 4> sum{};
            int count = 0;
            for (int y = top; y < bottom && y < static_cast<int>(bitmap.rows); ++y) {
                for (int x = left; x < right && x < static_cast<int>(bitmap.width); ++x) {
                    const std::uint8_t* source = bitmap.buffer + y * bitmap.pitch + x * 4;
                    sum[0] += source[2];
                    sum[1] += source[1];
                    sum[2] += source[0];
                    sum[3] += source[3];
                    ++count;
                }
            }
            std::uint8_t* pixel = atlas.PixelAt(image.x + column, image.y + row);
            for (int k = 0; k < 4; ++k) pixel[k] = static_cast<std::uint8_t>(sum[k] / std::max(count, 1) + 0.5f);
        }
    }
}

// An emoji has no ink stroke, so a stroke key leaves the image empty and returns true, as do a
// failed load and a bitmap that is not in colour. Measures shrink with the strike: at 32 pixels
// from a strike of 109, a width of 136 becomes 40.
bool RasteriseColour(const GlyphKey& key, GlyphAtlas& atlas, GlyphImage& image) {
    Library& fonts = Get();
    FT_Face face = fonts.faces[kEmoji];
    if (key.stroke || FT_Load_Glyph(face, key.index, FT_LOAD_COLOR)) return true;
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_BGRA || bitmap.width == 0) return true;
    const float scale = key.pixelSize / fonts.emojiStrike;
    image.width = std::max(1, static_cast<int>(std::lround(bitmap.width * scale)));
    image.height = std::max(1, static_cast<int>(std::lround(bitmap.rows * scale)));
    image.left = static_cast<int>(std::lround(face->glyph->bitmap_left * scale));
    image.top = static_cast<int>(std::lround(face->glyph->bitmap_top * scale));
    image.coloured = true;
    if (!atlas.Allocate(image.width, image.height, image.x, image.y)) return image = {}, false;
    CopyScaledColour(bitmap, atlas, image);
    return true;
}

}  // namespace

void Load() { Get(); }

// The face is shared, so the size holds only until the next call with another one. The emoji face
// keeps its strike whatever size is asked for.
void* SizedFace(Face face, int pixelSize) {
    Library& fonts = Get();
    if (face != kEmoji && fonts.sizes[face] != pixelSize) {
        FT_Set_Pixel_Sizes(fonts.faces[face], 0, static_cast<FT_UInt>(pixelSize));
        fonts.sizes[face] = pixelSize;
    }
    return fonts.faces[face];
}

// Marks and punctuation follow the character before, so they return ahead of the cache, which is
// kept for choices that depend on the character alone. A character that no face has falls to
// Quicksand and is remembered too, so the search is not repeated.
Face FaceFor(char32_t character, Face previous) {
    if (JoinsPrevious(character)) return previous;
    // Spaces and punctuation stay in the run they are in, so that a line of Arabic is shaped as one.
    if (character < 0x80 && !std::isalnum(static_cast<int>(character)) && Has(previous, character)) return previous;
    Library& fonts = Get();
    if (auto found = fonts.chosen.find(character); found != fonts.chosen.end()) return found->second;
    Face face = kQuicksand;
    // Asked before the loop, since a text face may have a plain glyph for the same symbol and
    // would win by its place.
    if (IsEmoji(character) && Has(kEmoji, character)) {
        face = kEmoji;
    } else {
        for (int candidate = 0; candidate < kFaceCount; ++candidate) {
            if (Has(static_cast<Face>(candidate), character)) {
                face = static_cast<Face>(candidate);
                break;
            }
        }
    }
    fonts.chosen.emplace(character, face);
    return face;
}

float Ascent() {
    const FT_Face face = Get().faces[kQuicksand];
    return static_cast<float>(face->ascender) / static_cast<float>(face->units_per_EM);
}

float Descent() {
    const FT_Face face = Get().faces[kQuicksand];
    return -static_cast<float>(face->descender) / static_cast<float>(face->units_per_EM);
}

float EmojiStrikeSize() { return Get().emojiStrike; }

float Tracking(Face face) { return face == kQuicksand || face == kSans ? 0.03f : 0.f; }

bool Rasterise(const GlyphKey& key, GlyphAtlas& atlas, GlyphImage& image) {
    if (key.face == kEmoji) return RasteriseColour(key, atlas, image);
    Library& fonts = Get();
    FT_Face face = static_cast<FT_Face>(SizedFace(static_cast<Face>(key.face), key.pixelSize));
    // A glyph that cannot be drawn returns true with an empty image: trying again would not help,
    // unlike with a full atlas.
    if (FT_Load_Glyph(face, key.index, FT_LOAD_NO_HINTING) || face->glyph->format != FT_GLYPH_FORMAT_OUTLINE) {
        return true;
    }
    // Outline units are 1/64 pixel: at 32 pixels this adds 92 units, about 1.4 pixels. It changes
    // only the glyph in the slot, which the next load replaces.
    FT_Outline_Embolden(&face->glyph->outline, static_cast<FT_Pos>(key.pixelSize * 64 * kEmbolden));
    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(face->glyph, &glyph)) return true;
    if (key.stroke) {
        const float radius = std::max(kThinnestStroke, key.pixelSize * kStroke);
        FT_Stroker_Set(fonts.stroker, static_cast<FT_Fixed>(radius * 64), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph_Stroke(&glyph, fonts.stroker, 1);
    }
    bool stored = true;
    if (!FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1)) {
        const auto* bitmap = reinterpret_cast<FT_BitmapGlyph>(glyph);
        image.width = static_cast<int>(bitmap->bitmap.width);
        image.height = static_cast<int>(bitmap->bitmap.rows);
        image.left = bitmap->left;
        image.top = bitmap->top;
        if (image.width > 0 && image.height > 0) {
            if (atlas.Allocate(image.width, image.height, image.x, image.y)) {
                CopyCoverage(bitmap->bitmap, atlas, image);
            } else {
                image = {};
                stored = false;
            }
        }
    }
    // The stroke and bitmap calls replace `glyph` and free the old one when they succeed, so this
    // frees the one that is left, whichever step was reached.
    FT_Done_Glyph(glyph);
    return stored;
}

GlyphAtlas& Atlas() {
    static GlyphAtlas atlas;
    return atlas;
}

}  // namespace Fonts
