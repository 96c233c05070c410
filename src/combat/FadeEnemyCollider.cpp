/*
 * Sets the ring's horizontal scale from a radius plus the margin, at once or by a tween; radius 2
 * with margin 0.15 gives 2.15.
 */
#include "combat/FadeEnemyCollider.h"

namespace {

constexpr float kGrowSeconds = 1;

}  // namespace

void FadeEnemyCollider::SetColliderRadius(float radius, bool animate) {
    _targetRadius = radius;
    const float across = radius + _radiusAdditionValue;
    const Vec3 scale{across, Object().LocalScale().y, across};
    // A running tween would overwrite the new scale.
    _tween.Kill();
    if (!animate) {
        Object().SetLocalScale(scale);
        return;
    }
    _tween = Tweens::Scale(Object(), scale, kGrowSeconds).LinkTo(Object());
}

void FadeEnemyCollider::OnDisable() { _tween.Kill(); }
