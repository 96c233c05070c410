#pragma once

class Button;
class InstanceCollection;
class RewardGetNewChar;
class RewardGetTurbo;
class RewardManager;
class RewardX2Speed;
class SceneObject;
struct Hud;

/// The three boost buttons of a map, in the HUD's left column under the buffs: double speed and summon, which pay
/// through the reward dispatcher, and the turbo, bought for gems, with its help panel and its short message.
struct Boosts {
    RewardX2Speed& x2;
    RewardGetNewChar& summon;
    RewardGetTurbo& turbo;
    Button& x2Button;
    Button& summonButton;
    Button& turboButton;
};

/// Puts the boosts once the registry holds the scheduler and the craft effects: the crafts reveal the double-speed
/// and summon buttons, the scheduler gives a boost back after an event. Their rules run outside the HUD root that
/// events hide, so that a countdown never stops for an event.
Boosts PutBoosts(SceneObject& root, const Hud& hud, InstanceCollection& registry, RewardManager& rewards);
