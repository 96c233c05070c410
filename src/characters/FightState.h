#pragma once

#include "characters/BaseState.h"

class AbilitiesParticles;
class Character;
class CharacterAnimator;
class CharacterMover;
class Fighter;
class FightStartCollider;

/// Fights one opponent: runs to it, hits on the attack's hit moments, and is beaten at a fifth of full health.
class FightState : public BaseState {
public:
    FightState(Character& character, CharacterAnimator& animator, CharacterMover& mover,
               FightStartCollider* fightStartCollider, AbilitiesParticles* abilitiesParticles);

    void Enter() override;
    void Exit() override;

    void TakeDamage(int damage, bool byCharacter);
};
