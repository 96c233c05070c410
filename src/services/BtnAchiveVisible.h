#pragma once

#include "platform/scene/Component.h"

/// The button that opens the achievements window, hidden until the tutorial reveals it.
class BtnAchiveVisible : public Component {
public:
    /// Reveals the button for good. Empty until the achievements are built.
    void ShowAchiveBtn() {}
};
