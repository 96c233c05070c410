#pragma once

#include "platform/scene/Component.h"

/// The ring at which enemies feel a safe zone and burn, a child of the zone. It grows and shrinks with the zone: its
/// object's horizontal scale is the zone's radius plus a margin, its height scale stays.
class FadeEnemyCollider : public Component {
public:
    /// Added to the radius, in the zone's units, so that an enemy burns a little before it reaches the zone's edge.
    float _radiusAdditionValue = 0.15f;

    /// `radius` in the zone object's units (its distance / 10); over a second when `animate`, else at once.
    void SetColliderRadius(float radius, bool animate);
    /// The radius last asked for, without the margin.
    float TargetRadius() const { return _targetRadius; }

private:
    void OnDisable() override;

    float _targetRadius = 0;
    Tween _tween;
};
