#pragma once

#include "platform/scene/Component.h"

/// Shakes a node's model at each tool hit, and sets it back where it rested.
class ResourceShaker : public Component {
public:
    // Set by the scene.
    float _duration = 0.3f;  // seconds
    float _strength = 10;    // degrees on every axis
    int _vibro = 10;
    // The engine's rotation shake is always fully random in direction; the scene's randomness is kept as it sets it.
    float _randomness = 20;

    void Shake(SceneObject* model, Quat startRotation);

private:
    void OnDestroy() override { _shakeTween.Kill(); }

    Tween _shakeTween;
};
