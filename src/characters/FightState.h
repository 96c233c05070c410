#pragma once

#include "characters/BaseState.h"

/// A character in a fight; comes with the fight.
class FightState : public BaseState {};
