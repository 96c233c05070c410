#pragma once

class CraftManager;
class SceneObject;
class TowerAttackable;

/// The island's defence towers, from content/combat/towers.yaml: a far tower on the site of each tower craft, with its
/// range, muzzles, bullets and light zone, and the crystal tower on the crystal. Put them before the territory manager
/// is shown, which numbers the zones. Returns the crystal tower, for the registry.
TowerAttackable& PutTowers(SceneObject& root, const CraftManager& crafts);
