#include "events/RescueState.h"

RescueState::RescueState(CharacterMover& mover, std::function<void()> lookAtTarget) { (void)mover, (void)lookAtTarget; }
