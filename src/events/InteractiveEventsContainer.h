#pragma once

#include "events/EventContainer.h"

/// The event container of the explorer sites: the cave, the party and the excavations. Its events come with the
/// explorer sites.
class InteractiveEventsContainer : public EventContainer {};
