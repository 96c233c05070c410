#pragma once

#include <string>

/// A picture of a model for the interface: a graphics texture of `size` by `size` pixels, RGBA, premultiplied,
/// rows from the bottom.
struct Icon {
    unsigned texture = 0;
    int size = 0;
};

namespace Icons {

/// Made once for each model and size, from three quarters above. An unknown model throws a `StartError`; without
/// graphics the texture is 0.
const Icon& Get(const std::string& modelName, int size);

}  // namespace Icons
