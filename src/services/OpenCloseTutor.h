#pragma once

#include "platform/scene/Component.h"

/// A help panel that holds the game while it is read: opening it stops game time and keeps taps off the world,
/// closing it gives both back.
class OpenCloseTutor : public Component {
public:
    // Set by the scene.
    Ref<SceneObject> obj;  // the panel

    void Open();
    void Close();
    /// Closes the panel when it is shown, else opens it.
    void BtnOpenClose();
};
