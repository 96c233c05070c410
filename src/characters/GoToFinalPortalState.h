#pragma once

#include "characters/BaseState.h"

/// A character on its final run through the portal; comes with the final portal.
class GoToFinalPortalState : public BaseState {};
