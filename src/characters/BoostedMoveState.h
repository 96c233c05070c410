#pragma once

#include "characters/BaseState.h"
#include "platform/scene/Template.h"

class Character;
class ParticleEffect;

/// While the speed boost is on, leaves a puff at each footstep of a run. Runs beside every other state.
class BoostedMoveState : public BaseState {
public:
    BoostedMoveState(Character& character, Template<ParticleEffect> particle);

    void Enter() override;
    void Exit() override;
};
