#pragma once

class CharactersContainer;
class CollectableList;
class Data;
class IdlePlace;
class InstanceCollection;
class SceneObject;
class TaskSystemBase;

/// What the map needs of its colonists once they stand.
struct Colonists {
    CharactersContainer& roster;
    TaskSystemBase& tasks;
};

/// Puts the roster with its people, pools, arrival portal, foreman and emoji table, and the task dispatcher, on a
/// map; `colonists` is the map's "colonists" section. The registry gets both.
Colonists PutColonists(SceneObject& root, const Data& colonists, CollectableList& nodes, IdlePlace& idlePlace,
                       InstanceCollection& registry);
