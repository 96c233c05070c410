#pragma once

#include "platform/scene/Component.h"

/// The spell panel shown during raids.
class SpellButtonsContainer : public Component {
public:
    /// Shows the panel with every spell at its first price. Filled in with the spells.
    void ResetButtonsPrice() {}
    /// Hides the panel. Filled in with the spells.
    void DisableButtons() {}
};
