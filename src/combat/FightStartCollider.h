#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

class Fighter;

/// A fighter's reach: when its current target touches it, melee starts; when the target steps out, the chase goes on.
/// Other fight triggers tell a fighter and its side by it.
class FightStartCollider : public Component {
public:
    /// The owning fighter, found in the creation step.
    ::Fighter* Fighter() const { return _fighter.Get(); }
    void SetFighter(::Fighter* fighter) { _fighter = fighter; }
    /// True for the enemy side: enemies, the joystick scene's enemies and the bubble spell's balloons.
    bool IsEnemy = false;
    /// Set while melee with the current target is under way; no further melee starts until it is cleared, by the
    /// melee breaking, by `Exit` or by the fighter's fight state.
    bool _isEnter = false;

    /// Clears `_isEnter`.
    void Exit() { _isEnter = false; }

    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void OnCreate() override;

    /// Whether `other` is the other side's reach of the own fighter's living target.
    bool IsTargetReach(const Collider& other) const;

    Ref<::Fighter> _fighter;
    // A balloon's reach only marks it as a fighter of the enemy side; it never starts melee.
    bool _isBalloon = false;
};
