#pragma once

class Data;
class InstanceCollection;
class InteractiveEventsContainer;
class SceneObject;
struct Footprints;

/// Keeps the scenery off the explorer sites and has the band walk round their solid parts. Before the scenery is
/// strewn and the navigation is built.
void KeepExplorerGroundsClear(const Data& sites, Footprints& footprints);

/// The explorer sites of a map (the cave, the party place, the excavation) from the map's `explorers` data and
/// content/events/explorers.yaml, each with its model, lights, effects, sign and tap target, and the one container
/// that runs their outings, which the registry takes. Each site drops loot by a table of its own read from the map's
/// `lootTable`. Put it once the frame stands.
InteractiveEventsContainer& PutExplorers(SceneObject& root, const Data& sites, const Data& lootTable,
                                         InstanceCollection& registry);
