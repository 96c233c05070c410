#pragma once

class Character;
class CharactersContainer;
class Data;
class HandToolsHandler;
struct GatheringWorld;
class InstanceCollection;
class RandomPhrase;
class SceneObject;
class SpawnPortal;
class TaskSystemBase;

/// What the map needs of its colonists once they stand.
struct Colonists {
    CharactersContainer& roster;
    TaskSystemBase& tasks;
    RandomPhrase& phrases;
};

/// Puts the roster with the shared stats, its people, pools, arrival portal, foreman and emoji table, and the task
/// dispatcher, on a map; `colonists` is the map's "colonists" section. The world's stats become the roster's.
Colonists PutColonists(SceneObject& root, const Data& colonists, GatheringWorld& world);

/// The hand tools of a carrier of the colonist's build, hidden on its right hand: the axe, the pickaxe, the hammer, the
/// fishing rod, the shovel, and the club and the sword as its two weapons.
HandToolsHandler& PutTools(SceneObject& model);

/// The arrival portals under `roster` from a `portal` entry: the default and the shop portal, each an effect hanging
/// `height` metres over its place, hidden until it opens, and the point on the ground where its arrivals land.
SpawnPortal& PutPortal(SceneObject& roster, const Data& portal);

/// Hands the roster, the stats and the dispatcher to the registry.
void RegisterColonists(const Colonists& colonists, InstanceCollection& registry);

/// The person of that id of content/characters/people.yaml, built hidden under `parent` as the roster's templates
/// build its people: a captive who waits in its prison on the map, say.
Character& PutPerson(SceneObject& parent, int id);
