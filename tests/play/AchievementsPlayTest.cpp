// Whole-game stories of the achievements, played by touches.
#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "economy/ResourceStorage.h"
#include "economy/TypeCurrency.h"
#include "economy/Wallet.h"
#include "frame/InstanceCollection.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Text.h"
#include "services/AchiveModel.h"
#include "services/AchvePopUp.h"
#include "services/RewardManager.h"
#include "services/TutorList.h"
#include "support/WholeGame.h"

namespace {

using namespace whole_game;

// Builds the saved key of one achievement, whose number follows the prefix. In these stories 2 is
// wood, 3 stone and 4 food, while 15 counts the levels collected.
std::string Key(const char* prefix, int id) { return prefix + std::to_string(id); }

int Gems() { return InstanceCollection::Instance->Wallet()->GetAmount(TypeCurrency::Gems); }

// The result is dereferenced unchecked, so call this only once the started scene holds the pop-up.
AchvePopUp& ThePopUp() { return *Scenes::Root().FindInChildren<AchvePopUp>(true); }

/// After the tutorial, with the wood storage built and empty: the wood achievement is 5 short of its first level,
/// and the stone and food ones have reached theirs, uncollected.
Playtest& CloseToTheFirstWoodLevel(Playtest& game) {
    // These values go into the save, so this has to run before Start for the game to begin with
    // them.
    game.Set(TutorList::kTutorialDoneKey, 1);
    game.Set(TutorList::kCurrentStepKey, 26);
    game.Set("craft_lvl_3", 1);
    game.Set("craft_lvl_tree_storage", 1);
    // Room for 40 in the storage is more than enough for the 5 pieces of wood that are still
    // wanted.
    game.Set(std::string(ResourceStorage::kMaxAmountKeyPrefix) + "Tree", 40);
    game.Set(Key(AchiveModel::EXP_ACHIVE_ID, 2), 15);
    game.Set(Key(AchiveModel::EXP_ACHIVE_ID, 3), 20);
    game.Set(Key(AchiveModel::EXP_ACHIVE_ID, 4), 15);
    return game;
}

TEST_F(WholeGame, WoodGatheredInPlayIsAnnouncedThenItsLevelAndTheOthersAreClaimedByTouch) {
    Playtest& game = CloseToTheFirstWoodLevel(ReturningPlayer(30));
    game.Start("map_1");
    AchvePopUp& popUp = ThePopUp();
    // An assertion, because the checks that follow make no sense if the pop-up never came.
    ASSERT_TRUE(game.WaitUntil([&] { return popUp.Object().IsActiveSelf(); }, 180)) << "the workers bring wood";
    EXPECT_EQ(popUp._textReward->Value(), "Woodcutter 1");
    // At least 20 rather than exactly 20, as a delivery may carry the count past the level.
    EXPECT_GE(SavedInt(game, Key(AchiveModel::EXP_ACHIVE_ID, 2)), 20);
    const std::vector<AnalyticsEvent> events = game.Events();
    EXPECT_TRUE(std::any_of(events.begin(), events.end(), [](const AnalyticsEvent& event) {
        // The name and the presence of the parameter are tested before its value is read, so
        // events without it are passed over. The level is sent as text, hence the comparison with
        // "1".
        const auto level = event.params.find("wood_gathered");
        return event.name == "achievements" && level != event.params.end() &&
               std::get<std::string>(level->second) == "1";
    }));
    EXPECT_TRUE(game.WaitUntil([&] { return !popUp.Object().IsActiveSelf(); }, 6)) << "it goes by itself";

    ASSERT_TRUE(WaitToSee(game, "hud/achievements"));
    game.Tap("hud/achievements");
    ASSERT_TRUE(WaitToSee(game, "achievements/row_2"));
    int before = Gems();
    game.Tap("achievements/row_2");
    EXPECT_EQ(Gems() - before, 5);
    // The saved level is the next one to reach, so claiming the first moves it to 2.
    EXPECT_EQ(SavedInt(game, Key(AchiveModel::LVL_ACHIVE_ID, 2)), 2);

    EXPECT_TRUE(Shows(game, "achievements/row_3")) << "stone's level waits to be claimed";
    // A negative reading counts as 0, so that one advertisement more gives exactly 1.
    const int adsBefore = std::max(0, SavedInt(game, "AdsWatched"));
    // Read again, because the wood row has already paid its 5 gems.
    before = Gems();
    game.Tap("achievements/double");
    EXPECT_EQ(Gems() - before, 2 * (5 + 5)) << "stone and food, each at twice its gems";
    // One advertisement covers both claims, which together pay 20 gems.
    EXPECT_EQ(SavedInt(game, "AdsWatched"), adsBefore + 1);
    EXPECT_EQ(SavedInt(game, Key(AchiveModel::LVL_ACHIVE_ID, 3)), 2);
    EXPECT_EQ(SavedInt(game, Key(AchiveModel::LVL_ACHIVE_ID, 4)), 2);
    // Wood came from its row, stone and food from the double button.
    EXPECT_EQ(SavedInt(game, Key(AchiveModel::EXP_ACHIVE_ID, 15)), 3) << "three levels collected";

    // Nothing is left to pay twice, also after a restart.
    for (bool restarted : {false, true}) {
        SCOPED_TRACE(restarted ? "after a restart" : "at once");
        // In the first pass the window is still open from the claims; only a restart makes it
        // necessary to open it again.
        if (restarted) {
            game.Restart();
            ASSERT_TRUE(WaitToSee(game, "hud/achievements"));
            game.Tap("hud/achievements");
        }
        // The close button proves that the window is showing. Without this, the missing buttons
        // below would pass even with the window shut.
        ASSERT_TRUE(WaitToSee(game, "achievements/close"));
        for (const char* button : {"achievements/double", "achievements/row_2", "achievements/row_3"}) {
            EXPECT_FALSE(Shows(game, button)) << button;
        }
    }
    EXPECT_TRUE(game.Stats().errors.empty());
}

}  // namespace
