#pragma once

#include <string>

#include "platform/scene/Component.h"

/// A fighter's health bar above its head.
class HPBar : public Component {
public:
    // Redraws the bar for full and current health; comes with the health bars.
    void RenderBar(float /*defaultHealth*/, float /*currentHealth*/) {}
    // Boss mode with a name; comes with the health bars.
    void InitBossBar(const std::string& /*name*/) {}
};
