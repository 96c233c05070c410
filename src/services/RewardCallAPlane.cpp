/*
 * Keeps one drawn offer, shows it in the panel and drops either its resources or its food as a
 * crate. ShowAdsUI draws only when no offer stands, so reopening the panel shows the same amounts.
 * Both claims go through SpawnDrop, which ends the offer once a crate falls.
 */
#include "services/RewardCallAPlane.h"

#include "economy/ResourceType.h"
#include "events/AirDropUICanvas.h"
#include "events/GenerateTableDrop.h"
#include "events/LoadPaidDrop.h"
#include "services/AdsLimit.h"

void RewardCallAPlane::RandomRewardGenerate() { _airDropRewards = DrawPlaneOffer(_generateTable, _generateTableFood); }

void RewardCallAPlane::ShowAdsUI() {
    if (!_flagDropGenerated) {
        RandomRewardGenerate();
        _flagDropGenerated = true;
    }
    if (AirDropUICanvas* panel = _uiAds) {
        panel->SetVisualRes(_airDropRewards);
        panel->TurnOn(AirDropUiType::AdButton);
    }
}

void RewardCallAPlane::GetReward() {
    SpawnDrop(AirDropType::Common, _spawnPosition, RewardsOfPart(_airDropRewards, false), _airDrop);
    if (AdsLimit* limit = _adsLimit) limit->AddToCounter();
    if (AirDropUICanvas* panel = _uiAds) panel->TurnOff();
}

// Unlike GetReward, this leaves the limit counter alone.
void RewardCallAPlane::SpawnDropFoodByRewardButton() {
    SpawnDrop(AirDropType::Food, _spawnPositionFood, RewardsOfPart(_airDropRewards, true), _airDropFood);
    if (AirDropUICanvas* panel = _uiAds) panel->TurnOff();
}

void RewardCallAPlane::SpawnDrop(AirDropType kind, SceneObject* landing, std::vector<AirDropReward> rewards,
                                 const Template<AirDrop>& model) {
    // An empty part has nothing to drop, and the offer stands.
    if (rewards.empty() || !landing || !model) return;
    // The crate starts straight above its landing point: for a point at height 2 it begins at 17.
    DropCrate(model, kind, landing->Position() + Vec3{0, kDropHeight, 0}, *landing, std::move(rewards));
    // Either crate ends the whole offer, so the part not taken is replaced at the next ShowAdsUI.
    _flagDropGenerated = false;
}
