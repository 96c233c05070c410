#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "events/ChestRewardTable.h"
#include "frame/FadingManager.h"
#include "platform/storage/Prefs.h"
#include "support/EngineTest.h"

namespace {

class ChestRewards : public EngineTest {
protected:
    ChestRewardTable& Table(std::vector<RewardChestRow> rows) {
        ChestRewardTable& table = Root().AddChild("table").Add<ChestRewardTable>();
        table._rows = std::move(rows);
        return table;
    }
};

TEST_F(ChestRewards, TheRowIsTheLevelsTheLastAboveTheTableAndTheNearestLowerForALevelItMisses) {
    struct Case {
        std::vector<int> levels;  // the rows' levels, in table order
        int territory;
        int expected;  // the level of the row chosen
    };
    const std::vector<Case> cases{
        {{1, 2, 3}, 2, 2},    {{1, 2, 3}, 1, 1}, {{1, 2, 3}, 3, 3},  // equal to the row count: the last row
        {{1, 2, 3}, 9, 3},                                           // above the table: the last row
        {{3, 1, 2}, 5, 2},                                           // the last row whatever its level
        {{1, 4, 6, 8}, 2, 1},                                        // no row for 2: the nearest lower
        {{1, 4, 6, 8}, 3, 1}, {{2, 5, 7}, 1, 2},                     // nothing lower: the first row
    };
    for (const Case& test : cases) {
        std::vector<RewardChestRow> rows;
        for (int level : test.levels) rows.push_back({level, {1, 1}, {1, 1}});
        Prefs::SetInt(FadingManager::kLevelKey, test.territory);
        const RewardChestRow* row = Table(rows).CurrentRow();
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->LVL, test.expected) << "territory " << test.territory;
    }
    EXPECT_EQ(Table({}).CurrentRow(), nullptr);
    EXPECT_EQ(Table({}).GetRandomReward(), 0) << "an empty table pays nothing and reads no row";
}

TEST_F(ChestRewards, ADrawRunsFromTheLeastToTheMostWithBothEnds) {
    Prefs::SetInt(FadingManager::kLevelKey, 1);
    const ChestRewardTable& table = Table({{1, {5, 8}, {2, 3}}});
    std::set<int> rewards;
    std::set<int> gems;
    for (int i = 0; i < 2000; ++i) {
        rewards.insert(table.GetRandomReward());
        gems.insert(table.GemsInWave());
    }
    // The upper end plus one comes only when the float draw hits the range's end exactly.
    EXPECT_EQ(*rewards.begin(), 5);
    EXPECT_GE(*rewards.rbegin(), 8);
    EXPECT_LE(*rewards.rbegin(), 9);
    EXPECT_TRUE(rewards.count(6) && rewards.count(7) && rewards.count(8));
    EXPECT_EQ(*gems.begin(), 2);
    EXPECT_TRUE(gems.count(3));
}

}  // namespace
