#pragma once

struct Hud;
class CraftManager;
class InstanceCollection;
class SceneObject;

/// The developer's tools on a map, only when the game runs with its cheats: a wrench button that opens the cheat
/// window with its switches and its raid, boss and day buttons, and the creative keys over the buildings' level
/// models, the main zone, the camera, the clock and the wallet.
void PutCheats(SceneObject& root, const Hud& hud, InstanceCollection& registry, const CraftManager& crafts);
