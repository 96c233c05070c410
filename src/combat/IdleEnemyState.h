#pragma once

#include "characters/BaseState.h"

/// An enemy at rest; comes with the enemies.
class IdleEnemyState : public BaseState {};
