/*
 * Tests the boost window's rows, from the saved level through price and purchase to the multiplier
 * that the rest of the game reads. Levels saved before Build are in force once the rows exist. A
 * click then takes the gems, saves the new level and updates the shared multipliers. The seventh
 * row is special: an advertisement pays for it, and its level lowers the prices of the other six.
 * Scene, wallet and windows come from the base fixture.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "UpgradeWindowsScene.h"
#include "economy/BuffData.h"
#include "economy/Tickets.h"
#include "platform/clients/Analytics.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Slider.h"
#include "services/RewardManager.h"

namespace {

class BuffsTest : public UpgradeWindowsScene {};

/// The row of the island's table for that kind, by its id.
constexpr int kStorageRow = 4;

TEST_F(BuffsTest, AFreshLocationHasSevenRowsAtLevelZeroAndEveryMultiplierAtOne) {
    Build();
    const std::vector<BuffBlock*> rows = Rows();
    ASSERT_EQ(rows.size(), 7u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i]->Id(), static_cast<int>(i) + 1) << "ids follow the table, the buff-price row last";
        EXPECT_EQ(rows[i]->CurrentLevel(), 0);
        EXPECT_EQ(TextOf(rows[i]->_currentBuffEffectText), "+0%");
        EXPECT_FALSE(rows[i]->_currentLevelText->Object().IsActiveSelf());
    }
    EXPECT_EQ(rows.back()->BuffType(), BuffType::BuffPrice);
    EXPECT_EQ(rows.back()->CurrencyType(), TypeCurrency::Free);
    EXPECT_EQ(rows[3]->BuffType(), BuffType::StorageSize);
    EXPECT_EQ(TextOf(rows[3]->_nextBuffEffectText), "+10%");
    // Six and not seven, because this list feeds the label that announces affordable upgrades.
    EXPECT_EQ(windows->buffRows.Blocks().size(), 6u) << "the buff-price row is not among the bought-with-gems rows";
    const BuffsForGems& buffs = Buffs();
    for (float value : {buffs.HealingByZoneBuff(), buffs.DamageByZoneBuff(), buffs.DamageByTowerBuff(),
                        buffs.StorageSizeBuff(), buffs.ChestChanceBuff(), buffs.AirDropBuff()}) {
        EXPECT_EQ(value, 1.f);
    }
    // Rests at 0 where the others rest at 1: it reads as the share taken off a price, not as a
    // factor.
    EXPECT_EQ(buffs.BuffPrice(), 0.f);
    EXPECT_EQ(registry->DiscountByAds()->BuffPriceBlock(), &PriceRow());
}

TEST_F(BuffsTest, EachRowPutsItsLevelIntoItsOwnMultiplier) {
    struct Case {
        int id;
        std::function<float(const BuffsForGems&)> read;
    };
    const std::vector<Case> cases = {
        {1, &BuffsForGems::HealingByZoneBuff}, {2, &BuffsForGems::DamageByZoneBuff},
        {3, &BuffsForGems::DamageByTowerBuff}, {4, &BuffsForGems::StorageSizeBuff},
        {5, &BuffsForGems::ChestChanceBuff},   {6, &BuffsForGems::AirDropBuff},
    };
    Build();
    // Covers the first level of all six rows, so no click is refused for lack of gems.
    SetGems(1000);
    for (const Case& c : cases) {
        BuffBlock& row = Row(c.id);
        // Read before the click, because the next effect moves on with the level. A next effect of
        // 1.1 means a step of 0.1.
        const float step = row.NextBuffEffect() - 1;
        row._button->Click();
        EXPECT_EQ(row.CurrentLevel(), 1) << c.id;
        EXPECT_FLOAT_EQ(c.read(Buffs()), 1 + step) << c.id;
        EXPECT_EQ(Prefs::GetInt(BuffBlock::LevelKey(c.id)), 1) << c.id;
        // No other multiplier moved.
        int moved = 0;
        for (const Case& other : cases) moved += other.read(Buffs()) != 1.f;
        // The rows are bought in order of id and stay bought, so after row 3 exactly three
        // multipliers differ from 1. A row writing into a neighbour's multiplier would break the
        // count.
        EXPECT_EQ(moved, c.id) << c.id;
    }
}

TEST_F(BuffsTest, ABoughtLevelIsPaidSavedAndReportedAndComesBackAtTheNextStart) {
    // Saved before Build, since the rows read their level when they are set up.
    Prefs::SetInt(BuffBlock::LevelKey(1), 2);
    Build();
    BuffBlock& row = Row(1);
    // 10 gems at 1.5 a level: level 2 costs 22.5, truncated.
    EXPECT_EQ(row.CurrentPrice(), 22);
    EXPECT_FLOAT_EQ(Buffs().HealingByZoneBuff(), 1.4f) << "a saved level is in force once the rows are built";
    EXPECT_EQ(TextOf(row._currentLevelText), "Lvl 2");
    EXPECT_EQ(TextOf(row._maxLevelText), "/5");
    // Level 2 of 5.
    EXPECT_FLOAT_EQ(row._progressSlider->Value(), 0.4f);
    SetGems(30);
    // Empties the list of events recorded so far, so the last check sees the purchase alone.
    Analytics::TakeEvents();
    row._button->Click();
    // 30 gems less the price of 22. The next price is 10 * 1.5^3 = 33.75, cut to 33.
    EXPECT_EQ(wallet->GetAmount(TypeCurrency::Gems), 8);
    EXPECT_EQ(Prefs::GetInt(BuffBlock::LevelKey(1)), 3);
    EXPECT_EQ(row.CurrentPrice(), 33);
    EXPECT_FALSE(row._button->IsInteractable()) << "8 gems do not pay 33";
    EXPECT_EQ(Analytics::TakeEvents(), (std::vector<AnalyticsEvent>{{"boosts", {{"healing_zone", "3"}}}}));
}

TEST_F(BuffsTest, TheStorageSizeRowGrowsTheStoragesAtOnce) {
    Build(40);
    EXPECT_EQ(food->MaxAmount(), kFoodCapacity);
    SetGems(100);
    Row(kStorageRow)._button->Click();
    EXPECT_FLOAT_EQ(Buffs().StorageSizeBuff(), 1.1f);
    // The capacity is read straight after the click, with no rebuild or frame between, so the
    // storage must follow the multiplier at once.
    EXPECT_EQ(food->MaxAmount(), 110);
}

TEST_F(BuffsTest, TheDiscountLowersEveryOtherPriceUpToTheNextWholeUnit) {
    Build();
    // Collected before any discount, as the base for the comparison below.
    const std::vector<int> before = [&] {
        std::vector<int> prices;
        for (int id = 1; id <= 6; ++id) prices.push_back(Row(id).CurrentPrice());
        return prices;
    }();
    // Two levels at 0.05 each make the tenth that the checks below expect.
    for (int level = 1; level <= 2; ++level) {
        // The advertisement's reward buys a level of the row and tells the others.
        PriceRow().Upgrade();
        registry->DiscountByAds()->DiscountUpdated.Raise();
    }
    EXPECT_NEAR(Buffs().BuffPrice(), 0.1f, 1e-6f);
    EXPECT_EQ(PriceRow().CurrentPrice(), 1) << "the advertisement's row pays no discount";
    for (int id = 1; id <= 6; ++id) {
        const int base = before[static_cast<std::size_t>(id - 1)];
        // Adding 9 before dividing rounds a tenth up in whole numbers: a base of 15 loses 2 and
        // costs 13, a base of 20 loses 2 and costs 18.
        EXPECT_EQ(Row(id).CurrentPrice(), base - (base + 9) / 10) << id;
    }
}

TEST_F(BuffsTest, APriceIsTheTruncatedGrowthLessTheDiscountRoundedUp) {
    struct Case {
        int basePrice;
        float growth;
        int level;
        float discountStep;  // one level of the discount row
        int price;
    };
    const std::vector<Case> cases = {
        {10, 1.5f, 2, 0.f, 22},    // 22.5 truncated
        {10, 1.5f, 2, 0.1f, 19},   // 2.2 off, rounded up to 3
        {20, 1.f, 0, 0.1f, 18},    // a tenth of 20 is 2, though 1.1f - 1 is a hair over 0.1
        {15, 1.6f, 3, 0.05f, 57},  // 61.44 gives 61; 3.05 off gives 4
    };
    Build();
    BuffBlock& row = Row(2);
    for (const Case& c : cases) {
        BuffProperty property;
        property.LocalizationKey = "buff_zone_damage";
        property.BuffType = BuffType::ZoneDamage;
        property.LevelSetting = {TypeCurrency::Gems, 5, c.basePrice, c.growth, 0.1f};
        // The setter takes a multiplier, 1.1 for a tenth off. In floats 1.1f - 1 lies slightly
        // above 0.1, so rounding up without care would take 3 off a price of 20 instead of 2.
        Buffs().SetBuffPrice(1 + c.discountStep);
        // Id 99 is not in the table of seven, so the level of the case reaches Init without
        // touching a real row's save.
        Prefs::SetInt(BuffBlock::LevelKey(99), c.level);
        row.Init(property, 99);
        EXPECT_EQ(row.CurrentPrice(), c.price) << c.basePrice << " at level " << c.level;
    }
}

TEST_F(BuffsTest, TheButtonFollowsTheBalanceButStaysOffAtTheTopLevel) {
    Prefs::SetInt(BuffBlock::LevelKey(2), 5);
    Build();
    BuffBlock& row = Row(1);
    EXPECT_FALSE(row._button->IsInteractable());
    // Holding exactly the price is enough, and one gem less is not.
    SetGems(row.CurrentPrice());
    EXPECT_TRUE(row._button->IsInteractable());
    SetGems(row.CurrentPrice() - 1);
    EXPECT_FALSE(row._button->IsInteractable());

    BuffBlock& top = Row(2);
    EXPECT_TRUE(top._maxLevelPanel->IsActiveSelf());
    EXPECT_FALSE(top._nextBuffEffectText->Object().IsActiveSelf());
    EXPECT_FALSE(top._arrow->IsActiveSelf());
    // A balance far above any price shows that the top level, not the money, keeps the button off.
    SetGems(100000);
    EXPECT_FALSE(top._button->IsInteractable());
    EXPECT_FALSE(top.CheckAvailability(100000));
}

TEST_F(BuffsTest, TheNewLabelCountsGemRowsBelowTheirTopAndNotTheDiscount) {
    // Every gem row at its top but the first, one level below.
    for (int id = 2; id <= 6; ++id) Prefs::SetInt(BuffBlock::LevelKey(id), 5);
    // The only row with a level left to buy, so the label depends on its price alone.
    Prefs::SetInt(BuffBlock::LevelKey(1), 4);
    Build();
    SceneObject& label = *windows->buffRows._newLable;
    EXPECT_FALSE(label.IsActiveSelf()) << "the discount's row is always payable but never counts";
    SetGems(Row(1).CurrentPrice() - 1);
    EXPECT_FALSE(label.IsActiveSelf());
    SetGems(Row(1).CurrentPrice());
    EXPECT_TRUE(label.IsActiveSelf());
    // Takes the row from 4 to 5, after which every gem row is at its top.
    Row(1)._button->Click();
    SetGems(100000);
    EXPECT_FALSE(label.IsActiveSelf()) << "nothing is left to buy";
}

TEST_F(BuffsTest, TheBoostButtonOpensTheWindowWithTheDiscountsAdvertisementLast) {
    Build();
    RunFor(0.5f);
    TapShown("hud/buffs");
    RunFor(0.5f);
    EXPECT_TRUE(windows->buffWindow.IsWindowOpen());
    SceneObject& list = *windows->buffRows._blocksContainer;
    // The discount's row is placed last among the container's children, matching its last id.
    EXPECT_EQ(list.Children().back()->Find<BuffBlock>(), &PriceRow());
    TapShown("buffs/row_7");  // asks for an advertisement that nothing pays yet
    EXPECT_EQ(PriceRow().CurrentLevel(), 0);
}

TEST_F(BuffsTest, TheDiscountsMarkIsATicketAfterAPaidLevelWhileThePlayerHoldsTickets) {
    // With a reward manager present, a tap on the discount's row is paid. The test before has
    // none, and its tap leaves the level at 0.
    Root().AddChild("rewards").Add<RewardManager>();
    Build();
    RunFor(0.5f);
    TapShown("hud/buffs");
    RunFor(0.5f);
    const Image& mark = *PriceRow()._currencyIcon;
    EXPECT_EQ(mark._emoji, "🎬");
    // Tickets alone do not change the mark. It is read again after the tap has bought a level.
    Tickets::Add(2);
    TapShown("buffs/row_7");
    EXPECT_EQ(PriceRow().CurrentLevel(), 1);
    EXPECT_EQ(mark._emoji, kTicketMark);
    // Takes the tickets away before the second tap, so the level it buys puts the video mark back.
    Tickets::Add(-2);
    TapShown("buffs/row_7");
    EXPECT_EQ(PriceRow().CurrentLevel(), 2);
    EXPECT_EQ(mark._emoji, "🎬") << "no ticket left: the watch-a-video mark";
}

}  // namespace
