#pragma once

#include "characters/StateKind.h"
#include "platform/scene/Component.h"

/// The forester's lumberjack.
class Lumberjack : public Component {
public:
    // Switches to its state of that kind; comes with the lumberjack.
    void ChangeState(StateKind /*kind*/, bool /*exitFromPrevious*/) {}
};
