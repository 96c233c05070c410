#pragma once

#include "characters/BaseState.h"

/// A character at rest; its idle actions come with the character.
class IdleState : public BaseState {};
