#pragma once

#include "platform/scene/Component.h"

/// The character window with its skill tab.
class CharacterStatsWindow : public Component {
public:
    void OpenWindow(int charId);
};
