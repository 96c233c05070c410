#pragma once

#include "characters/BaseState.h"

/// A captive pacing in its cage; comes with the captives.
class ImprisonedState : public BaseState {};
