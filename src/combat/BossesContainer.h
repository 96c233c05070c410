#pragma once

#include "events/EventContainer.h"

class Point;

/// The boss fights' event site.
class BossesContainer : public EventContainer {
public:
    // The current boss's next fighting point for a character; comes with the bosses.
    Point* GetEventPoint() { return nullptr; }
};
