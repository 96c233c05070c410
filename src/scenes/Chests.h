#pragma once

#include <string>

class CharRewardTableRes;
class Chest;
class ChestRewardTable;
class Data;
class InstanceCollection;
class SceneObject;
struct Footprints;
enum class ChestType : int;

/// The tables every chest of a map draws from.
struct ChestTables {
    ChestRewardTable* gems = nullptr;
    ChestRewardTable* energy = nullptr;  // the daily chest's
    CharRewardTableRes* loot = nullptr;  // the map's loot table
};

/// One chest of content/events/chests.yaml, hidden under `parent`: its model and lid, the tap box named `target`, the
/// key icons over it, its effects and tables. A free chest opens without keys and goes after its lifetime.
Chest& BuildChest(SceneObject& parent, ChestType type, bool free, const std::string& target, const ChestTables& tables);

/// Keeps the chest points and the daily chest's landing off the scenery; before the scenery is strewn.
void KeepChestsClear(const Data& chests, Footprints& footprints);

/// The key chests on their points round the island's edges, and the daily plane with the daily chest it drops, from
/// the map's `chests` section. Every point and the landing must stand clear of what the map has put already. Put it
/// after the frame and the loot.
/// Returns the tables, for the other makers of chests.
ChestTables PutChests(SceneObject& root, const Data& chests, InstanceCollection& registry,
                      const Footprints& footprints);
