#pragma once

#include "platform/scene/Component.h"

/// At the tutorial's last step its hint closes when the player touches it.
class PopUpClickable : public Component {
public:
    static constexpr int kStep = 25;

    // Set by the scene.
    Ref<SceneObject> _hintObect;

private:
    void OnUpdate() override;
    bool TouchesABubble() const;

    bool _isClosed = false;
};
