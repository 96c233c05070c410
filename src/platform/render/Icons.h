#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// A picture of a model for the interface: a graphics texture of `size` by `size` pixels, RGBA, premultiplied,
/// rows from the bottom.
struct Icon {
    unsigned texture = 0;
    int size = 0;
};

namespace Icons {

/// Made once for each model and size, from three quarters above, and kept at the same place. An unknown model throws a
/// `StartError`; without graphics the texture is 0, and after the graphics context was lost it is 0 until asked again.
const Icon& Get(const std::string& modelName, int size);
/// The icon's pixels, RGBA, rows from the bottom; none without graphics.
std::vector<std::uint8_t> Pixels(const Icon& icon);

}  // namespace Icons
