#pragma once

#include "platform/scene/Component.h"

/// The one-time advice pop-up: an illustrated tip by id, shown once, with the game paused while it is open.
class DialogCraft : public Component {
public:
    // Shows the advice with that id, following `followed` when given; comes with the advice pop-up.
    void ShowPopUp(int /*id*/, SceneObject* /*followed*/) {}
};
