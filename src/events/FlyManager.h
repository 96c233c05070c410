#pragma once

#include <vector>

#include "events/AirDrop.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

class AirDropUICanvas;
class Flyingaircraft;
class GenerateTableDrop;

/// Sends the supply plane now and then. The time between flights counts only the seconds in which no plane is out, a
/// storage is unlocked and the screen is in its normal mode; the first flight comes 30 seconds after the start, or,
/// before the wood storage stands, a drawn time after it is built. A tap on the plane opens the offer of what it
/// carries; the part chosen drops as a crate.
class FlyManager : public Component {
public:
    // Set by the scene.
    float _minTimerSec = 120;
    float _maxTimerSec = 240;
    int _firstTimer = 30;  // seconds
    Ref<AirDropUICanvas> _uiAds;
    Ref<Flyingaircraft> _flyingaircraft;
    Ref<SceneObject> _groundPosition;
    Ref<SceneObject> _groundPositionFood;
    Ref<GenerateTableDrop> _generateTable;
    Ref<GenerateTableDrop> _generateTableFood;

    /// A plane sets out; a plane has gone.
    Event<> FlyDeparted;
    Event<> Ariived;

    /// The plane's tap: the offer opens and the plane hangs still.
    void ShowAdsUI();
    /// The panel's close button: the plane flies on.
    void CloseAdsUI();
    /// Drops the offer's non-food part at the crate point.
    void ShowAdsAndGiveReward();
    /// Drops the offer's food at the food point.
    void ShowAdsAndGiveRewardFood();
    /// Drops the offer's food at the crate point.
    void GetRewardFood();
    /// Has the next counted second launch a flight, when one may start; returns whether it may.
    bool CallPlaneAsYouTubeReward();
    /// A flight may start: no plane is out, a storage is unlocked and the screen is in its normal mode.
    bool ConditionForFly() const;

    bool IsFlying() const { return _isFlying; }
    bool IsStarted() const { return _firstStarted; }
    float CurrentRespawnTime() const { return _currentRespawnTime; }
    float CountedSeconds() const { return _localResawpnTimer; }
    const std::vector<AirDropReward>& Offer() const { return _airDropRewards; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void FirstStared();
    void FlyingFinished();
    void RandomRewardGenerate();
    void UpdateCurrentRespawnTimer();
    void LaunchFlight();
    Routine FirstFlight();
    /// Drops the rewards that `food` selects onto `landing`, then closes the panel and sends the plane on.
    void Pay(bool food, SceneObject* landing);

    float _currentRespawnTime = 0;
    float _localResawpnTimer = 0;
    bool _isFlying = false;
    bool _firstStarted = false;
    float _upateTimer = 0;
    std::vector<AirDropReward> _airDropRewards;
};
