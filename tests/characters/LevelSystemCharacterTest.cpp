/*
 * Checks how a character's skill finds its table row from the saved level, how levelling up is
 * saved, and whether the real skill data keeps its rules. Levels live in Prefs under a key made
 * from the character id, so a second skill with the same id sees the same level. The small test
 * tables have rising profits of 10, 20, 30, which makes the chosen row plain from its profit.
 */
#include <set>

#include <gtest/gtest.h>

#include "characters/LevelSystemCharacter.h"
#include "platform/core/Content.h"
#include "platform/core/Errors.h"
#include "platform/storage/Prefs.h"
#include "support/EngineTest.h"

namespace {

class Skills : public EngineTest {
protected:
    LevelSystemCharacter& Skill(int charId, int rows) {
        LevelSystemCharacter& skill = Root().AddChild("skill").Add<LevelSystemCharacter>();
        skill._charId = charId;
        skill._param = ParamCharForUpdgrade::SpeedStone;
        for (int i = 1; i <= rows; ++i) skill._upgrTable.push_back({i * 10, i, "rune"});
        return skill;
    }
};

TEST_F(Skills, RowsFollowTheSavedLevelAndStopAtTheTable) {
    LevelSystemCharacter& skill = Skill(2, 3);
    struct Case {
        int level;
        int next;    // profit of the row to buy
        int loaded;  // profit of the row bought
    };
    // The row to buy is the one after the saved level, and the loaded row is the one last bought:
    // level 2 gives 30 and 20. Level 0 has bought nothing and loads the first row, and level 7
    // stays on the last row although Level() still returns 7.
    for (const Case& c : {Case{0, 10, 10}, Case{1, 20, 10}, Case{2, 30, 20}, Case{3, 30, 30}, Case{7, 30, 30}}) {
        Prefs::SetInt(LevelSystemCharacter::LevelKey(2), c.level);
        EXPECT_EQ(skill.GetCurrentExpRow().ValueProfit, c.next) << "level " << c.level;
        EXPECT_EQ(skill.LoadingRow().ValueProfit, c.loaded) << "level " << c.level;
        EXPECT_EQ(skill.Level(), c.level);
    }
}

TEST_F(Skills, LevellingUpSavesTheKindAndTheLevelUntilTheTableEnds) {
    LevelSystemCharacter& skill = Skill(4, 2);
    EXPECT_EQ(skill.Level(), 0);
    skill.LvlUp();
    EXPECT_EQ(Prefs::GetInt("CharLevel_4"), 1);
    // The default of -1 keeps a missing key from passing. The kind is saved as a number, here 3
    // for SpeedStone, so moving the enum's values would change what saved games mean.
    EXPECT_EQ(Prefs::GetInt("Char_ID_4_ParamType", -1), 3);
    skill.LvlUp();
    // The table has two rows, so this third call must change neither the level nor the saved
    // value.
    skill.LvlUp();
    EXPECT_EQ(skill.Level(), 2);
    EXPECT_EQ(Prefs::GetInt("CharLevel_4"), 2);

    // Hidden until the id is set, because the level is read on enabling and the id is part of its
    // key.
    SceneObject& next = Root().AddHiddenChild("next start");
    LevelSystemCharacter& again = next.Add<LevelSystemCharacter>();
    again._charId = 4;
    next.SetActive(true);
    EXPECT_EQ(again.Level(), 2) << "an enabled skill reads its level";
}

TEST_F(Skills, AnEmptyTableGivesNothingAndNeverLevels) {
    LevelSystemCharacter& skill = Skill(1, 0);
    // An empty table yields a row of zeros, so callers can read its fields without checking first.
    EXPECT_EQ(skill.GetCurrentExpRow().ValueProfit, 0);
    EXPECT_EQ(skill.LoadingRow().CostUpgrade, 0);
    skill.LvlUp();
    // No key may be written, since a saved level would point at a row that does not exist.
    EXPECT_FALSE(Prefs::HasKey("CharLevel_1"));
}

TEST_F(Skills, TheSixPeopleEachHaveOneSkillWhoseWholeNumberBonusesRiseInHundreds) {
    std::set<int> ids;
    for (const Data& entry : Content::Load("characters/skills.yaml").Items("skills")) {
        LevelSystemCharacter& skill = Root().AddChild("skill").Add<LevelSystemCharacter>();
        LevelSystemCharacter::Read(entry, skill);
        ids.insert(skill.CharId());
        ASSERT_GT(skill.MaxLevel(), 0);
        // Starts again for each skill, so profits are compared within one table, and the first row
        // has to be above zero.
        int last = 0;
        for (const CharTableUpgrade& row : skill._upgrTable) {
            EXPECT_GT(row.ValueProfit, last) << "each level gives more";
            EXPECT_GT(row.CostUpgrade, 0);
            EXPECT_FALSE(row.CurrencyLoot.empty());
            last = row.ValueProfit;
            if (skill.Param() == ParamCharForUpdgrade::Damage || skill.Param() == ParamCharForUpdgrade::Health) {
                // For damage and health 200 passes and 150 does not. The other kinds may have any
                // rising profit.
                EXPECT_EQ(row.ValueProfit % 100, 0) << "a multiplier of whole numbers";
            }
        }
    }
    // Comparing whole sets fails for a missing id as well as for one outside 0 to 5.
    EXPECT_EQ(ids, (std::set<int>{0, 1, 2, 3, 4, 5}));
    LevelSystemCharacter& bad = Root().AddChild("bad").Add<LevelSystemCharacter>();
    // An entry like this one has to stop the reading with a StartError and not pass silently.
    EXPECT_THROW(LevelSystemCharacter::Read(Content::Parse("{id: 0, param: Speed, rows: []}", "bad.yaml"), bad),
                 StartError);
}

}  // namespace
