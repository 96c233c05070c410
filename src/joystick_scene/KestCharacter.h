#pragma once

#include "characters/Fighter.h"

class FightStartCollider;
class Joystick;
class KestCharacterAnimator;
class KestCharacterMover;
class TargetFollower;

/// The hero of the joystick scene. The stick turns it and its walk carries it; it takes the first enemy that comes
/// into its sight as its target and swings its sword at it whenever the stick is let go once they have touched. At a
/// fifth of its health it stops being a target, but it still walks and gathers; nothing revives it.
class KestCharacter : public Fighter {
public:
    // Set by the scene.
    int _damage = 1;
    int _health = 10;
    Ref<KestCharacterMover> _mover;
    Ref<KestCharacterAnimator> _animator;
    Ref<TargetFollower> targetFollower;

    /// Swinging at its target, or waiting for the stick's release to do so.
    bool IsFighting() const { return _isFighting || _activateFight; }

    void Init(Joystick& joystick, SceneObject& particleHandler);
    /// Sets "Fall": the hero leaves the portal.
    void ExitFromPortal();
    /// The landing clip's event.
    void Land();

    // The handlers of its own fight events.
    void TakeDamage(int damage, bool byCharacter);
    void HitEnemy(int damage, int id);
    void DetectTarget(Fighter* target, bool isOvertaking);
    void StartHitting(Fighter* target, FightStartCollider* startCollider);
    void RunToTarget(Vec3 point);
    void ExitFromDetectionCollider();

    void ActivateFighter();
    void Dead();
    /// The same pause as holding the stick during a fight.
    void StopHitting();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void ListenToOwnFight();
    bool IsStickHeld() const;

    Ref<FightStartCollider> _startCollider;
    bool _activateFight = false;
    bool _isFighting = false;
};
