#pragma once

#include "events/EventContainer.h"

class Point;
enum class InteractiveEvent : int;

/// The boss fights' event site.
class BossesContainer : public EventContainer {
public:
    // The current boss's next fighting point for a character; comes with the bosses.
    Point* GetEventPoint() { return nullptr; }
    // Starts the boss fight of that territory level; comes with the bosses.
    void ActivateEvent(InteractiveEvent /*kind*/, int /*level*/, bool /*isAlive*/) {}
};
