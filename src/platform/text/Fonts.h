#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class GlyphAtlas;
struct GlyphImage;
struct GlyphKey;

/// The faces of the interface and the choice between them. Quicksand has only Latin letters, so every character goes to
/// the first face that has it: Quicksand, then Noto Sans, the Arabic, Hebrew, Thai and Devanagari faces, and the
/// colour emoji last.
namespace Fonts {

enum Face : std::uint16_t { kQuicksand, kSans, kArabic, kHebrew, kThai, kDevanagari, kEmoji, kFaceCount };

/// Opens the faces from the fonts folder on first use; a missing one is a `StartError`.
void Load();
/// The opened FreeType face (an `FT_Face`), at `pixelSize` for an outline face.
void* SizedFace(Face face, int pixelSize);
/// The face for a character, given the face of the character before it (which marks and joiners keep).
Face FaceFor(char32_t character, Face previous);
/// Whether a character (a mark, a joiner, a selector) belongs with the one before it.
bool JoinsPrevious(char32_t character);
/// The height above and below the baseline of a line of Quicksand, as shares of the size.
float Ascent();
float Descent();
/// How many pixels of the strike an emoji has per em, by which its advances are divided.
float EmojiStrikeSize();
/// Extra advance after each glyph, as a share of the size: Latin faces are spaced out, joined scripts are not.
float Tracking(Face face);

/// Rasterises a glyph into the atlas: emboldened, or its ink stroke; an emoji scaled down from its strike.
bool Rasterise(const GlyphKey& key, GlyphAtlas& atlas, GlyphImage& image);
/// The atlas the interface draws from.
GlyphAtlas& Atlas();

}  // namespace Fonts
