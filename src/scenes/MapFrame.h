#pragma once

#include "scenes/Hud.h"

class CraftManager;
class Data;
struct Colonists;
class SceneObject;
struct GatheringWorld;
struct SceneAssembly;

/// The game frame of a map, from its data: the bus and the registry, the main zone, the territory level, the day-night
/// clock with its HUD, the cameras and the location switcher; and the storages' HUD counters and the registry's entries
/// of the gathering world. Returns the HUD, for the windows and buttons that later parts add.
Hud PutMapFrame(SceneAssembly& assembly, const Data& map, const GatheringWorld& world, const Colonists& colonists,
                CraftManager& crafts);
