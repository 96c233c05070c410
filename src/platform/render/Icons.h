#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// A picture of a model for the interface, `size` by `size` pixels. It is taken by reference and its graphics texture
/// (RGBA, premultiplied, rows from the bottom) is made when it is first drawn, so building an interface full of icons
/// needs no graphics context.
struct Icon {
    std::string model;
    int size = 0;
    unsigned texture = 0;  // 0 until made
};

namespace Icons {

/// One for each model and size, kept at the same place. An unknown model throws a `StartError`; a size that no card
/// shows (not in 1..1024) gives an icon of size 0 that draws nothing.
const Icon& Get(const std::string& modelName, int size);
/// The icon's texture, made from three quarters above at its first asking with graphics; 0 without graphics, and
/// made again after the graphics context was lost.
unsigned Texture(const Icon& icon);
/// The icon's pixels, RGBA, rows from the bottom; none without graphics.
std::vector<std::uint8_t> Pixels(const Icon& icon);

}  // namespace Icons
