#pragma once

#include <string>
#include <vector>

#include "events/EventContainer.h"
#include "platform/timing/Tween.h"

class Enemy;
class Point;

/// The boss's fighting points round it: where the characters stand to fight.
class BossCharactersPointsContainer : public Component {
public:
    const std::vector<Ref<Point>>& Points() const { return _points; }
    /// Takes every point among the children, hidden ones included.
    void FillArray();

    std::vector<Ref<Point>> _points;
};

/// Where the characters gather before they close in on the boss.
class BossAssemblePointsContainer : public Component {
public:
    const std::vector<Ref<Point>>& Points() const { return _points; }
    /// Takes every point among the children, hidden ones included.
    void FillArray();

    std::vector<Ref<Point>> _points;
};

/// One boss in the turn order.
struct BossElement {
    std::string Name;  // shown on the boss's health bar
    Ref<Enemy> Boss;
    Ref<BossCharactersPointsContainer> CharacterPoints;
    Ref<BossAssemblePointsContainer> AssemblePoints;

    /// Takes the first point containers among the boss's children.
    void SetPoints();
};

/// A boss's strength at one territory level.
struct BossProperties {
    int Lvl = 1;
    int Damage = 0;
    int Health = 0;
};

/// The boss fight's event site. The bosses take turns: each kill moves on to the next and saves its index; a boss that
/// survives comes back with the health it had left.
class BossesContainer : public EventContainer {
public:
    /// Index into the bosses of the one in turn.
    static constexpr const char* CurrentBossPrefab = "current_boss_prefab";
    /// 1 while a boss that has not been killed is pending; written by the scheduler and the boss's death.
    static constexpr const char* kBossAliveKey = "BossAlive";

    // Set by the scene.
    float _deactivateBossDelay = 5;  // seconds a surviving boss stays in the world after the characters have lost
    std::vector<BossElement> _bosses;
    std::vector<BossProperties> _properties;

    using EventContainer::ActivateEvent;
    /// Shows and sets up the boss in turn with the strength of `zoneLvl`, and sends every active character to it.
    void ActivateEvent(InteractiveEvent state, int zoneLvl, bool isAlive);
    /// The current boss's next fighting point, in turn; null when the boss has none.
    Point* GetEventPoint();
    /// The boss was killed: the next boss is in turn.
    void BossDead();
    /// The event was lost: the boss stops and goes a little later.
    void DisableBoss();
    void ResetEventProperties() override;
    /// Takes the boss out of the world at once: an event that found nobody to fight it.
    void HideBoss();
    /// Points every element at its boss's point containers.
    void FillArray();

    Enemy* CurrentBoss() const { return _currentBoss.Get(); }
    int CurrentBossPrefabID() const { return _currentBossPrefabID; }
    /// The row of that level, else the row of the nearest level; null without rows.
    const BossProperties* PropertiesFor(int zoneLvl) const;

protected:
    void OnStart() override;

private:
    /// The saved index, 0 when it points past the bosses.
    int ClampedPrefabID(int id) const;

    Ref<Enemy> _currentBoss;
    int _currentBossPrefabID = 0;
    int _currenCharacterPointID = 0;
    Tween _deactivateBossTween;
};
