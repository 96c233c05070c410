#pragma once

#include "platform/scene/Component.h"

/// A boost's countdown.
class JusTimer : public Component {
public:
    // Whether the countdown runs; comes with the boosts.
    bool IsWorking() const { return false; }
};
