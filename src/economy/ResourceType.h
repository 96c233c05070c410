#pragma once

#include <string_view>

/// The four gathered resources. Saved keys use the member's name ("Tree", "Stone", "Food", "Iron").
enum class ResourceType : int { Tree = 0, Stone = 1, Food = 2, Iron = 3, None = 4 };

/// The member's name, as saved keys and counters spell it.
constexpr std::string_view ResourceTypeName(ResourceType type) {
    switch (type) {
        case ResourceType::Tree: return "Tree";
        case ResourceType::Stone: return "Stone";
        case ResourceType::Food: return "Food";
        case ResourceType::Iron: return "Iron";
        case ResourceType::None: break;
    }
    return "None";
}
