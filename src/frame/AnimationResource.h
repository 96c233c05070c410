#pragma once

#include "platform/scene/Component.h"

class Animator;

/// Replays an object's animation each time the object is shown again, such as an effect kept in a pool; the first
/// showing, when the animation starts by itself, is left alone.
class AnimationResource : public Component {
public:
    // Set by the scene.
    Ref<Animator> animation;

    bool FirstRun() const { return _firstRun; }

private:
    void OnEnable() override;

    bool _firstRun = true;
};
