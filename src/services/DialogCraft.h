#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

/// The one-time advice dialog.
class DialogCraft : public Component {
public:
    /// Raised when the advice dialog closes.
    Event<> DialogClosed;

    // Shows the advice of that id following `followed`; comes with the advice dialog.
    void ShowPopUp(int /*id*/, const SceneObject* /*followed*/) {}
};
