#pragma once

#include <vector>

class Data;
class EnemyContainer;
class ResourceStorage;
class SceneObject;

/// The creatures of the mist from the map's `enemies` data and content/combat/enemies.yaml: the day, night and far
/// groups with their spawn points, and the raids with their waves, spawn and rally points and the storages they
/// plunder. Every point must lie on the fight mesh and be joined there to every storage, and every rally point must
/// keep its raiders within the doubled sight of a guard at one of `guardPosts` (the map's raid guard posts, [x, z]).
/// Put it after the navigation; the container starts hidden and is shown with the scene.
EnemyContainer& PutEnemies(SceneObject& root, const Data& enemies, const Data& guardPosts,
                           const std::vector<ResourceStorage*>& storages);
