#pragma once

#include "platform/scene/Component.h"

/// Moves an enemy; comes with the enemies.
class EnemyMover : public Component {};
