#pragma once

#include "characters/Fighter.h"

/// An enemy of the joystick scene; comes with that scene.
class KestEnemy : public Fighter {};
