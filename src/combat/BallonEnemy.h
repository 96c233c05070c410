#pragma once

#include "characters/Fighter.h"

/// The balloon of the bubble spell: counts as a living combatant on the player's side; comes with the spells.
class BallonEnemy : public Fighter {};
