/*
 * Holds a colour as four floats, with small helpers to build, fade and blend it.
 */
#pragma once

#include <cstdint>

/// A colour in gamma space, each channel from 0 to 1, not premultiplied.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        // Hex(0xFF8000) gives r 1, g 128/255 or about 0.502, and b 0. Bits above the lowest 24 are
        // ignored.
        return {static_cast<float>(rgb >> 16 & 255) / 255, static_cast<float>(rgb >> 8 & 255) / 255,
                static_cast<float>(rgb & 255) / 255, alpha};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    bool operator==(const Color&) const = default;
};

// The share is not limited to 0 to 1; beyond that the result can leave the channel range.
constexpr Color Lerp(const Color& from, const Color& to, float share) {
    return {from.r + (to.r - from.r) * share, from.g + (to.g - from.g) * share, from.b + (to.b - from.b) * share,
            from.a + (to.a - from.a) * share};
}
