#pragma once

#include <vector>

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

    /// A free puff, made when every one so far is still playing.
    ParticleEffect& GetParticle();
    ParticleEffect& SpawnParticle();

private:
    void PlayStepParticle();
    void DeactivateParticle();
    void ActivateParticle(float moveSpeed);

    Character& _character;
    Template<ParticleEffect> _particle;
    std::vector<Ref<ParticleEffect>> _particlePool;
    Vec3 _previousPosition{};
    bool _hasPrevious = false;
    bool _isEnter = false;
};
