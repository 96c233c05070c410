#pragma once

#include "platform/scene/Template.h"

class AutoCollect;
class CharRewardTableRes;
class Data;
class EnergyCounter;
class InstanceCollection;
class LootCountersContainer;
class LootSpawner;
class Wallet;
struct Hud;

/// What the loot adds to a map.
struct LootWorld {
    LootSpawner& spawner;
    AutoCollect& autoCollect;  // on the loot parent
    CharRewardTableRes& table;
    EnergyCounter& energy;
    LootCountersContainer& counters;
};

/// The pickups' templates, the spawner with the loot parent and the auto-collector on it, the loot table, the crystal's
/// gem waves, and the currency counters on the heads-up display, from the map's `loot` data; wires them into the
/// registry beside `wallet`.
LootWorld PutLoot(SceneObject& root, const Data& loot, const Hud& hud, InstanceCollection& registry, Wallet& wallet);

/// Fills a loot table from its rows, one for each territory level from 1.
void ReadLootTable(CharRewardTableRes& table, const Data& rows);
