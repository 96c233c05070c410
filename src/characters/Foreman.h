#pragma once

#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/timing/Tween.h"

class DialogueUI;
class ForemanAnimator;
class ForemanEmotions;
class ForemanMover;
class IBuild;
class Point;
class RandomPhrase;

enum class ForemanState : int { Idle = 0, WaitForBuilding = 1, Building = 2, ContinueBuilding = 3, Raid = 4 };
enum class ForemanBuildingState : int { Null = 0, WaitForeBuilding = 1, Building = 2 };
enum class ForemanEmotionType : int { Idle = 0, WaitForBuilding = 1, Building = 2, Raid = 3 };

/// The figure who supervises construction: wanders while nothing is built, waits and hammers at the active site, hides
/// during raids, and comments. No fighter, no worker, not in the roster list.
class Foreman : public Component {
public:
    // Set on the template.
    Ref<ForemanMover> _mover;
    Ref<ForemanAnimator> _animator;
    Ref<ForemanEmotions> _emotions;
    Ref<DialogueUI> _dialogue;
    Ref<SceneObject> _summonSign;
    float _waitOnIdlePointDuration = 5;  // seconds of rest at an idle point
    float _emotionShowDelay = 5;         // seconds between two emoji rolls
    int _actionChance = 50;              // the idle action plays when a draw from 0 to 100 is above it

    void Init(std::vector<Ref<Point>> idleMovePoints, Point* raidIdlePoint);
    void ActivateSign();
    void ActivateRaid();
    void DeactivateRaid();

    // From the construction sites.
    void SetBuilding(IBuild* building);
    void WaitForBuild();
    void StartBuilding();
    void ContinueBuilding();
    void StopBuilding();

    // Animation events of his model.
    void Land();
    void Step() {}
    void DoAction();

    /// Turns him to face `point` at his own height.
    void LookAtTarget(Vec3 point);
    /// One emoji roll of that kind; `building` also replays the build animation, `repeat` rolls again later.
    void ShowEmotion(ForemanEmotionType emotion, bool building, bool repeat);

    ForemanState CurrentState() const;
    ForemanBuildingState CurrentBuildingState() const;
    Point* CurrentPoint() const { return _currentPoint.Get(); }

    Event<int> OnStartMove;  // 1 walk, 2 run
    Event<> OnStopMove;
    Event<> OnIdleAction;
    Event<> OnReached;
    Event<> OnWaitForBuilding;
    Event<> OnBuilding;
    Event<> OnStopBuilding;
    Event<> OnStartRaid;
    Event<> OnStopRaid;

protected:
    /// Listens to his clips' events.
    void OnCreate() override;

private:
    void MoveToRandomPoint();
    void WanderLater(float seconds);
    void RunToSite();
    void OnArrived();
    void IdleActionRoll();
    void StartEmotionRolls(ForemanEmotionType emotion, bool building, float delay);
    void CancelTimers();
    void Say(const std::string& text);
    Vec3 SiteLookAtPoint() const;

    Ref<IBuild> _currentBuilding;
    std::vector<Ref<Point>> _idleMovePoint;
    Ref<Point> _currentPoint;
    Ref<Point> _raidIdlePoint;
    Ref<RandomPhrase> _randomPhrase;
    ForemanState _currentState = ForemanState::Idle;
    ForemanBuildingState _currentBuildingState = ForemanBuildingState::Null;
    Tween _emotionTimer;
    Tween _wanderTimer;
    Tween _lookAtTween;
};
