/*
 * Tests the characters' stats: loading them, the price and duration formulas, upgrades and the
 * speed boost. LoadData fills the current values from Prefs or from the defaults, and each Change
 * method raises a level or a value and writes it back. Tests look at the value, the saved key and
 * the events raised, because these differ between stats. Prefs is shared by the components of a
 * test, so keys and defaults are set before LoadData.
 */
#include <vector>

#include <gtest/gtest.h>

#include "characters/CharacterStats.h"
#include "platform/storage/Prefs.h"
#include "support/EngineTest.h"

namespace {

class Stats : public EngineTest {
protected:
    // For tests that need no other defaults. Those that do add the component themselves and load
    // it after changing its fields.
    CharacterStats& Loaded() {
        CharacterStats& stats = Root().AddChild("roster").Add<CharacterStats>();
        stats.LoadData();
        return stats;
    }
};

TEST_F(Stats, AFreshSaveLoadsTheDefaultsAtLevelOneAndBasePrices) {
    CharacterStats& stats = Root().AddChild("roster").Add<CharacterStats>();
    // Two bases are changed and the wood price is left alone, so a price that used another stat's
    // base would show.
    stats._baseMoveSpeedPrice = 7;
    stats._baseIronGatheringDurationPrice = 3;
    stats.LoadData();
    EXPECT_EQ(stats.CurrentCharactersCount, 1);
    EXPECT_EQ(stats.CurrentMoveSpeed, 6);
    EXPECT_EQ(stats.CurrentBackpackCapacity, 1);
    EXPECT_EQ(stats.CurrentBuildingTime, 1);
    EXPECT_EQ(stats.CurrentBuildingSpeed, 1);
    for (float duration : {stats.CurrentWoodGatheringSpeed, stats.CurrentStoneGatheringSpeed,
                           stats.CurrentFoodGatheringSpeed, stats.CurrentIronGatheringSpeed}) {
        EXPECT_EQ(duration, 3);
    }
    EXPECT_EQ(stats.CurrentHealth, 8);
    EXPECT_EQ(stats.CurrentDamage, 1);
    for (int level : {stats.MoveSpeedLvl(), stats.BackpackCapacityLvl(), stats.BuildingTimeLvl(),
                      stats.BuildingSpeedLvl(), stats.WoodGatheringSpeedlvl(), stats.IronGatheringSpeedlvl()}) {
        EXPECT_EQ(level, 1);
    }
    EXPECT_EQ(stats.CurrentMoveSpeedPrice(), 7);
    EXPECT_EQ(stats.CurrentIronGatheringDurationPrice(), 3);
    EXPECT_EQ(stats.CurrentWoodGatheringDurationPrice(), 1);
}

TEST_F(Stats, PricesGrowByLevelAndRoundHalvesToEven) {
    CharacterStats& stats = Loaded();
    // The price is the base times 1.25 for each level above the first, rounded once at the end.
    // Base 10 at level 3 gives 15.625 and so 16, where rounding at each level would give 12 x 1.25
    // = 15. Level 2 gives 12.5, which goes to the even 12.
    const std::vector<int> baseOne{1, 1, 2, 2, 2, 3, 4, 5, 6, 7};
    for (int level = 1; level <= 10; ++level) EXPECT_EQ(stats.CalculatePriceByLevel(1, level), baseOne[level - 1]);
    const std::vector<int> baseTen{10, 12, 16, 20, 24};
    for (int level = 1; level <= 5; ++level) EXPECT_EQ(stats.CalculatePriceByLevel(10, level), baseTen[level - 1]);
    // Rounded at level 20 first, then after the second factor: 694 x 1.25 = 867.5.
    EXPECT_EQ(stats.CalculatePriceByLevel(10, 20), 694);
    EXPECT_EQ(stats.CalculatePriceByLevel(10, 21), 868);
    // From 694 again: 694 x 1.25 x 1.25 = 1084.375. Going on from the rounded 868 would give 1085.
    EXPECT_EQ(stats.CalculatePriceByLevel(10, 22), 1084);
    stats._multiUpgradePriceSecondHalf = 2;
    // The second factor acts only above level 20, on the rounded 694.
    EXPECT_EQ(stats.CalculatePriceByLevel(10, 21), 1388);
}

TEST_F(Stats, GatheringDurationsFollowTheLevelAndTheBoost) {
    struct Case {
        int level;
        int factor;
        bool boosted;
        float seconds;
    };
    // From level 2 on, a level takes off its own number of steps: 3 - 2 x 0.1 = 2.8. Level 1
    // without a boost stays at the full 3, but boosted it loses its step before the division: 2.9
    // / 2 = 1.45. At level 30 nothing is left.
    for (const Case& c : std::vector<Case>{{1, 1, false, 3.0f},
                                           {2, 1, false, 2.8f},
                                           {3, 1, false, 2.7f},
                                           {5, 1, false, 2.5f},
                                           {1, 2, true, 1.45f},
                                           {2, 2, true, 1.4f},
                                           {5, 2, true, 1.25f},
                                           {30, 1, false, 0.0f}}) {
        EXPECT_FLOAT_EQ(CharacterStats::CalculateGatheringDuration(3, 0.1f, c.level, c.factor, c.boosted), c.seconds)
            << "level " << c.level << ", factor " << c.factor;
    }
}

TEST_F(Stats, AWoodUpgradeRaisesTheLevelSavesAndTellsTheCharacters) {
    CharacterStats& stats = Loaded();
    std::vector<const char*> told;
    // Both handlers write into one list, so their order is tested as well as their number.
    stats.OnUpgrade.Bind(stats, [&] { told.push_back("upgrade"); });
    stats.OnStatsChange.Bind(stats, [&] { told.push_back("stats"); });
    stats.ChangeGatheringWood();
    EXPECT_EQ(stats.WoodGatheringSpeedlvl(), 2);
    EXPECT_FLOAT_EQ(stats.CurrentWoodGatheringSpeed, 2.8f);
    EXPECT_EQ(stats.CurrentWoodGatheringDurationPrice(), 1);
    EXPECT_EQ(stats.CurrentStoneGatheringSpeed, 3) << "only wood";
    stats.ChangeGatheringWood();
    EXPECT_FLOAT_EQ(stats.CurrentWoodGatheringSpeed, 2.7f);
    EXPECT_EQ(stats.CurrentWoodGatheringDurationPrice(), 2);
    EXPECT_FLOAT_EQ(Prefs::GetFloat(CharacterStats::kWoodGatheringKey), 2.7f);
    EXPECT_EQ(Prefs::GetInt(CharacterStats::kWoodGatheringLvlKey), 3);
    EXPECT_EQ(told, (std::vector<const char*>{"upgrade", "stats", "upgrade", "stats"}));

    // A second component reading the same Prefs stands for the next start of the game.
    CharacterStats& reloaded = Root().AddChild("next start").Add<CharacterStats>();
    reloaded.LoadData();
    EXPECT_FLOAT_EQ(reloaded.CurrentWoodGatheringSpeed, 2.7f);
    EXPECT_EQ(reloaded.WoodGatheringSpeedlvl(), 3);
    EXPECT_EQ(reloaded.CurrentWoodGatheringDurationPrice(), 2);
}

TEST_F(Stats, TheBoostDividesTheSpeedsAndEndingItRestoresThemFromTheLevels) {
    CharacterStats& stats = Loaded();
    int changes = 0;
    stats.OnStatsChange.Bind(stats, [&] { ++changes; });
    // The factor is read from Prefs, so it has to be stored before the call. The same call with a
    // stored 1 ends the boost.
    Prefs::SetInt(CharacterStats::kBoostSpeedKey, 2);
    stats.X2BoostEnableDisable();
    EXPECT_TRUE(stats.IsBoosted);
    EXPECT_FLOAT_EQ(stats.CurrentFoodGatheringSpeed, 1.45f);
    // The factor multiplies the move speed, 6 x 2, but divides durations such as the building
    // time, 1 / 2.
    EXPECT_EQ(stats.CurrentMoveSpeed, 12);
    EXPECT_EQ(stats.CurrentBuildingTime, 0.5f);

    // Bought during the boost: saved with the factor in it.
    stats.ChangeMoveSpeed();
    // Level 2 is worth 8, and the factor of 2 makes it 16.
    EXPECT_EQ(stats.CurrentMoveSpeed, 16);
    EXPECT_EQ(Prefs::GetFloat(CharacterStats::kMoveSpeedKey), 16);
    EXPECT_EQ(Prefs::GetInt(CharacterStats::kMoveSpeedLvlKey), 2);

    Prefs::SetInt(CharacterStats::kBoostSpeedKey, 1);
    stats.X2BoostEnableDisable();
    EXPECT_FALSE(stats.IsBoosted);
    // Worked out from level 2, not by reading the saved value, which still holds the 16.
    EXPECT_EQ(stats.CurrentMoveSpeed, 8);
    EXPECT_EQ(stats.CurrentFoodGatheringSpeed, 3);
    EXPECT_EQ(stats.CurrentBuildingTime, 1);
    EXPECT_EQ(Prefs::GetFloat(CharacterStats::kMoveSpeedKey), 16) << "ending the boost saves nothing";
    // One each for starting the boost, for the upgrade and for ending the boost.
    EXPECT_EQ(changes, 3);
}

TEST_F(Stats, ADamagedBoostFactorCountsAsNone) {
    CharacterStats& stats = Loaded();
    // Durations are divided by the factor, so a stored 0 has to be taken as 1.
    Prefs::SetInt(CharacterStats::kBoostSpeedKey, 0);
    stats.X2BoostEnableDisable();
    EXPECT_FALSE(stats.IsBoosted);
    EXPECT_EQ(stats.CurrentWoodGatheringSpeed, 3);
    EXPECT_EQ(stats.CurrentBuildingTime, 1);
}

TEST_F(Stats, CraftsAndFoodUpgradesChangeTheirOwnStatOnly) {
    CharacterStats& stats = Loaded();
    int upgrades = 0;
    int changes = 0;
    stats.OnUpgrade.Bind(stats, [&] { ++upgrades; });
    stats.OnStatsChange.Bind(stats, [&] { ++changes; });

    // These three save their value without raising either event. Health goes up by 4, from 8 to
    // 12, the others by 1.
    stats.ChangeCharactersCount();
    stats.ChangeCharacterDamage();
    stats.ChangeHealth();
    EXPECT_EQ(Prefs::GetInt(CharacterStats::kCharactersCountKey), 2);
    EXPECT_EQ(Prefs::GetInt(CharacterStats::kDamageKey), 2);
    EXPECT_EQ(Prefs::GetInt(CharacterStats::kHealthKey), 12);
    EXPECT_EQ(upgrades + changes, 0);

    // Capacity grows by 2 a level and raises only the stats event, whereas building speed below
    // raises only the upgrade event.
    stats.ChangeBackpackCapacity();
    EXPECT_EQ(stats.CurrentBackpackCapacity, 3);
    EXPECT_EQ(stats.BackpackCapacityLvl(), 2);
    EXPECT_EQ(Prefs::GetInt(CharacterStats::kBackpackCapacityKey), 3);
    EXPECT_EQ(Prefs::GetInt(CharacterStats::kBackpackCapacityLvlKey), 2);
    EXPECT_EQ(upgrades, 0);
    EXPECT_EQ(changes, 1);

    std::vector<float> speeds;
    for (int i = 0; i < 3; ++i) {
        stats.ChangeBuildingSpeed();
        speeds.push_back(stats.CurrentBuildingSpeed);
    }
    // Quarters are exact in binary floating point, so these can be compared for equality.
    EXPECT_EQ(speeds, (std::vector<float>{1.25f, 1.5f, 1.75f}));
    EXPECT_EQ(Prefs::GetFloat(CharacterStats::kBuildingSpeedKey), 1.75f);
    EXPECT_EQ(Prefs::GetInt(CharacterStats::kBuildingSpeedLvlKey), 4);
    EXPECT_EQ(upgrades, 3);
    EXPECT_EQ(changes, 1) << "building speed tells no character";
}

TEST_F(Stats, KeysNoOperationWritesStillLoadAndHealingAlwaysStartsFromDefaults) {
    Prefs::SetFloat(CharacterStats::kHitDelayKey, 0.5f);
    // This key feeds the healing value at the bone fire, not the health.
    Prefs::SetInt(CharacterStats::kHealthValueKey, 3);
    Prefs::SetFloat(CharacterStats::kBuildingTimeKey, 2);
    Prefs::SetInt(CharacterStats::kBuildingTimeLvlKey, 4);
    CharacterStats& stats = Root().AddChild("roster").Add<CharacterStats>();
    // The safe zone's healing has no saved key here. Its values after loading are the ones set on
    // the component.
    stats._defaultHealingDelayOnSafeZone = 2;
    stats._defaultHealingValueOnSafeZone = 5;
    stats.LoadData();
    EXPECT_EQ(stats.CurrentHitDelay, 0.5f);
    EXPECT_EQ(stats.CurrentHealingValueOnBoneFire, 3);
    EXPECT_EQ(stats.CurrentHealingValueOnSafeZone, 5);
    EXPECT_EQ(stats.CurrentHealingDelayOnSafeZone, 2);
    EXPECT_EQ(stats.CurrentBuildingTime, 2);
    // A base of 1 at level 4 comes to 1.95, which rounds to 2.
    EXPECT_EQ(stats.CurrentBuildingTimePrice(), 2);
}

}  // namespace
