#pragma once

#include "platform/scene/Component.h"

/// The ring around a safe zone that keeps enemies out; it adds its own margin to the radius it is given.
class FadeEnemyCollider : public Component {
public:
    /// `radius` in the zone object's units; over a second when `animate`, else at once.
    void SetColliderRadius(float radius, bool animate);
    float TargetRadius() const { return _targetRadius; }

private:
    float _targetRadius = 0;
};
