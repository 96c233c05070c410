#pragma once

#include "platform/scene/Component.h"
#include "platform/timing/Tween.h"

class Group;

/// Fades a panel's opacity. At the end of either fade the panel takes touches and blocks what lies under it, as the
/// tutorial's panels need while they cover the screen.
class FadingPanel : public Component {
public:
    // Set by the scene.
    Ref<Group> _group;

    /// Kills the running fade and moves the opacity to `endValue` (0 to 1) in `duration` seconds.
    void FadeIn(float endValue, float duration) { Fade(endValue, duration); }
    void FadeOut(float endValue, float duration) { Fade(endValue, duration); }

private:
    void Fade(float endValue, float duration);

    Tween _fade;
};
