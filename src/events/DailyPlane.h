#pragma once

#include "platform/scene/Component.h"

/// The plane that drops the daily chest shortly before dawn.
class DailyPlane : public Component {
public:
    void Call();
};
