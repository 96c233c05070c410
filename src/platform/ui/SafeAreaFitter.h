#pragma once

#include "platform/scene/Component.h"

/// Keeps its element on the part of the screen that no notch or system bar covers, by setting its anchors to the safe
/// area at every layout; a change of the screen lays it out again.
class SafeAreaFitter : public Component {};
