#pragma once

#include "platform/scene/Component.h"

/// Moves the lumberjack; comes with the lumberjack.
class LumberMover : public Component {};
