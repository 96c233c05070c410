#include "combat/RaidBossState.h"

RaidBossState::RaidBossState(Character& character, CharacterMover& mover) { (void)character, (void)mover; }
