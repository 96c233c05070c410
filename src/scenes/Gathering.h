#pragma once

#include <vector>

#include "platform/navigation/NavMeshSource.h"

class CharacterStats;
class CollectableList;
class CollectableResource;
class Data;
class IdlePlace;
class ResourcesInstance;
class SceneObject;

/// What the map stands on: the round and boxed footprints that workers walk around, and the places that the scattered
/// scenery keeps clear of.
struct Footprints {
    std::vector<NavMeshSource::Circle> circles;
    std::vector<NavMeshSource::Box> boxes;
    std::vector<NavMeshSource::Circle> keepClear;
    /// Ground that the creatures' wander mesh leaves out: they never walk in.
    std::vector<NavMeshSource::Circle> enemyFree;
};

/// The pieces of the gathering world that the frame and the roster are wired to.
struct GatheringWorld {
    ResourcesInstance* storages = nullptr;
    CollectableList* nodes = nullptr;
    IdlePlace* idlePlace = nullptr;
    CharacterStats* stats = nullptr;
};

/// The four main storages with their stock models and stand rings, the resource nodes of every kind with their
/// regrowth, the start piles and the node registry, and the bonfire's idle place, from the map's `gathering` data.
/// A node farther from `centre` than `lit` metres starts in the dark. Their footprints are added to `footprints`.
GatheringWorld PutGathering(SceneObject& root, const Data& gathering, Vec2 centre, float lit, Footprints& footprints);

/// One resource node under `parent`, from a node entry of the map's `gathering` data (its kind, look, place and stand
/// ring), with its regrowth; dark when farther from `centre` than `lit` metres. Its footprint is added to `footprints`.
/// The node registry lists only the nodes that `PutGathering` makes.
CollectableResource& PutResourceNode(SceneObject& parent, const Data& node, const Data& gathering, Vec2 centre,
                                     float lit, Footprints& footprints);

/// The stats that all regular characters share, on `holder` (the roster's object), with the values of `stats` (the
/// content's character stats). Bad values stop the start.
CharacterStats& PutCharacterStats(SceneObject& holder, const Data& stats);

/// Builds the work mesh (graph 0) and the wander mesh (graph 1) from the map's `navigation` data and the footprints.
void PutNavigation(const Data& navigation, const Footprints& footprints, Vec2 centre);

/// The work mesh alone, the first of the two: the ground's outline less the footprints; its source, for a second mesh.
NavMeshSource PutWorkMesh(const Data& navigation, const Footprints& footprints);
