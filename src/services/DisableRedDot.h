#pragma once

#include "platform/scene/Component.h"

class PopUp;

/// The red dot on the achievements button: an announced level lights it, opening the achievements puts it out, and
/// at the tutorial's end that also closes the late hint that points at the button.
class DisableRedDot : public Component {
public:
    // Set by the scene.
    Ref<SceneObject> _redDot;
    Ref<PopUp> _popUp;  // may be empty

    void EnableRedDot();
    /// Bound to the achievements button.
    void DisRedDot();
    void TryCloseHint();

private:
    void OnStart() override { EnableRedDot(); }
};
