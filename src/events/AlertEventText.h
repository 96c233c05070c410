#pragma once

#include <string>

#include "platform/scene/Component.h"

class Text;

/// The red title over the screen while a world event runs. It stays out of the part of the interface that events hide.
class AlertEventText : public Component {
public:
    // Set by the scene.
    Ref<Text> _alertText;

    /// Writes the title and shows the alert.
    void Show(const std::string& title);
    void Hide();
};
