#include "characters/CharacterAnimator.h"

// The tools in hand come with the colonists' tools.
void CharacterAnimator::DeactivateTool() {}
