#include "platform/physics/Layers.h"

#include <array>

#include "platform/core/Errors.h"

namespace {

// Layer 0 is where a collider starts. The others are named for what the game puts on them.
const std::array<std::string, Layers::kCount> kNames{
    "default", "clickable", "Character", "fight", "pickup", "enemy", "zone", "ignore_ray", "enemy_fight",
};

}  // namespace

namespace Layers {

int Index(std::string_view name) {
    for (int layer = 0; layer < kCount; ++layer) {
        if (kNames[layer] == name) return layer;
    }
    throw StartError("no collider layer is named \"" + std::string(name) + "\"");
}

const std::string& Name(int layer) { return kNames.at(layer); }

std::uint32_t Mask(std::initializer_list<std::string_view> names) {
    std::uint32_t mask = 0;
    for (std::string_view name : names) mask |= Bit(Index(name));
    return mask;
}

}  // namespace Layers
