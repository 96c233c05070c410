#pragma once

class InstanceCollection;
class RewardManager;
class SceneObject;

/// The reward dispatcher of a map, with the rewards that no other window holds: the night's skip button pays through
/// it (code 12), and the new world's gift has its own window, "new_world/claim". Put it once the registry holds the
/// screen modes, the wallet and the night's skip.
RewardManager& PutRewards(SceneObject& root, InstanceCollection& registry);
