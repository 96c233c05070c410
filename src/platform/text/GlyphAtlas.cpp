/*
 * Packs glyph images into one square pixel sheet and remembers where each lies. A lookup draws a
 * missing glyph through `Fonts::Rasterise`, which calls back into `Allocate` for room on shelves
 * filled from left to right. When no room is left, new glyphs are refused until `Refresh` empties
 * the whole sheet, which ends the life of the `GlyphImage` pointers handed out before.
 */
#include "platform/text/GlyphAtlas.h"

#include <algorithm>

#include "platform/text/Fonts.h"

GlyphAtlas::GlyphAtlas() : _pixels(static_cast<std::size_t>(kSize) * kSize * 4, 0) {}

const GlyphImage* GlyphAtlas::Find(const GlyphKey& key) {
    if (auto found = _glyphs.find(key); found != _glyphs.end()) {
        return found->second.width > 0 ? &found->second : nullptr;
    }
    if (_full) return nullptr;
    GlyphImage image;
    if (!Fonts::Rasterise(key, *this, image)) {
        if (_full) return nullptr;  // tried again after the atlas is emptied
    }
    // A glyph with nothing to draw is stored too, so it is not rasterised again on each lookup.
    GlyphImage& stored = _glyphs[key] = image;
    return stored.width > 0 ? &stored : nullptr;
}

bool GlyphAtlas::Allocate(int width, int height, int& x, int& y) {
    constexpr int kBorder = 2;
    if (width + kBorder > kSize || height + kBorder > kSize) return _full = true, false;
    if (_shelfX + width + kBorder > kSize) {
        _shelfX = 1;
        _shelfY += _shelfHeight + kBorder;
        _shelfHeight = 0;
    }
    if (_shelfY + height + kBorder > kSize) return _full = true, false;
    x = _shelfX;
    y = _shelfY;
    _shelfX += width + kBorder;
    _shelfHeight = std::max(_shelfHeight, height);
    _changedFirst = std::min(_changedFirst, y);
    _changedLast = std::max(_changedLast, y + height);
    ++_version;
    return true;
}

void GlyphAtlas::Refresh() {
    if (_full) Clear();
}

void GlyphAtlas::Clear() {
    std::fill(_pixels.begin(), _pixels.end(), 0);
    _glyphs.clear();
    _shelfX = _shelfY = 1;
    _shelfHeight = 0;
    _full = false;
    // The wipe touched every row, so the whole sheet counts as changed.
    _changedFirst = 0;
    _changedLast = kSize;
    ++_version;
}

std::pair<int, int> GlyphAtlas::TakeChangedRows() {
    const std::pair<int, int> rows =
        _changedFirst < _changedLast ? std::pair{_changedFirst, _changedLast} : std::pair{0, 0};
    _changedFirst = kSize;
    _changedLast = 0;
    return rows;
}
