/*
 * Runs the boss event with one boss at a time, taken in turn from a fixed list whose position is
 * stored between sessions. OnStart prepares and hides the bosses; ActivateEvent shows the current
 * one, sets its strength from the zone level and hands its points to the base event. A death moves
 * the list on, while DisableBoss and HideBoss put the boss away and leave the same one for the
 * next time.
 */
#include "combat/BossesContainer.h"

#include <cstdlib>

#include "combat/Enemy.h"
#include "combat/EnemyContainer.h"
#include "economy/CollectableResource.h"
#include "frame/InstanceCollection.h"
#include "frame/PlayHaptic.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Prefs.h"

namespace {

template <class Container>
void TakeChildPoints(Container& container) {
    container._points.clear();
    for (Point* point : container.Object().template FindAllInChildren<Point>(true))
        container._points.emplace_back(point);
}

}  // namespace

void BossCharactersPointsContainer::FillArray() { TakeChildPoints(*this); }
void BossAssemblePointsContainer::FillArray() { TakeChildPoints(*this); }

// The points are children of the boss, so the search includes inactive objects. An element without
// a boss keeps what it had.
void BossElement::SetPoints() {
    Enemy* boss = Boss.Get();
    if (!boss) return;
    CharacterPoints = boss->Object().FindInChildren<BossCharactersPointsContainer>(true);
    AssemblePoints = boss->Object().FindInChildren<BossAssemblePointsContainer>(true);
}

void BossesContainer::FillArray() {
    for (BossElement& element : _bosses) element.SetPoints();
}

// A stored index may not fit the present list; an index outside it falls back to 0. The result is
// still no valid index when the list is empty, so callers check that themselves.
int BossesContainer::ClampedPrefabID(int id) const { return id >= 0 && id < static_cast<int>(_bosses.size()) ? id : 0; }

// An exact level wins, otherwise the nearest row. With rows for 1, 5 and 10, level 8 takes 10
// (distance 2 against 3) and level 3 takes 1, because the equally distant 5 is not strictly
// nearer. An empty table gives null, which ActivateEvent turns into zero damage and health.
const BossProperties* BossesContainer::PropertiesFor(int zoneLvl) const {
    const BossProperties* nearest = nullptr;
    for (const BossProperties& row : _properties) {
        if (row.Lvl == zoneLvl) return &row;
        // Ties go to the lower level, the first one met in a table sorted by level.
        if (!nearest || std::abs(row.Lvl - zoneLvl) < std::abs(nearest->Lvl - zoneLvl)) nearest = &row;
    }
    return nearest;
}

void BossesContainer::OnStart() {
    _currentBossPrefabID = ClampedPrefabID(Prefs::GetInt(CurrentBossPrefab, 0));
    _currentEvent = InteractiveEvent::Boss;
    EnemyContainer* enemies =
        InstanceCollection::Instance ? InstanceCollection::Instance->EnemyContainer().Get() : nullptr;
    for (BossElement& element : _bosses) {
        Enemy* boss = element.Boss.Get();
        if (!boss) continue;
        if (enemies) enemies->InitSceneEnemy(*boss);
        boss->Object().SetActive(false);
    }
}

void BossesContainer::ActivateEvent(InteractiveEvent state, int zoneLvl, bool /*isAlive*/) {
    _currenCharacterPointID = 0;
    _currentBossPrefabID = ClampedPrefabID(_currentBossPrefabID);
    if (_bosses.empty() || !_bosses[_currentBossPrefabID].Boss) {
        // Nobody to fight: the event starts with no one, so that the scheduler ends it.
        RunPoints.clear();
        EventContainer::ActivateEvent(state);
        return;
    }
    const BossProperties* row = PropertiesFor(zoneLvl);
    BossElement& element = _bosses[_currentBossPrefabID];

    if (Enemy* previous = _currentBoss.Get()) previous->Object().SetActive(false);
    _currentBoss = nullptr;
    // The pending hide of DisableBoss looks up the current boss only when it fires, so left
    // running it would hide the boss shown below.
    _deactivateBossTween.Kill();

    Enemy& boss = *element.Boss;
    _currentBoss = &boss;
    boss.Object().SetActive(true);
    boss.InitBoss(this, element.Name, row ? row->Damage : 0, row ? row->Health : 0);
    boss.AddDeadSubscription(*this);

    Target = &boss.Object();
    AssemblePoints.clear();
    if (BossAssemblePointsContainer* points = element.AssemblePoints.Get()) AssemblePoints = points->Points();
    RunPoints = {Ref<SceneObject>(&boss.Object())};

    // It neither fights nor counts as a target while the characters gather.
    boss.IsAlive = false;
    boss.EnableToSearch = false;
    // The same boss can be activated again, so its earlier handler is removed before it is added
    // anew.
    OnActivateBoss.Remove(&boss, &Enemy::EnableToFight);
    OnActivateBoss.Add(&boss, &Enemy::EnableToFight);

    EventContainer::ActivateEvent(state);
}

// Hands out the points in a circle: with 3 points the calls give 0, 1, 2, then 0 again.
// ActivateEvent restarts the circle.
Point* BossesContainer::GetEventPoint() {
    if (_bosses.empty()) return nullptr;
    BossCharactersPointsContainer* container = _bosses[ClampedPrefabID(_currentBossPrefabID)].CharacterPoints.Get();
    if (!container || container->Points().empty()) return nullptr;
    const auto& points = container->Points();
    // BossDead can switch to a boss with fewer points without resetting this index.
    if (_currenCharacterPointID >= static_cast<int>(points.size())) _currenCharacterPointID = 0;
    Point* point = points[_currenCharacterPointID].Get();
    _currenCharacterPointID = (_currenCharacterPointID + 1) % static_cast<int>(points.size());
    return point;
}

void BossesContainer::BossDead() {
    Log::Info("Current Boss Dead");
    _deactivateBossTween.Kill();
    _currentBoss = nullptr;
    // With 3 bosses the index runs 0, 1, 2 and back to 0. It is stored at once, so the next
    // session's OnStart continues with the following boss.
    ++_currentBossPrefabID;
    if (_currentBossPrefabID >= static_cast<int>(_bosses.size())) _currentBossPrefabID = 0;
    Prefs::SetInt(CurrentBossPrefab, _currentBossPrefabID);
    if (PlayHaptic* haptic = PlayHaptic::instance) haptic->PlayHapticPreset("Success");
}

// The boss leaves its event state immediately but stays visible for the delay. It remains the
// current boss until then, so ResetEventProperties still reaches it.
void BossesContainer::DisableBoss() {
    Enemy* boss = _currentBoss.Get();
    if (boss) boss->StopBossState();
    _deactivateBossTween.Kill();
    _deactivateBossTween = After(_deactivateBossDelay, [this] {
        if (Enemy* shown = _currentBoss.Get()) shown->Object().SetActive(false);
        _currentBoss = nullptr;
    });
}

void BossesContainer::ResetEventProperties() {
    if (Enemy* boss = _currentBoss.Get()) boss->ResetBoss();
}

// Does at once what DisableBoss does after its delay, and resets the boss as well.
void BossesContainer::HideBoss() {
    _deactivateBossTween.Kill();
    Enemy* boss = _currentBoss.Get();
    if (!boss) return;
    boss->ResetBoss();
    boss->StopBossState();
    boss->Object().SetActive(false);
    _currentBoss = nullptr;
}
