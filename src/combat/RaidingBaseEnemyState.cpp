/*
 * Runs a raider from its assignment to its loot by way of delayed tweens and the enemy's events.
 * `InitState` claims a storage and schedules `SetRunPoint`, which picks the goal and listens for
 * the arrival; `Reached` then either plunders or waits to take a step nearby. `_storage` steers
 * all of this: while it is set the raider heads for the storage, and once it is cleared the same
 * `SetRunPoint` leads to the rally point. The bound flags mirror the subscriptions on the enemy,
 * so repeated walks and pauses neither double a handler nor remove one that is not there.
 */
#include "combat/RaidingBaseEnemyState.h"

#include "characters/AroundPlacer.h"
#include "combat/Enemy.h"
#include "combat/EnemyAnimator.h"
#include "combat/EnemyMover.h"
#include "combat/EnemyResourceHandler.h"
#include "combat/RaidContainer.h"
#include "economy/ResourceStorage.h"
#include "economy/ResourceType.h"
#include "platform/core/Format.h"
#include "platform/scene/SceneObject.h"

namespace {

constexpr float kStartSeconds = 0.6f;      // from becoming a raider to setting off
constexpr float kRandomStepSeconds = 2;    // from arriving at the rally point to the one step nearby
constexpr float kLookDelaySeconds = 0.4f;  // from arriving at the storage to turning to it
constexpr float kLookSeconds = 0.2f;

std::string PointText(Vec3 point) { return Format("({0}, {1}, {2})", point.x, point.y, point.z); }

}  // namespace

RaidingBaseEnemyState::RaidingBaseEnemyState(Enemy& enemy, EnemyMover& mover, EnemyAnimator& animator,
                                             EnemyResourceHandler* resourceHandler)
    : _enemy(enemy), _mover(mover), _animator(animator), _resourceHandler(resourceHandler) {}

RaidingBaseEnemyState::~RaidingBaseEnemyState() = default;

void RaidingBaseEnemyState::InitState(RaidContainer* container, Vec3 runPoint, float subtractingDelay) {
    _raidContainer = container;
    _runPoint = runPoint;
    _plunderDelay = subtractingDelay;
    _resourceList.clear();
    _storage = nullptr;
    _collectableResource = nullptr;
    // The place is claimed now, before the raider sets off, so the container already counts it
    // when the next raider asks. The loot pointer leads into the container's `_resourcePrefabs`,
    // so that vector must not be resized while a raider holds it.
    if (container) _storage = container->GetStorageToRaid(&_collectableResource);
    _moveToPointTween.Kill();
    _moveToPointTween = Tweens::Delay(_enemy.Object(), kStartSeconds, [this] { SetRunPoint(); }).LinkTo(*this);
}

// Also the way back after a fight and the way out of an emptied storage. Each call asks the placer
// for a new position, so a raider that returns may stand elsewhere than before.
void RaidingBaseEnemyState::SetRunPoint() {
    ResourceStorage* storage = _storage;
    AroundPlacer* placer = storage ? storage->AroundPlacer() : nullptr;
    if (storage && placer) {
        _currentState = EventState::RunToStorage;
        const Vec3 stand = placer->GiveNewPosition();
        _mover.MoveToPoint(stand, true);
        _enemy.AddAction(Format("Run Point: {0}", PointText(stand)));
    } else {
        _currentState = EventState::RunToPoint;
        _mover.MoveToPoint(_runPoint, true);
    }
    if (!_reachedBound) {
        _enemy.OnReached.Add(this, &RaidingBaseEnemyState::Reached);
        _reachedBound = true;
    }
}

void RaidingBaseEnemyState::Reached() {
    // One arrival per walk: the handler is dropped first, and `SetRunPoint` binds it again for the
    // next one.
    _enemy.OnReached.Remove(this, &RaidingBaseEnemyState::Reached);
    _reachedBound = false;
    if (_currentState == EventState::RunToPoint) {
        _mover.ResetPath();
        _waitToCalculateRandomPointTween.Kill();
        _waitToCalculateRandomPointTween = Tweens::Delay(_enemy.Object(), kRandomStepSeconds, [this] {
                                               _enemy.CalculateRaidMovePoint();
                                           }).LinkTo(*this);
        return;
    }
    ResourceStorage* storage = _storage;
    if (!storage) return;
    // A plundering raider does not look for fights; the first damage it takes turns the search on
    // again through `ActivateFightDetections`.
    _enemy.EnableToSearch = false;
    if (!_damageBound) {
        _enemy.OnTakeDamage.Add(this, &RaidingBaseEnemyState::ActivateFightDetections);
        _damageBound = true;
    }
    // This binding outlasts a pause, so the flag keeps a second arrival after a fight from adding
    // `Dead` twice.
    if (!_deadBound) {
        _enemy.OnDead.Add(this, &RaidingBaseEnemyState::Dead);
        _deadBound = true;
    }
    storage->AddEnemy(_enemy);
    _lookAtStorageTween.Kill();
    _lookAtStorageTween = Tweens::Delay(_enemy.Object(), kLookDelaySeconds, [this] {
                              // Read again when the delay ends, as the storage may have changed
                              // since the arrival.
                              ResourceStorage* at = _storage;
                              AroundPlacer* placer = at ? at->AroundPlacer() : nullptr;
                              if (!placer) return;
                              Vec3 centre = placer->CentralLookAtPoint();
                              // Taking the raider's own height makes it turn on the spot without
                              // tilting up or down.
                              centre.y = _enemy.Position().y;
                              Tweens::LookAt(_enemy.Object(), centre, kLookSeconds);
                          }).LinkTo(*this);
    Plundering();
    _animator.PlayCollectFromStorageAnimation();
}

