#pragma once

class CraftManager;
class Data;
class SceneObject;
struct Footprints;
struct GatheringWorld;

/// The craft table from content/economy/crafts.yaml and a construction site for every craft: buildings stand on their
/// own places with their canvases and model slots, tools and equipment are made at the workbench's site, and the
/// storages' sites are the main storages'. The sites' footprints are added to `footprints`. A map may move the sites
/// that stand on their own places with its `sites` table: the craft's name to its `at` [x, z] and `yaw`.
CraftManager& PutCrafts(SceneObject& root, const GatheringWorld& world, Footprints& footprints, const Data* sites);
