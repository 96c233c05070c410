#pragma once

#include "platform/animation/AnimatorBehaviour.h"

// The behaviours of a colonist's arrival through the portal and of the first start's opening walk. They come to life
// with the roster and the territory; until then they do nothing.

/// On the landing state: tells the roster that a colonist has landed.
class LandingAnimationBehaviour : public AnimatorBehaviour {};

/// On the first start's look-around: the two opening phrases.
class LookAround : public AnimatorBehaviour {};

/// On the first start's walk: turns toward the crystal and walks until close to it.
class WalkToActivate : public AnimatorBehaviour {};

/// At the end of the first start's sequence: clears the start flags.
class ActivateZone : public AnimatorBehaviour {};
