#pragma once

#include "platform/scene/Component.h"

/// Moves the guardian golem; comes with the golem.
class GolemMover : public Component {};
