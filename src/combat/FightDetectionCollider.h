#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

class Fighter;
class FightStartCollider;
class SphereCollider;

/// A fighter's sight: a trigger sphere in which it picks the first living opponent whose reach it overlaps, and which
/// tells the fighter when that opponent slips out of it. It only raises the fighter's combat events; the fighter's
/// fight state does the fighting.
class FightDetectionCollider : public Component {
public:
    /// Multiplies the sphere's radius: a raid doubles the sight of raiders and guards.
    void RiseCollider(float multiplier);
    /// Divides the sphere's radius, undoing a `RiseCollider` by the same factor.
    void DecreaseRadius(float multiplier);

    /// The enemy side, worked out once from the owning fighter's class.
    bool IsEnemy() const { return _isEnemy; }
    float Radius() const;

    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void OnCreate() override;

    /// Whether the own fighter may take `opponent` as its target, by the side and guarding rules.
    bool MayEngage(const Fighter& opponent) const;
    /// The other side's reach on `other`, or null.
    FightStartCollider* OpponentReach(const Collider& other) const;

    Ref<SphereCollider> _collider;
    Ref<Fighter> _fighter;
    bool _isEnemy = false;
};
