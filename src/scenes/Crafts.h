#pragma once

class CraftManager;
class SceneObject;
struct Footprints;
struct GatheringWorld;

/// The craft table from content/economy/crafts.yaml and a construction site for every craft: buildings stand on their
/// own places with their canvases and model slots, tools and equipment are made at the workbench's site, and the
/// storages' sites are the main storages'. The sites' footprints are added to `footprints`.
CraftManager& PutCrafts(SceneObject& root, const GatheringWorld& world, Footprints& footprints);
