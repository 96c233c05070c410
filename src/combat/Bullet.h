#pragma once

#include "platform/scene/Component.h"

class Collider;
class Enemy;

/// A tower's shot: it flies in a straight line to where its target stood and hurts every living enemy whose body it
/// touches on the way. It stays shown a moment after the first hit for the impact to be seen, then goes back to its
/// tower's pool; a shot that touches nobody goes back as soon as its flight is over.
class Bullet : public Component {
public:
    /// Metres a second.
    static constexpr float kSpeed = 15;
    /// Metres above the target's feet that the shot aims at: the top of an enemy's body.
    static constexpr float kAimHeight = 1.5f;
    /// Seconds the bullet and its impact stay shown after the first hit.
    static constexpr float kImpactSeconds = 0.4f;

    // Set by the scene.
    Ref<SceneObject> _particleCollision;
    /// The crystal's bullets play the tower sounds.
    bool _crystalBullet = false;

    int _damage = 1;

    /// Fires at `target`: the flight goes to its present position, it does not follow it.
    void Release(Enemy& target);
    void SetDamage(int damage) { _damage = damage; }
    void Enable();
    /// Hides the bullet `kImpactSeconds` from now, when it is shown.
    void Disable();
    /// Hides the bullet and its impact now.
    void DisableThis();

    bool IsFlying() const { return tween.IsActive(); }

private:
    void OnTriggerEnter(Collider& other) override;
    void OnDisable() override;
    void FlightEnded();
    Routine HideAfterImpact();

    RoutineHandle _corutine;
    Tween tween;
    Tween _missCheck;
    bool _hasHit = false;
};
