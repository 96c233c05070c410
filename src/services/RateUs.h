#pragma once

#include "platform/scene/Component.h"

/// The rate-us window: asks the player for a star rating.
class RateUs : public Component {
public:
    // Opens the window for the `showNmb`-th ask; comes with the rate-us window.
    void ShowRateUs(int /*showNmb*/) {}
};
