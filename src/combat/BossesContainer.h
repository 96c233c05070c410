#pragma once

#include "events/EventContainer.h"

class Point;

/// The boss fights' event site.
class BossesContainer : public EventContainer {
public:
    /// 1 while a boss of the day stands alive on the map.
    static constexpr const char* kBossAliveKey = "BossAlive";

    // The current boss's next fighting point for a character; comes with the bosses.
    Point* GetEventPoint() { return nullptr; }
    // The boss has died; comes with the bosses.
    void BossDead() {}
};
