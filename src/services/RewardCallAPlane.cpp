#include "services/RewardCallAPlane.h"

#include <algorithm>

#include "economy/ResourceStorage.h"
#include "economy/ResourceType.h"
#include "economy/ResourcesInstance.h"
#include "events/AirDropUICanvas.h"
#include "events/GenerateTableDrop.h"
#include "events/LoadPaidDrop.h"
#include "services/AdsLimit.h"

void RewardCallAPlane::RandomRewardGenerate() {
    _airDropRewards.clear();
    ResourcesInstance* storages = ResourcesInstance::Instance;
    if (!storages) return;
    for (ResourceStorage* storage : storages->GetRandomUnlockedForFlyReward()) {
        const ResourceType type = storage->Type();
        GenerateTableDrop* table = type == ResourceType::Food ? _generateTableFood.Get() : _generateTable.Get();
        _airDropRewards.emplace_back(storage->Icon(), table ? table->GetAmountReward(type) : 0, type);
    }
}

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

std::vector<AirDropReward> RewardCallAPlane::Part(bool food) const {
    std::vector<AirDropReward> part;
    std::copy_if(_airDropRewards.begin(), _airDropRewards.end(), std::back_inserter(part),
                 [food](const AirDropReward& reward) { return (reward.Type == ResourceType::Food) == food; });
    return part;
}

void RewardCallAPlane::GetReward() {
    SpawnDrop(AirDropType::Common, _spawnPosition, Part(false), _airDrop);
    if (AdsLimit* limit = _adsLimit) limit->AddToCounter();
    if (AirDropUICanvas* panel = _uiAds) panel->TurnOff();
}

void RewardCallAPlane::SpawnDropFoodByRewardButton() {
    SpawnDrop(AirDropType::Food, _spawnPositionFood, Part(true), _airDropFood);
    if (AirDropUICanvas* panel = _uiAds) panel->TurnOff();
}

void RewardCallAPlane::SpawnDrop(AirDropType kind, SceneObject* landing, std::vector<AirDropReward> rewards,
                                 const Template<AirDrop>& model) {
    // An empty part has nothing to drop, and the offer stands.
    if (rewards.empty() || !landing || !model) return;
    DropCrate(model, kind, landing->Position() + Vec3{0, kDropHeight, 0}, *landing, std::move(rewards));
    _flagDropGenerated = false;
}
