/*
 * Counts whole ticks towards a randomly drawn delay and launches the supply plane once the delay
 * is used up. A launch draws the offer into `_airDropRewards`, which both the panel and the
 * dropped crate read later, then switches the plane on and restarts the count. The plane answers
 * through two events, subscribed while this component is enabled: a tap opens the panel and stops
 * the plane, and its switching off clears `_isFlying` so that counting can go on. No tick counts
 * until `_firstStarted` is set.
 */
#include "events/FlyManager.h"

#include <string>

#include "economy/CraftManager.h"
#include "economy/ResourceType.h"
#include "economy/ResourcesInstance.h"
#include "events/AirDropUICanvas.h"
#include "events/Flyingaircraft.h"
#include "events/GenerateTableDrop.h"
#include "frame/CanvasUIScreens.h"
#include "frame/EventManager.h"
#include "frame/InstanceCollection.h"
#include "platform/core/Random.h"
#include "platform/storage/Prefs.h"
#include "platform/timing/Time.h"
#include "services/OfflineReward.h"

namespace {

const std::string kTreeStorageLevelKey = std::string{CraftManager::kCraftLevelKeyPrefix} + "tree_storage";
constexpr float kTick = 1;  // seconds

}  // namespace

void FlyManager::OnEnable() {
    if (Flyingaircraft* plane = _flyingaircraft) {
        plane->IsClicked.Add(this, &FlyManager::ShowAdsUI);
        plane->IsDisabled.Add(this, &FlyManager::FlyingFinished);
    }
    // Each enabling draws a fresh delay, and OnDisable zeroes the count, so seconds counted before
    // a disable are not carried over.
    UpdateCurrentRespawnTimer();
}

void FlyManager::OnDisable() {
    if (Flyingaircraft* plane = _flyingaircraft) {
        plane->IsClicked.Remove(this, &FlyManager::ShowAdsUI);
        plane->IsDisabled.Remove(this, &FlyManager::FlyingFinished);
    }
    _localResawpnTimer = 0;
}

void FlyManager::OnStart() {
    if (Prefs::GetInt(kTreeStorageLevelKey, 0) <= 0) {
        // With the saved level at 0 there is no scripted first flight; the build event only opens
        // the counting in OnUpdate, so a full drawn delay still passes first.
        if (EventManager* bus = EventManager::Instance) bus->OnTreeStoragedBuilt.Add(this, &FlyManager::FirstStared);
        return;
    }
    StartRoutine(FirstFlight());
}

// The first flight asks for none of the conditions.
Routine FlyManager::FirstFlight() {
    co_await Seconds{static_cast<float>(_firstTimer)};
    LaunchFlight();
    FirstStared();
}

void FlyManager::FirstStared() { _firstStarted = true; }

void FlyManager::UpdateCurrentRespawnTimer() { _currentRespawnTime = Random::Float(_minTimerSec, _maxTimerSec); }

void FlyManager::OnUpdate() {
    if (!_firstStarted) return;
    _upateTimer += Time::Delta();
    // The timer restarts from zero and adds at most one count a frame: with frames of 0.4 s a
    // count comes after 1.2 s.
    if (_upateTimer <= kTick) return;
    _upateTimer = 0;
    if (!ConditionForFly()) return;
    _localResawpnTimer += 1;
    // The count moves in whole steps while the delay is fractional: a delay of 150.5 launches at
    // count 151.
    if (_currentRespawnTime > _localResawpnTimer) return;
    InstanceCollection* registry = InstanceCollection::Instance;
    if (OfflineReward* offline = registry ? registry->OfflineReward().Get() : nullptr) offline->UpdateLastSessionTime();
    LaunchFlight();
}

void FlyManager::LaunchFlight() {
    _isFlying = true;
    RandomRewardGenerate();
    if (Flyingaircraft* plane = _flyingaircraft) plane->TurnOnObject();
    UpdateCurrentRespawnTimer();
    _localResawpnTimer = 0;
    // Raised last, so listeners already find the new offer, the next delay and a zero count.
    FlyDeparted.Raise();
}

bool FlyManager::ConditionForFly() const {
    if (_isFlying) return false;
    ResourcesInstance* storages = ResourcesInstance::Instance;
    if (!storages || storages->GetAllUnlocked().empty()) return false;
    InstanceCollection* registry = InstanceCollection::Instance;
    CanvasUIScreens* screens = registry ? registry->CanvasUIScreens().Get() : nullptr;
    // A missing screen manager does not hold flights back, while a missing storage list above
    // does.
    return !screens || screens->GetCanvasMode() == CanvasMode::NormalMode;
}

bool FlyManager::CallPlaneAsYouTubeReward() {
    const bool may = ConditionForFly();
    // Filling the count up to the delay lets the normal path in OnUpdate do the launch: 180 of 180
    // becomes 181 at the next counted second. The conditions are tested again there, and the
    // filled count is kept if they fail meanwhile.
    if (may) _localResawpnTimer = _currentRespawnTime;
    return may;
}

void FlyManager::RandomRewardGenerate() { _airDropRewards = DrawPlaneOffer(_generateTable, _generateTableFood); }

void FlyManager::FlyingFinished() {
    _isFlying = false;
    Ariived.Raise();
}

void FlyManager::ShowAdsUI() {
    if (AirDropUICanvas* panel = _uiAds) {
        panel->SetVisualRes(_airDropRewards);
        panel->TurnOn(AirDropUiType::Plane);
    }
    if (Flyingaircraft* plane = _flyingaircraft) plane->StopFly();
}

void FlyManager::CloseAdsUI() {
    if (AirDropUICanvas* panel = _uiAds) panel->TurnOff();
    if (Flyingaircraft* plane = _flyingaircraft) plane->StartFly();
}

void FlyManager::ShowAdsAndGiveReward() { Pay(false, _groundPosition); }
void FlyManager::ShowAdsAndGiveRewardFood() { Pay(true, _groundPositionFood); }
void FlyManager::GetRewardFood() { Pay(true, _groundPosition); }

void FlyManager::Pay(bool food, SceneObject* landing) {
    if (Flyingaircraft* plane = _flyingaircraft; plane && landing) {
        plane->ReleaseAirDrop(*landing, RewardsOfPart(_airDropRewards, food));
    }
    // Runs even when nothing was dropped, because ShowAdsUI set the plane's speed to zero and only
    // StartFly restores it.
    CloseAdsUI();
}
