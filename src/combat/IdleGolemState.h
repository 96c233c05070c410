#pragma once

#include "characters/BaseState.h"

/// The guardian golem at rest; comes with the golem.
class IdleGolemState : public BaseState {};
