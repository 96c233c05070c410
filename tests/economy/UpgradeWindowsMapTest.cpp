/*
 * Loads the map from different saved states and checks the buff's effect on storage size and which
 * boost and upgrade controls can be reached. Saved values are written before Load, and the
 * interface tests run for a moment before they read or tap a control.
 */
#include <string>

#include <gtest/gtest.h>

#include "economy/BuffBlock.h"
#include "economy/BuffsForGems.h"
#include "economy/BuildingBase.h"
#include "economy/ResourceStorage.h"
#include "economy/ResourceType.h"
#include "economy/ResourcesInstance.h"
#include "frame/InstanceCollection.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Ui.h"
#include "support/GameSceneTest.h"

namespace {

class UpgradeWindowsOnTheMap : public GameSceneTest {
protected:
    // The name must match exactly, and a target that is listed but not reachable counts as not
    // shown.
    static bool IsShown(std::string_view name) {
        for (const Ui::Target& target : Ui::Targets()) {
            if (target.name == name && target.reachable) return true;
        }
        return false;
    }
};

TEST_F(UpgradeWindowsOnTheMap, ASavedStorageBuffIsInForceWhenTheStoragesStart) {
    const std::string food = std::string(ResourceStorage::kMaxAmountKeyPrefix) + "Food";
    // This is the size without the buff. Level 2 gives a factor of 1.2, so the storage starts with
    // 50 * 1.2 = 60.
    Prefs::SetInt(food, 50);
    Prefs::SetInt(BuffBlock::LevelKey(4), 2);
    Load("map_1");
    EXPECT_FLOAT_EQ(InstanceCollection::Instance->BuffsForGems()->StorageSizeBuff(), 1.2f);
    EXPECT_EQ(ResourcesInstance::Instance->GetConcreteStorage(ResourceType::Food)->MaxAmount(), 60);
}

TEST_F(UpgradeWindowsOnTheMap, ANewColonyHasNoBoostsAndItsUpgradesWaitForTheFoodStorage) {
    Load("map_1");
    RunFor(0.5f);
    EXPECT_FALSE(IsShown("hud/buffs")) << "a new colony has no boosts yet";
    EXPECT_FALSE(IsShown("hud/upgrades")) << "food buys upgrades once it can be stored";
}

TEST_F(UpgradeWindowsOnTheMap, TheUpgradesOpenOnceTheFoodStorageIsBuilt) {
    // The food storage is saved as built under its number and its name.
    Prefs::SetInt("craft_lvl_4", 1);
    Prefs::SetInt("craft_lvl_food_storage", 1);
    Load("map_1");
    RunFor(0.5f);
    TapShown("hud/upgrades");
    RunFor(0.5f);
    EXPECT_TRUE(IsShown("upgrades/close"));
    EXPECT_FALSE(IsShown("upgrades/move_speed")) << "no food yet";
}

TEST_F(UpgradeWindowsOnTheMap, TheBoostButtonShowsAfterEnoughCraftsAndOpensTheBuffWindow) {
    // Only the craft count is saved, no gems, so the button must appear on crafts alone.
    Prefs::SetInt(BuildingBase::kCraftsDoneAmountKey, 20);
    Load("map_1");
    RunFor(0.5f);
    TapShown("hud/buffs");
    RunFor(0.5f);
    EXPECT_FALSE(IsShown("buffs/row_1")) << "no gems yet";
    EXPECT_TRUE(IsShown("buffs/row_7"));
}

}  // namespace