// Each run schedules the next, so the first piece comes one delay after the arrival. At a delay of
// 1 s the tenth piece comes after 10 s; later runs add nothing, but the chain goes on until a
// pause, an exit, death or `StopSubtracting` kills it.
void RaidingBaseEnemyState::Plundering() {
    _plunderTween.Kill();
    _plunderTween = Tweens::Delay(_enemy.Object(), _plunderDelay, [this] {
                        AddResource();
                        Plundering();
                    }).LinkTo(*this);
}

// Adds one visible piece to the raider's back; the storage's stock is not changed here. The first
// piece stays where its template puts it.
void RaidingBaseEnemyState::AddResource() {
    if (_resourceList.size() >= kMaxCarried) return;
    ResourceStorage* storage = _storage;
    if (!storage || !_collectableResource || !*_collectableResource || !_resourceHandler) return;
    const ResourceType type = storage->Type();
    SceneObject& piece = (*_collectableResource)(_resourceHandler->GetHandler(type));
    _resourceList.emplace_back(&piece);
    const std::size_t n = _resourceList.size();
    if (n < 2) return;
    // Stacked in one line per kind: logs and bars side by side, stones upwards, food backwards.
    const float along = static_cast<float>(n - 1) * _resourceHandler->GetAddition(type);
    Vec3 local = piece.LocalPosition();
    switch (type) {
        case ResourceType::Tree:
        case ResourceType::Iron: local.x = along; break;
        case ResourceType::Stone: local.y = along; break;
        case ResourceType::Food: local.z = along; break;
        default: return;
    }
    piece.SetLocalPosition(local);
}

// Serves as the damage handler and as a plain call from `StopSubtracting`, so neither argument is
// read. The plunder chain is left running here.
void RaidingBaseEnemyState::ActivateFightDetections(int /*damage*/, bool /*byCharacter*/) {
    _animator.StopCollectingFromStorage();
    if (_damageBound) {
        _enemy.OnTakeDamage.Remove(this, &RaidingBaseEnemyState::ActivateFightDetections);
        _damageBound = false;
    }
    _enemy.EnableToSearch = true;
}

void RaidingBaseEnemyState::StopSubtracting() {
    ActivateFightDetections(0, false);
    _plunderTween.Kill();
    _lookAtStorageTween.Kill();
    // Cleared before `SetRunPoint`, which would otherwise send the raider back to the same
    // storage.
    _storage = nullptr;
    SetRunPoint();
}

// Needs `_storage`, so callers clear that only afterwards. It also runs for a raider still on its
// way, so `RemoveEnemy` can come without an `AddEnemy` before it.
void RaidingBaseEnemyState::LeaveStorage() {
    if (ResourceStorage* storage = _storage) storage->RemoveEnemy(_enemy);
}

// Keeps `_storage`, the carried pieces and the death and damage handlers, so `Continue` can send
// the raider back to the same storage with its loot. A start delay still pending is dropped, and
// the raider then sets off at once on resuming.
void RaidingBaseEnemyState::Pause() {
    LeaveStorage();
    if (_reachedBound) {
        _enemy.OnReached.Remove(this, &RaidingBaseEnemyState::Reached);
        _reachedBound = false;
    }
    _waitToCalculateRandomPointTween.Kill();
    _plunderTween.Kill();
    _moveToPointTween.Kill();
}

void RaidingBaseEnemyState::Continue(EnemyMover& /*mover*/) { SetRunPoint(); }

void RaidingBaseEnemyState::UnbindAll() {
    if (_deadBound) _enemy.OnDead.Remove(this, &RaidingBaseEnemyState::Dead);
    if (_reachedBound) _enemy.OnReached.Remove(this, &RaidingBaseEnemyState::Reached);
    if (_damageBound) _enemy.OnTakeDamage.Remove(this, &RaidingBaseEnemyState::ActivateFightDetections);
    _deadBound = _reachedBound = _damageBound = false;
}

void RaidingBaseEnemyState::DropCarried() {
    for (const Ref<SceneObject>& piece : _resourceList)
        if (SceneObject* kept = piece) kept->Destroy();
    _resourceList.clear();
}

void RaidingBaseEnemyState::Exit() {
    // Left without dying (the bubble takes it, or the raider is released): the storage lets it go and a reused raider
    // starts with an empty back.
    LeaveStorage();
    _storage = nullptr;
    DropCarried();
    UnbindAll();
    _waitToCalculateRandomPointTween.Kill();
    _moveToPointTween.Kill();
    _plunderTween.Kill();
    _lookAtStorageTween.Kill();
}

// Does the same clean-up as `Exit`. Whichever of the two runs second finds no storage, an empty
// list and cleared flags, so nothing is released twice.
void RaidingBaseEnemyState::Dead() {
    DropCarried();
    LeaveStorage();
    _storage = nullptr;
    UnbindAll();
    _waitToCalculateRandomPointTween.Kill();
    _moveToPointTween.Kill();
    _plunderTween.Kill();
    _lookAtStorageTween.Kill();
}
