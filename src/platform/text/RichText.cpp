/*
 * Turns tagged text into plain bytes and a list of colour spans in one pass from left to right. A
 * stack holds the colours in force; opening or closing a tag ends the running span at the current
 * length of the plain text. The spans therefore come out in order and never overlap.
 */
#include "platform/text/RichText.h"

#include <cstdint>

namespace {

bool ReadHexColor(std::string_view digits, Color& color) {
    if (digits.size() != 6 && digits.size() != 8) return false;
    std::uint32_t value = 0;
    for (char c : digits) {
        int digit = c >= '0' && c <= '9'   ? c - '0'
                    : c >= 'a' && c <= 'f' ? c - 'a' + 10
                    : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                           : -1;
        if (digit < 0) return false;
        value = value << 4 | static_cast<std::uint32_t>(digit);
    }
    // Eight digits carry alpha in the last byte: "ff000080" gives the colour ff0000 with alpha
    // 128/255. `color` is written only once every digit has been read.
    color = digits.size() == 6 ? Color::Hex(value) : Color::Hex(value >> 8, static_cast<float>(value & 255) / 255);
    return true;
}

}  // namespace

RichText ParseRichText(std::string_view text) {
    RichText result;
    result.plain.reserve(text.size());
    // The colours in force, innermost last, with the byte where each began.
    struct Open {
        Color color;
        int begin;
    };
    std::vector<Open> open;
    // "<color=#ff0000>ab<color=#00ff00>c</color>d</color>" gives red [0,2), green [2,3) and red
    // [3,4).
    auto closeTop = [&] {
        const Open top = open.back();
        open.pop_back();
        // The span of the colour just ended; an enclosing colour resumes after it.
        const int end = static_cast<int>(result.plain.size());
        if (end > top.begin) result.colors.push_back({top.begin, end, top.color});
        if (!open.empty()) open.back().begin = end;
    };
    std::size_t at = 0;
    while (at < text.size()) {
        if (text[at] == '<') {
            const std::size_t close = text.find('>', at);
            if (close != std::string_view::npos) {
                const std::string_view tag = text.substr(at + 1, close - at - 1);
                Color color;
                if (tag.starts_with("color=#") && ReadHexColor(tag.substr(7), color)) {
                    const int here = static_cast<int>(result.plain.size());
                    if (!open.empty() && here > open.back().begin) {
                        result.colors.push_back({open.back().begin, here, open.back().color});
                    }
                    open.push_back({color, here});
                    at = close + 1;
                    continue;
                }
                if (tag == "/color" && !open.empty()) {
                    closeTop();
                    at = close + 1;
                    continue;
                }
            }
        }
        // Copies a single byte, so after a '<' that opens no known tag the scan can still find a
        // proper tag further inside.
        result.plain += text[at++];
    }
    while (!open.empty()) closeTop();
    return result;
}
