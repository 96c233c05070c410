#pragma once

#include "platform/scene/Component.h"

/// The captives of the map and their rescues.
class SavingCharactersContainer : public Component {
public:
    // Sends the characters to free the first captive left; true when a rescue has begun. Comes with the rescues.
    bool GoSaveCharacter() { return false; }
};
