#pragma once

#include "platform/scene/Component.h"
#include "platform/timing/Routine.h"

/// A pet's cage, which opens once the pet is bought.
class CageModel : public Component {
public:
    // The opening, run by the shop on itself; comes with the pets.
    Routine Open() { co_return; }
};
