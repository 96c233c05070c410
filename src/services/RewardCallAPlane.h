#pragma once

#include <vector>

#include "events/AirDrop.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

class AdsLimit;
class AirDropUICanvas;
class GenerateTableDrop;

/// The call-a-plane reward: an offer of a crate of resources and one of food, drawn for the territory level and kept
/// until one of them drops. Its codes are 3 for the resources and 9 for the food.
class RewardCallAPlane : public Component {
public:
    // Set by the scene.
    Template<AirDrop> _airDrop;
    Template<AirDrop> _airDropFood;
    Ref<SceneObject> _spawnPosition;
    Ref<SceneObject> _spawnPositionFood;
    Ref<AdsLimit> _adsLimit;
    Ref<AirDropUICanvas> _uiAds;
    Ref<GenerateTableDrop> _generateTable;
    Ref<GenerateTableDrop> _generateTableFood;

    static constexpr float kDropHeight = 15;  // metres above the landing point where the fall begins

    /// Opens the offer panel, drawing a new offer first when the last one has dropped.
    void ShowAdsUI();
    /// Draws a new offer for the current territory level and crate-size buff.
    void RandomRewardGenerate();
    /// Code 3: the offer's resources drop, and the day's count of the button goes up.
    void GetReward();
    /// Code 9: the offer's food drops.
    void SpawnDropFoodByRewardButton();
    /// Drops a crate of `rewards` of `kind` onto `landing`; an empty list drops nothing.
    void SpawnDrop(AirDropType kind, SceneObject* landing, std::vector<AirDropReward> rewards,
                   const Template<AirDrop>& model);

    const std::vector<AirDropReward>& Offer() const { return _airDropRewards; }

private:
    std::vector<AirDropReward> _airDropRewards;
    bool _flagDropGenerated = false;
};
