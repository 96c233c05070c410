#pragma once

/// The four gathered resources. Saved keys use the member's name ("Tree", "Stone", "Food", "Iron").
enum class ResourceType : int { Tree = 0, Stone = 1, Food = 2, Iron = 3, None = 4 };
