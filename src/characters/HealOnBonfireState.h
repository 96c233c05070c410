#pragma once

#include "characters/BaseState.h"

/// A beaten character healing at the bonfire; comes with the healing states.
class HealOnBonfireState : public BaseState {};
