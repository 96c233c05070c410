#pragma once

#include "platform/scene/Component.h"

/// One character's own multipliers, its skill bonuses. All are 1 unless the character's template sets them.
class CharacterEffect : public Component {
public:
    int BackPackBuff = 1;
    int HPBuff = 1;               // health multiplier when the character is initialised
    int DamageBuff = 1;           // damage multiplier; the Damage skill sets it
    int HealthRegenBuff = 1;      // healing-value multiplier of both healing states
    float HealingSpeedBuff = 1;   // healing-delay multiplier
    float RunningSpeedBuff = 1;   // move-speed multiplier of the animator and the mover
    float BuildingSpeedBuff = 1;  // hammer-delay and building animation multiplier
    float WoodGatheringBuff = 1;  // gathering animation multipliers; the gathering skills set them
    float StoneGatheringBuff = 1;
    float FoodGatheringBuff = 1;
    float IronGatheringBuff = 1;
    float Health = 1;  // the Health skill sets it; above 1 it raises the health when stats are re-applied
};
