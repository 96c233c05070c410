#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Color.h"

/// A stretch of the plain text, by byte offsets, drawn in its own colour.
struct ColorSpan {
    int begin = 0;
    int end = 0;
    Color color;
};

/// Text with its colour tags taken out.
struct RichText {
    std::string plain;
    std::vector<ColorSpan> colors;
};

/// Reads `<color=#rrggbb>` ... `</color>` (nested tags stack). A tag that is not understood stays as text, so that a
/// mistyped tag shows up rather than eating the words around it.
RichText ParseRichText(std::string_view text);
