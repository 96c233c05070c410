#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

/// How one glyph is drawn: its filled shape or its ink stroke, at a whole pixel size.
struct GlyphKey {
    std::uint16_t face = 0;
    bool stroke = false;
    std::uint16_t pixelSize = 0;
    std::uint32_t index = 0;

    bool operator==(const GlyphKey&) const = default;
};

struct GlyphKeyHash {
    std::size_t operator()(const GlyphKey& key) const {
        return (static_cast<std::size_t>(key.index) << 24) ^ (static_cast<std::size_t>(key.pixelSize) << 4) ^
               (static_cast<std::size_t>(key.face) << 1) ^ static_cast<std::size_t>(key.stroke);
    }
};

/// Where a rasterised glyph sits in the atlas and how it hangs from the pen, in pixels (y up from the baseline).
struct GlyphImage {
    int x = 0, y = 0, width = 0, height = 0;
    int left = 0, top = 0;
    /// Coloured pixels (an emoji), drawn untinted.
    bool coloured = false;
};

/// One square texture of premultiplied RGBA pixels that holds every glyph drawn so far, packed in shelves. When it is
/// full it is emptied at the start of the next frame and filled again with what is then drawn.
class GlyphAtlas {
public:
    static constexpr int kSize = 2048;

    GlyphAtlas();

    /// The glyph, rasterised on first use; null when it has no pixels or the atlas is full.
    const GlyphImage* Find(const GlyphKey& key);
    /// Empties it if it ran full; for the start of a frame.
    void Refresh();

    const std::uint8_t* Pixels() const { return _pixels.data(); }
    /// Changes whenever pixels change, for the upload to the texture.
    std::uint32_t Version() const { return _version; }
    /// The rows changed since the last call, as [first, last); empty when none.
    std::pair<int, int> TakeChangedRows();
    /// Counts every row as changed, for a new texture that must receive all of it.
    void MarkAllChanged() {
        _changedFirst = 0;
        _changedLast = kSize;
        ++_version;
    }
    int GlyphCount() const { return static_cast<int>(_glyphs.size()); }

    /// Room for a block of `width` x `height` pixels, with a free border; false when the atlas is full.
    bool Allocate(int width, int height, int& x, int& y);
    std::uint8_t* PixelAt(int x, int y) { return &_pixels[(static_cast<std::size_t>(y) * kSize + x) * 4]; }

private:
    void Clear();

    std::vector<std::uint8_t> _pixels;
    std::unordered_map<GlyphKey, GlyphImage, GlyphKeyHash> _glyphs;
    int _shelfX = 1, _shelfY = 1, _shelfHeight = 0;
    int _changedFirst = kSize, _changedLast = 0;
    std::uint32_t _version = 1;
    bool _full = false;
};
