#include "economy/LumberAnimator.h"

// The axe comes with the lumberjack.
void LumberAnimator::DeactivateAxe() {}
