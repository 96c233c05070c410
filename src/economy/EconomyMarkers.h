#pragma once

#include "platform/scene/Component.h"

// Markers on the economy's templates; they carry no behaviour.

/// On the model of a key pickup.
class KeyCurrencyModel : public Component {};

/// On the collecting gems.
class CollectingGems : public Component {};
