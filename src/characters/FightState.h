#pragma once

#include "characters/BaseState.h"
#include "platform/timing/Tween.h"

class AbilitiesParticles;
class Character;
class CharacterAnimator;
class CharacterMover;
class Collider;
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

private:
    void Bind();
    void Unbind();
    void SetTarget(Fighter* target, bool isOvertaking);
    void ForgetTarget();
    void StartHittingTarget(Fighter* target, FightStartCollider* collider);
    void HitTarget(int damage, int id);
    void DrawWeapon();
    /// The character is beaten at a fifth of its full health and walks off to heal.
    void Dead();
    void ExitFromFight();
    void PlayEmotion();
    void LeaveReach();

    Character& _character;
    CharacterAnimator& _animator;
    CharacterMover& _mover;
    Ref<FightStartCollider> _fightStartCollider;
    Ref<Collider> _bodyCollider;
    Ref<AbilitiesParticles> _abilitiesParticles;
    Tween _winEmotionTimer;
};
