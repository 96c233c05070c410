#pragma once

#include "characters/BaseState.h"

/// An enemy in a fight; comes with the enemies.
class FightEnemyState : public BaseState {};
