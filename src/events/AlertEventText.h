#pragma once

#include <string>

#include "platform/scene/Component.h"

/// The red title over the screen while a world event runs.
class AlertEventText : public Component {
public:
    // Writes the title and shows it; comes with the world events.
    void Show(const std::string& /*title*/) {}
    // Hides the title; comes with the world events.
    void Hide() {}
};
