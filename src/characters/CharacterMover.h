#pragma once

#include "platform/scene/Component.h"

/// Walks and runs a character on the navigation mesh; comes with the character's movement.
class CharacterMover : public Component {};
