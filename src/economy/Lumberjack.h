#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "characters/StateKind.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/timing/Routine.h"
#include "platform/timing/Tween.h"

class BackPack;
class BackpackResourceHandler;
class BaseState;
class CollectableResource;
class DialogueUI;
class ForesterWarehouseManager;
class IBuild;
class LumberAnimator;
class LumberMover;
class Point;
class ResourceStorageForester;
class StateSwitcher;
enum class CharacterState : int;

/// The forester's own worker. He chops the trees of the forester's grove unit by unit into its warehouse and, when the
/// player sends the pack, carries the whole stock to the unloading point as a crate. He is no colonist: no fighter, no
/// stats and no place in the task dispatcher, only four states, a backpack, a mover, an animator driver and a bubble.
class Lumberjack : public Component {
public:
    static constexpr const char* kGatheringSpeedKey = "lumberjack_gathering_speed";
    static constexpr const char* kMoveSpeedKey = "lumberjack_move_speed";
    static constexpr const char* kBackpackCapacityKey = "lumberjack_backpack_capacity";

    Lumberjack();
    ~Lumberjack() override;

    // Set on the template.
    Ref<LumberAnimator> _animator;
    Ref<LumberMover> _mover;
    Ref<DialogueUI> _dialogueUI;
    Ref<BackpackResourceHandler> _resources;
    /// Only the length counts: the number of forester phrases, "Phrases/forester_0" and on.
    std::vector<std::string> _messages;
    float _showMessageDelay = 15;  // real seconds between two forester phrases while he rests at a full warehouse

    /// Set by the roster before `Init`.
    Ref<ForesterWarehouseManager> _foresterManager;

    /// Called once by the roster: his points and his capacity, the forester's level. He walks to his idle point and
    /// asks for a task.
    void Init(Point* idlePoint, Point* deliveryPoint, int capacity);
    /// A trip to a grove tree: `count` units from `resource`, unloaded into `building`.
    void GoCollectResource(int count, CollectableResource& resource, IBuild& building);
    /// Takes the warehouse's whole stock out, to carry it to the unloading point.
    void GoCollectResource(ResourceStorageForester& storage);
    void GoUnload(IBuild& building);
    void GoDeliverPack(ResourceStorageForester& storage);
    /// The crate is down: the backpack capacity is the forester level again.
    void Delivered();
    /// Rest at the idle point, at once when `fast`, else after `delay` seconds; nothing when already resting.
    void GoIdle(bool fast, bool exitFromPrevious, float delay);
    void ChangeState(StateKind kind, bool exitFromPrevious);
    /// Asks the forester for his next trip.
    void GiveNewTask();
    void StopTaskForUpgrade();
    /// Clears the upgrade pause; true when he went back to an unload the pause had interrupted.
    bool ContinueTaskAfterUpgrade();
    void SetLookAtTargetPosition(Vec3 targetPosition, bool playAnimation);
    /// Ends his arrival at once.
    void SetLanded();
    void SetCapacity(int capacity) { _currentCapacity = capacity; }
    /// The collecting state's stock routine runs on him, one at a time.
    void StartStockRoutine(Routine routine);
    void StopStockRoutine() { _stockRoutine.Stop(); }
    /// Shakes the tree being chopped, at a stroke's hit.
    void ShakeResource();

    CharacterState State() const { return _state; }
    bool IsStopped() const { return _isStopped; }
    int Capacity() const { return _currentCapacity; }
    ::BackPack& BackPack() const { return *_backPack; }
    BaseState* CurrentState() const;
    Point* IdlePoint() const { return _idlePoint; }
    Point* DeliveryPoint() const { return _deliveryPoint; }

    // Raised by the mover, the clips and the states.
    Event<float> OnStartMove;
    Event<> OnStopMove;
    Event<> OnReached;
    Event<bool> OnStartCollecting;  // true: from the warehouse, no tool
    Event<> OnPutToStorage;
    Event<int, CollectableResource&> OnInitTaskFromMap;
    Event<int, ResourceStorageForester&> OnInitTaskFromStorage;
    Event<> OnCollecting;
    Event<> OnUnloaded;

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    template <class State>
    State& StateOf() const;
    void SayPhrase();
    void StopPhrases();
    void CancelPendingRest();
    void TurnToTarget();
    void RunTo(Vec3 position);
    bool WarehouseIsFull() const;

    Ref<Point> _idlePoint;
    Ref<Point> _deliveryPoint;
    Ref<IBuild> _storage;
    std::unique_ptr<::BackPack> _backPack;
    std::map<StateKind, std::unique_ptr<BaseState>> _states;
    std::unique_ptr<StateSwitcher> _stateSwitcher;
    BaseState* _previousState = nullptr;
    Vec3 _targetLookPosition{};
    int _currentCapacity = 0;
    bool _isStopped = false;
    CharacterState _state{};
    bool _listening = false;  // to his own arrival, for the turn
    Tween _phraseTween;
    Tween _lookTween;
    Tween _tiltTween;
    Tween _idleDelayTween;
    RoutineHandle _stockRoutine;
};
