#pragma once

#include "characters/BaseState.h"

/// The lumberjack at rest; comes with the lumberjack.
class IdleLumberState : public BaseState {};
