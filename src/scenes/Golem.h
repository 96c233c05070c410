#pragma once

class Data;
class GolemManager;
class InstanceCollection;
class SceneObject;

/// The island's golem and his manager, from the map's `golem` entry: where he sleeps, his patrol's way points in order
/// and the point he guards during a raid. He is the tap target "world/golem" while he sleeps. Registers the manager.
GolemManager& PutGolem(SceneObject& root, const Data& golem, InstanceCollection& registry);
