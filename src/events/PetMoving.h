#pragma once

#include "platform/scene/Component.h"

/// A pet's mover on its way points; the follower camera frames its object. Its walking comes with the pets.
class PetMoving : public Component {};
