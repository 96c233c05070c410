/*
 * Follows a text from its markup to its pixels: ParseRichText takes out colour tags, LayOutText
 * picks faces, breaks lines and places glyphs, and GlyphAtlas turns those glyphs into images. The
 * layout tests use real fonts, so they check order, limits and line counts more than exact
 * positions. Positions have y growing upward, so a higher line has the larger pen.y. Characters
 * are counted in the plain text, after the tags are gone.
 */
#include <gtest/gtest.h>

#include "platform/text/Fonts.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/text/RichText.h"
#include "platform/text/TextLayout.h"

namespace {

// Turns off wrapping, so callers can pass an empty box and still get one line. Aligning to the
// left spares them from thinking about the box's width.
TextStyle OneLine(float size = 20) {
    TextStyle style;
    style.size = size;
    style.wrap = false;
    style.horizontal = HorizontalAlign::Left;
    return style;
}

// Spans are half open and count characters of the plain text: in "a red b" the word red is {2, 5}.
// A nested tag splits its parent, so "rgr" has three spans, and a tag left open runs to the end,
// here 15 characters. Other tags, and colours given by name, stay in the text.
TEST(RichText, TakesOutColourTagsAndKeepsWhatItDoesNotKnow) {
    const struct {
        const char* text;
        const char* plain;
        std::vector<std::pair<int, int>> spans;
    } cases[] = {
        {"plain", "plain", {}},
        {"a <color=#ff0000>red</color> b", "a red b", {{2, 5}}},
        {"<color=#ff0000>r<color=#00ff00>g</color>r</color>", "rgr", {{0, 1}, {1, 2}, {2, 3}}},
        {"<color=#ff0000>open to the end", "open to the end", {{0, 15}}},
        {"<b>bold</b> <color=red>x</color>", "<b>bold</b> <color=red>x</color>", {}},
        {"a < b > c", "a < b > c", {}},
    };
    for (const auto& test : cases) {
        const RichText rich = ParseRichText(test.text);
        EXPECT_EQ(rich.plain, test.plain) << test.text;
        std::vector<std::pair<int, int>> spans;
        for (const ColorSpan& span : rich.colors) spans.emplace_back(span.begin, span.end);
        // The parser may give its spans in any order, so they are sorted before they are compared.
        std::sort(spans.begin(), spans.end());
        EXPECT_EQ(spans, test.spans) << test.text;
    }
    const RichText nested = ParseRichText("<color=#ff0000>r<color=#00ff00>g</color>r</color>");
    for (const ColorSpan& span : nested.colors) {
        // Only the middle letter, which begins at 1, is green. The letter after the inner tag
        // closes must be red again.
        EXPECT_EQ(span.color, span.begin == 1 ? Color::Hex(0x00FF00) : Color::Hex(0xFF0000));
    }
}

TEST(TextLayout, ColourTagsColourTheirGlyphsOnly) {
    const TextLayout layout = LayOutText("ab<color=#3366ff>cd</color>e", OneLine(), Vec2{0});
    ASSERT_EQ(layout.glyphs.size(), 5u);
    for (const ShapedGlyph& glyph : layout.glyphs) {
        // Without its tags the text is "abcde", where c and d are characters 2 and 3.
        const bool tagged = glyph.character == 2 || glyph.character == 3;
        EXPECT_EQ(glyph.tagged, tagged) << glyph.character;
        if (tagged) {
            EXPECT_EQ(glyph.color, Color::Hex(0x3366FF));
        }
    }
}

// Right-to-left scripts are laid out from the right: the first character read is the rightmost glyph.
TEST(TextLayout, ArabicAndHebrewRunFromTheRight) {
    const struct {
        const char* text;
        Fonts::Face face;
    } cases[] = {{"مرحبا بالعالم", Fonts::kArabic}, {"שלום עולם", Fonts::kHebrew}};
    for (const auto& test : cases) {
        const TextLayout layout = LayOutText(test.text, OneLine(), Vec2{0});
        // With no glyphs, or just one, the loop below would compare nothing and pass.
        ASSERT_GT(layout.glyphs.size(), 3u) << test.text;
        for (std::size_t k = 1; k < layout.glyphs.size(); ++k) {
            // Glyphs are listed from left to right while their characters count down. Equal values
            // are allowed, since a mark may sit at its letter's place and several glyphs may come
            // from one character.
            EXPECT_GE(layout.glyphs[k].pen.x, layout.glyphs[k - 1].pen.x) << test.text;
            EXPECT_LE(layout.glyphs[k].character, layout.glyphs[k - 1].character) << test.text;
        }
        for (const ShapedGlyph& glyph : layout.glyphs) {
            // Index 0 is a font's glyph for a character it does not have, usually drawn as an
            // empty box.
            EXPECT_NE(glyph.index, 0u) << test.text;
            EXPECT_EQ(glyph.face, test.face) << test.text;
        }
    }
}

// Quicksand has only Latin letters, so each script falls to a face that has it; none is left as the empty box.
TEST(TextLayout, EveryScriptFindsItsGlyphs) {
    const struct {
        const char* text;
        std::vector<Fonts::Face> faces;
    } cases[] = {
        {"Level 4", {Fonts::kQuicksand}},  {"ยินดีต้อนรับ", {Fonts::kThai}},
        {"स्वागत है", {Fonts::kDevanagari}}, {"Привет", {Fonts::kSans}},
        {"💎🔑", {Fonts::kEmoji}},           {"Lv مرحبا 💎", {Fonts::kQuicksand, Fonts::kArabic, Fonts::kEmoji}},
    };
    for (const auto& test : cases) {
        const TextLayout layout = LayOutText(test.text, OneLine(), Vec2{0});
        ASSERT_FALSE(layout.glyphs.empty()) << test.text;
        std::vector<Fonts::Face> faces;
        for (const ShapedGlyph& glyph : layout.glyphs) {
            EXPECT_NE(glyph.index, 0u) << test.text;
            const auto face = static_cast<Fonts::Face>(glyph.face);
            // Notes each face once. Spaces count as well, so the one in "Level 4" must not bring
            // in a second face.
            if (std::find(faces.begin(), faces.end(), face) == faces.end()) faces.push_back(face);
        }
        // Both lists are sorted because only the set of faces matters, not which one the text
        // meets first.
        std::sort(faces.begin(), faces.end());
        std::vector<Fonts::Face> expected = test.faces;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(faces, expected) << test.text;
    }
}

// A line count of 0 in the table means "more than one", for Thai text whose exact breaks are not
// fixed here. "Territorylevelsix" has no space to break at, so it must be cut inside the word to
// fit a width of 60.
TEST(TextLayout, WrapsByWordsAndBreaksAWordTooLongForTheBox) {
    TextStyle style = OneLine();
    style.wrap = true;
    const struct {
        const char* text;
        float width;
        int lines;
    } cases[] = {
        {"one two three", 1000, 1}, {"one two three", 60, 3},        {"Territorylevelsix", 60, 3},
        {"first\nsecond", 1000, 2}, {"ยินดีต้อนรับสู่หมู่บ้านของเรา", 80, 0},  // several lines; Thai has no spaces
    };
    for (const auto& test : cases) {
        const TextLayout layout = LayOutText(test.text, style, Vec2{test.width, 0});
        if (test.lines > 0) {
            EXPECT_EQ(layout.lineCount, test.lines) << test.text;
        } else {
            EXPECT_GT(layout.lineCount, 1) << test.text;
        }
        // Half a pixel is allowed for rounding.
        EXPECT_LE(layout.size.x, test.width + 0.5f) << test.text;
        for (const ShapedGlyph& glyph : layout.glyphs) EXPECT_NE(glyph.index, 0u) << test.text;
        // Counts characters, not bytes or glyphs, so a line break or a space still counts even if
        // it draws nothing.
        EXPECT_EQ(layout.characterCount, static_cast<int>(DecodeUtf8(test.text).size()));
    }
    // No word is cut while whole words fit: "two" stays together on its line.
    const TextLayout words = LayOutText("one two three", style, Vec2{60, 0});
    std::vector<float> baselines;
    for (const ShapedGlyph& glyph : words.glyphs) baselines.push_back(glyph.pen.y);
    // Glyphs 3 to 5 are the letters of "two", which relies on the space at a line's end having no
    // glyph. The last letter of "one" is on the line above, so its baseline is greater.
    EXPECT_EQ(baselines[3], baselines[5]);
    EXPECT_GT(baselines[2], baselines[3]);
}

TEST(TextLayout, ShrinksToTheLargestSizeThatFits) {
    TextStyle style = OneLine(36);
    style.shrinkToFit = true;
    style.minSize = 12;
    const TextLayout small = LayOutText("Craft", style, Vec2{300, 60});
    // There is room to spare, yet the size stays at 36: fitting only ever shrinks.
    EXPECT_EQ(small.pixelSize, 36);
    const TextLayout shrunk = LayOutText("Territory level 6 and more", style, Vec2{200, 60});
    EXPECT_LT(shrunk.pixelSize, 36);
    EXPECT_GE(shrunk.pixelSize, 12);
    EXPECT_TRUE(shrunk.fits);
    EXPECT_LE(shrunk.size.x, 200.5f);
    // One size more would not have fitted.
    style.size = static_cast<float>(shrunk.pixelSize + 1);
    style.shrinkToFit = false;
    EXPECT_FALSE(LayOutText("Territory level 6 and more", style, Vec2{200, 60}).fits);
    // Where even the smallest size does not fit, the smallest is used.
    style.size = 36;
    style.shrinkToFit = true;
    // A box 20 wide is too narrow even at 12, and the layout must stop there and not go below
    // minSize.
    EXPECT_EQ(LayOutText("Territory level 6 and more", style, Vec2{20, 60}).pixelSize, 12);
}

TEST(TextLayout, AlignsInItsBox) {
    const Vec2 box{300, 100};
    float left[3];
    float right[3];
    float baseline[3];
    const HorizontalAlign aligns[] = {HorizontalAlign::Left, HorizontalAlign::Centre, HorizontalAlign::Right};
    const VerticalAlign verticals[] = {VerticalAlign::Top, VerticalAlign::Middle, VerticalAlign::Bottom};
    // Each pass pairs one horizontal with one vertical alignment: left with top, then centre with
    // middle, then right with bottom. The two directions are checked apart below.
    for (int k = 0; k < 3; ++k) {
        TextStyle style = OneLine();
        style.horizontal = aligns[k];
        style.vertical = verticals[k];
        const TextLayout layout = LayOutText("Build", style, box);
        left[k] = layout.glyphs.front().pen.x;
        right[k] = left[k] + layout.size.x;
        baseline[k] = layout.glyphs.front().pen.y;
    }
    EXPECT_NEAR(left[0], 0, 0.01f);
    EXPECT_NEAR(right[2], box.x, 0.01f);
    // Centred means equal gaps: the space left of the text is the same as the space from its right
    // end to the box's edge.
    EXPECT_NEAR(left[1], box.x - right[1], 0.01f);
    EXPECT_GT(baseline[0], baseline[1]);
    EXPECT_GT(baseline[1], baseline[2]);
    EXPECT_GT(baseline[2], 0);
}

TEST(GlyphAtlas, RasterisesEachGlyphOnceWithItsStrokeWider) {
    GlyphAtlas atlas;
    const TextLayout layout = LayOutText("W💎", OneLine(24), Vec2{0});
    ASSERT_EQ(layout.glyphs.size(), 2u);
    const ShapedGlyph& letter = layout.glyphs[0];
    // The key is the face, whether it is the stroke, the pixel size and the glyph's index. A
    // change in one of them asks for another image.
    const GlyphImage* fill = atlas.Find({letter.face, false, 24, letter.index});
    const GlyphImage* stroke = atlas.Find({letter.face, true, 24, letter.index});
    ASSERT_TRUE(fill && stroke);
    EXPECT_GT(stroke->width, fill->width);
    EXPECT_FALSE(fill->coloured);
    // The same pointer shows that the stored image was found again and not drawn a second time.
    EXPECT_EQ(atlas.Find({letter.face, false, 24, letter.index}), fill);
    // Fill and stroke are two entries, and the repeated lookup has added none.
    EXPECT_EQ(atlas.GlyphCount(), 2);
    // The emoji is scaled down from its strike to about the size asked for, in colour.
    const ShapedGlyph& emoji = layout.glyphs[1];
    const GlyphImage* colour = atlas.Find({emoji.face, false, 24, emoji.index});
    ASSERT_TRUE(colour);
    EXPECT_TRUE(colour->coloured);
    // Whole-number division gives 3072 / 109 = 28, so heights from 26 to 30 pass.
    EXPECT_NEAR(colour->height, 24 * 128 / 109, 2);
}

TEST(GlyphAtlas, WhenFullItRefusesForTheFrameAndStartsAfreshAtTheNext) {
    GlyphAtlas atlas;
    // Copied by value, because the layout it comes from is a temporary that is gone after this
    // line.
    const ShapedGlyph letter = LayOutText("W", OneLine(), Vec2{0}).glyphs.at(0);
    // Big glyphs at ever new sizes until no room is left.
    int size = 200;
    while (atlas.Find({letter.face, false, static_cast<std::uint16_t>(size), letter.index})) {
        // The size grows inside the check, so each pass asks for an image the atlas does not have
        // yet. The bound keeps an atlas that never fills from looping for ever.
        ASSERT_LT(++size, 1000) << "the atlas never ran full";
    }
    // Read before Refresh, which sets the count back to 0.
    const int stored = atlas.GlyphCount();
    // Even a small glyph is refused now. Once the atlas has run full it takes nothing new until
    // Refresh.
    EXPECT_EQ(atlas.Find({letter.face, false, 24, letter.index}), nullptr) << "nothing more this frame";
    atlas.Refresh();
    EXPECT_EQ(atlas.GlyphCount(), 0);
    EXPECT_NE(atlas.Find({letter.face, false, 24, letter.index}), nullptr);
    EXPECT_GT(stored, 20);
}

}  // namespace
