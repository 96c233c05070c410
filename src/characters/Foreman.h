#pragma once

#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

class IBuild;
class Point;

enum class ForemanState : int { Idle = 0, WaitForBuilding = 1, Building = 2, ContinueBuilding = 3, Raid = 4 };
enum class ForemanBuildingState : int { Null = 0, WaitForeBuilding = 1, Building = 2 };
enum class ForemanEmotionType : int { Idle = 0, WaitForBuilding = 1, Building = 2, Raid = 3 };

/// The figure who supervises construction: wanders while nothing is built, waits and hammers at the active site, hides
/// during raids, and comments. No fighter, no worker, not in the roster list.
class Foreman : public Component {
public:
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

    ForemanState CurrentState() const;
    ForemanBuildingState CurrentBuildingState() const;

    Event<int> OnStartMove;  // 1 walk, 2 run
    Event<> OnStopMove;
    Event<> OnIdleAction;
    Event<> OnReached;
    Event<> OnWaitForBuilding;
    Event<> OnBuilding;
    Event<> OnStopBuilding;
    Event<> OnStartRaid;
    Event<> OnStopRaid;
};
