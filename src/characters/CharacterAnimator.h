#pragma once

#include "platform/scene/Component.h"

/// Drives a colonist's animator from the character's events, and shows and hides the tools in its hands.
class CharacterAnimator : public Component {
public:
    /// Puts the tool in hand away.
    void DeactivateTool();
};
