#pragma once

#include "characters/BaseState.h"

/// The guardian golem in a fight; comes with the golem.
class FightGolemState : public BaseState {};
