#pragma once

#include "characters/BaseState.h"

/// The base of every event state (explorer events, rescues, raids, boss fights); its event operations come with the
/// events.
class EventBaseState : public BaseState {};
