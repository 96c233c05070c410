#pragma once

#include "platform/scene/Component.h"

class CharacterStats;
class UpgradeFoodStatsView;

/// Binds the six views of the food-upgrade window to the six upgrades of the shared stats: a press buys the next
/// level with food at the price and level that the view showed, then every view is redrawn from the stats.
class UpgradeByFoodButtons : public Component {
public:
    // Set by the scene.
    Ref<UpgradeFoodStatsView> MoveSpeed;
    Ref<UpgradeFoodStatsView> BuildingSpeed;
    Ref<UpgradeFoodStatsView> WoodGatheringSpeed;
    Ref<UpgradeFoodStatsView> StoneGatherinSpeed;
    Ref<UpgradeFoodStatsView> FoodGatherinSpeed;
    Ref<UpgradeFoodStatsView> IronGatherinSpeed;

    /// Sets every view's price and level from the stats.
    void UpgradeView();

    void BuyUpgradeBuildingMoveSpeed(UpgradeFoodStatsView& view, int price, int level);
    void BuyUpgradeBuildingSpeed(UpgradeFoodStatsView& view, int price, int level);
    void BuyUpgradeGatheringWood(UpgradeFoodStatsView& view, int price, int level);
    void BuyUpgradeGatheringStone(UpgradeFoodStatsView& view, int price, int level);
    void BuyUpgradeGatgeringFood(UpgradeFoodStatsView& view, int price, int level);
    void BuyUpgradeGatheringIron(UpgradeFoodStatsView& view, int price, int level);
    /// At the tutorial's food-upgrade step: moves the tutorial on and shows the next hint.
    void TrySCloseHint();

private:
    void OnStart() override;
    /// The common steps of a purchase; `upgrade` raises the stat by a level.
    bool Buy(UpgradeFoodStatsView& view, int price, int level, void (CharacterStats::*upgrade)());

    Ref<CharacterStats> _stats;
};
