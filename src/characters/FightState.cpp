#include "characters/FightState.h"

FightState::FightState(Character& character, CharacterAnimator& animator, CharacterMover& mover,
                       FightStartCollider* fightStartCollider, AbilitiesParticles* abilitiesParticles) {
    (void)character, (void)animator, (void)mover, (void)fightStartCollider, (void)abilitiesParticles;
}

void FightState::Enter() {}
void FightState::Exit() {}
void FightState::TakeDamage(int damage, bool byCharacter) { (void)damage, (void)byCharacter; }
