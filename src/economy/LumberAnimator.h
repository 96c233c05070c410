#pragma once

#include "platform/scene/Component.h"

/// Drives the forester's lumberjack's animator, and shows and hides his axe.
class LumberAnimator : public Component {
public:
    /// Puts the axe away.
    void DeactivateAxe();
};
