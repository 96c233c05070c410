#pragma once

#include "platform/scene/Component.h"

/// Marks a place in the scene; it has no behaviour of its own.
class ReleasePoint : public Component {};
