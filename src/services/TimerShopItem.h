#pragma once

#include "platform/scene/Component.h"

/// The saved cool-down of a free card or a station.
class TimerShopItem : public Component {
public:
    /// Starts the cool-down. Filled in with the shop.
    void TimerStart() {}
};
