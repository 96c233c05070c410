#pragma once

class Data;
class InstanceCollection;
class SavingCharactersContainer;
class SceneObject;
struct Footprints;

/// Keeps the prisons' ground clear of the scenery, and the first prison's enemy-free ground off the creatures' wander
/// mesh. Before the scenery is strewn and the navigation is built.
void KeepPrisonsClear(const Data& rescues, Footprints& footprints);

/// The prisons from the map's `rescues` section, in slot order: each a pen facing the camp with its captive (a person
/// of content/characters/people.yaml), the pacing points inside, the run points at its opening and its guards, every
/// guard outside every zone at its full size (the main zone grown by every level of `territory`, `zone` its start).
/// Every run point must be reached from each of `gatherings`, the raid points where the band gathers first. The
/// container goes to the registry and the scheduler. Put it after the navigation, the enemies and the timed events.
SavingCharactersContainer& PutRescues(SceneObject& root, const Data& rescues, const Data& zone, const Data& territory,
                                      const Data& gatherings, InstanceCollection& registry);
