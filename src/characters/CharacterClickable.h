#pragma once

#include "frame/IClickable.h"
#include "platform/scene/Component.h"

/// The tap on a character: the only way a tap reaches an object on the "Character" layer.
class CharacterClickable : public Component, public IClickable {
public:
    int Priority() const override { return 14; }
    bool ClickableOnlyWithActiveUI() const override { return true; }
    // Follows the character with the camera and opens its window; comes with the character window.
    void Click() override {}
};
