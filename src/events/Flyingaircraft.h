#pragma once

#include "platform/scene/Component.h"

/// The supply plane. Empty until the supply plane is built; the map's edge knows the plane by it.
class Flyingaircraft : public Component {};
