#pragma once

#include <vector>

#include "characters/BaseState.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/scene/Template.h"
#include "platform/timing/Tween.h"

class Enemy;
class EnemyAnimator;
class EnemyMover;
class EnemyResourceHandler;
class RaidContainer;
class ResourceStorage;
class SceneObject;

/// A raider's behaviour: run to the storage the raid hands it and plunder it, or, without one, run to its rally point,
/// step once nearby and stand there. A fight pauses it and the fight's end resumes it where it was going.
class RaidingBaseEnemyState : public BaseState {
public:
    enum class EventState { RunToStorage = 0, RunToPoint = 1 };
    static constexpr std::size_t kMaxCarried = 10;  // loot pieces one raider shows on its back

    RaidingBaseEnemyState(Enemy& enemy, EnemyMover& mover, EnemyAnimator& animator,
                          EnemyResourceHandler* resourceHandler);
    ~RaidingBaseEnemyState() override;

    void Exit() override;
    void Pause() override;
    void Continue(EnemyMover& mover) override;

    /// Right after the enemy has become a raider: its rally point and the seconds between two loot pieces.
    void InitState(RaidContainer* container, Vec3 runPoint, float subtractingDelay);
    /// The storage has nothing more to lose: leave it for the rally point, keeping what is carried.
    void StopSubtracting();

    EventState CurrentEventState() const { return _currentState; }
    ResourceStorage* Storage() const { return _storage; }
    const std::vector<Ref<SceneObject>>& Carried() const { return _resourceList; }

private:
    void SetRunPoint();
    void Reached();
    void Plundering();
    void AddResource();
    void ActivateFightDetections(int damage, bool byCharacter);
    void Dead();
    void LeaveStorage();
    void UnbindAll();
    void DropCarried();

    Enemy& _enemy;
    EnemyMover& _mover;
    EnemyAnimator& _animator;
    EnemyResourceHandler* _resourceHandler;
    RaidContainer* _raidContainer = nullptr;
    Ref<ResourceStorage> _storage;
    const Template<SceneObject>* _collectableResource = nullptr;
    EventState _currentState = EventState::RunToPoint;
    Vec3 _runPoint{0};
    float _plunderDelay = 3;  // seconds; the raid's take interval replaces it
    std::vector<Ref<SceneObject>> _resourceList;
    bool _reachedBound = false;
    bool _deadBound = false;
    bool _damageBound = false;
    Tween _waitToCalculateRandomPointTween;
    Tween _moveToPointTween;
    Tween _plunderTween;
    Tween _lookAtStorageTween;
};
