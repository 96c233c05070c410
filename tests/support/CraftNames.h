#pragma once

#include <array>
#include <string>

/// The craft table's names in id order, as the game's design fixes them: 0-21 regular, 22-25 unique.
inline const std::array<std::string, 26> kCraftNames{"workbench",
                                                     "tool_axe",
                                                     "tool_pickaxe",
                                                     "tree_storage",
                                                     "food_storage",
                                                     "equipment_backpack",
                                                     "stone_storage",
                                                     "weapon_club",
                                                     "far_tower_0",
                                                     "tool_strong_axe",
                                                     "tool_strong_pickaxe",
                                                     "pier",
                                                     "tool_rod",
                                                     "jacket",
                                                     "far_tower_1",
                                                     "tool_ore_pickaxe",
                                                     "iron_storage",
                                                     "farm",
                                                     "bridge",
                                                     "weapon_sword",
                                                     "far_tower_2",
                                                     "end_portal",
                                                     "unique_forester",
                                                     "unique_copter",
                                                     "unique_lighthouse",
                                                     "unique_pyramid"};
