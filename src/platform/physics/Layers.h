#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

/// The fixed table of collider layers. A layer is an index into it; a mask has one bit a layer.
namespace Layers {

inline constexpr int kCount = 9;
inline constexpr std::uint32_t kAll = (1u << kCount) - 1;

/// The index of a layer by name; an unknown name throws a `StartError`.
int Index(std::string_view name);
const std::string& Name(int layer);
constexpr std::uint32_t Bit(int layer) { return 1u << layer; }
/// The mask of the named layers.
std::uint32_t Mask(std::initializer_list<std::string_view> names);

}  // namespace Layers
