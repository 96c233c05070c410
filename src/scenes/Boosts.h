#pragma once

class InstanceCollection;
class RewardManager;
class SceneObject;
struct Hud;

/// Puts the three boost buttons of a map in the HUD's left column under the buffs, tapped as "hud/double_speed",
/// "hud/summon" and "hud/turbo": double speed and summon pay through the reward dispatcher, the turbo is bought for
/// gems, with its help panel ("turbo_help/close") and its short message. Put them once the registry holds the scheduler
/// and the craft effects: the crafts reveal the double-speed and summon buttons, the scheduler gives a boost back after
/// an event. Their rules run outside the HUD root that events hide, so that a countdown never stops for an event.
void PutBoosts(SceneObject& root, const Hud& hud, InstanceCollection& registry, RewardManager& rewards);
