// Whole-game stories of the boost buttons, played by touches: double speed, the summon and the turbo.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/CharacterStats.h"
#include "characters/CharactersContainer.h"
#include "economy/Wallet.h"
#include "frame/DayNightModel.h"
#include "frame/InstanceCollection.h"
#include "services/JusTimer.h"
#include "services/RewardGetNewChar.h"
#include "services/RewardGetTurbo.h"
#include "services/RewardManager.h"
#include "services/RewardX2Speed.h"
#include "services/TurboView.h"
#include "support/WholeGame.h"

namespace {

using namespace whole_game;

const std::string kSpeed = CharacterStats::kBoostSpeedKey;

/// After the tutorial, with the axe and the tree storage built, so that both reward buttons show, and a band of four.
Playtest& AfterTheTutorial(Playtest& game) {
    game.Set("TUTORIAL_DONE", 1);
    game.Set("CURRENT_ID_TUTOR", 26);
    game.Set("craft_lvl_tool_axe", 1);
    game.Set("craft_lvl_tree_storage", 1);
    game.Set(CharacterStats::kCharactersCountKey, 4);
    return game;
}

/// The summoned and turbo characters at work.
int Temporaries() {
    const CharactersContainer& roster = *InstanceCollection::Instance->CharactersContainer();
    return roster.GetCharactersCount(true) - roster.GetCharactersCount(false);
}

bool Sent(const std::vector<AnalyticsEvent>& events, const std::string& name) {
    return std::any_of(events.begin(), events.end(), [&](const AnalyticsEvent& event) { return event.name == name; });
}

TEST_F(WholeGame, DoubleSpeedAndTheSummonRunOutAndARestartStartsTheirLengthsAgain) {
    Playtest& game = AfterTheTutorial(ReturningPlayer());
    game.Start("map_1");
    game.Wait(3);

    game.Tap("hud/double_speed");
    EXPECT_EQ(SavedInt(game, kSpeed), 2);
    EXPECT_EQ(SavedInt(game, RewardManager::kFreeX2SpeedKey), 1);
    EXPECT_EQ(SavedInt(game, RewardX2Speed::FIRST_VIEW), 0);
    game.Tap("hud/summon");
    EXPECT_EQ(SavedInt(game, RewardManager::kFreeSummonKey), 1);
    EXPECT_EQ(SavedInt(game, "AdsWatched"), 2) << "each reward counts as one watched advertisement";
    game.Wait(10);
    EXPECT_EQ(Temporaries(), 2) << "half the band of four";

    // Both first runs are free and last a minute.
    game.Wait(50);
    EXPECT_EQ(SavedInt(game, kSpeed), 1);
    EXPECT_TRUE(game.WaitUntil([] { return Temporaries() == 0; }, 120)) << "the summoned finish and leave";

    // The next run is two minutes; a restart in the middle ends it, and the one after it is two minutes again.
    game.Tap("hud/double_speed");
    game.Wait(100);
    EXPECT_EQ(SavedInt(game, kSpeed), 2);
    game.Restart();
    EXPECT_EQ(SavedInt(game, kSpeed), 1) << "a boost does not outlast its scene";
    game.Wait(3);
    // The watched advertisements have brought the pet offer; the player closes it, and the shop it leads to.
    if (Shows(game, "pet_offer/close")) {
        game.Tap("pet_offer/close");
        ASSERT_TRUE(WaitToSee(game, "shop/close", 1));
        game.Tap("shop/close");
        game.Wait(0.5f);
    }
    game.Tap("hud/double_speed");
    game.Wait(115);
    EXPECT_EQ(SavedInt(game, kSpeed), 2);
    game.Wait(10);
    EXPECT_EQ(SavedInt(game, kSpeed), 1);
    EXPECT_TRUE(game.Stats().errors.empty());
}

// The day's event holds the turbo back while it runs and gives its triple speed back when it ends before the turbo.
TEST_F(WholeGame, TheTurboIsBoughtForGemsAndTheDaysEventGivesItsSpeedBack) {
    Playtest& game = AfterTheTutorial(ReturningPlayer());
    game.Set(RewardX2Speed::FIRST_VIEW, 0);
    game.Set(RewardGetNewChar::FIRST_VIEW, 0);
    game.Set(Wallet::kGemsKey, 50);
    // Half a minute before the day's event.
    game.Set(DayNightModel::kCurrentTimeKey, 335);
    game.Start("map_1");
    game.Wait(3);
    game.Events();

    game.Tap("hud/turbo");
    EXPECT_TRUE(Shows(game, "turbo_help/close")) << "the first time, the help panel tells what the turbo does";
    game.Tap("turbo_help/close");
    EXPECT_EQ(SavedInt(game, kSpeed), 3);
    EXPECT_EQ(SavedInt(game, Wallet::kGemsKey), 50 - 24);
    EXPECT_TRUE(Sent(game.Events(), "turbo_activated"));
    game.Wait(10);
    EXPECT_EQ(Temporaries(), RewardGetTurbo::kCharacters);

    ASSERT_TRUE(game.WaitUntil([&] { return SavedInt(game, kSpeed) == 1; }, 40)) << "the event holds the turbo back";
    ASSERT_TRUE(game.WaitUntil([&] { return SavedInt(game, kSpeed) == 3; }, 70)) << "and gives it back at its end";
    EXPECT_TRUE(RewardGetTurbo::instance->JusTimer()->IsWorking());
    EXPECT_TRUE(game.WaitUntil([&] { return SavedInt(game, kSpeed) == 1; }, 120)) << "until the turbo runs out";
    EXPECT_FALSE(RewardGetTurbo::instance->JusTimer()->IsWorking());
    // Once the five have finished their tasks and left through the portal, the turbo is for sale again, and the help
    // panel does not come again.
    ASSERT_TRUE(WaitToSee(game, "hud/turbo", 120));
    EXPECT_EQ(Temporaries(), 0);
    const int gems = SavedInt(game, Wallet::kGemsKey);
    game.Tap("hud/turbo");
    EXPECT_FALSE(Shows(game, "turbo_help/close"));
    EXPECT_EQ(SavedInt(game, kSpeed), 3);
    EXPECT_EQ(SavedInt(game, Wallet::kGemsKey), gems - 24);
    EXPECT_TRUE(game.Stats().errors.empty());
}

TEST_F(WholeGame, TheTurboButtonIsRevealedForGoodAndWantsItsFullPrice) {
    Playtest& game = AfterTheTutorial(ReturningPlayer());
    game.Set(Wallet::kGemsKey, 23);
    game.Start("map_1");
    game.Wait(3);
    EXPECT_EQ(SavedInt(game, RewardGetTurbo::TURBO_VISIBLE), 1);
    EXPECT_TRUE(RewardGetTurbo::instance->_view->_parentTurbo->IsActive());
    EXPECT_FALSE(Shows(game, "hud/turbo")) << "one gem short, the button is greyed and takes no tap";
    EXPECT_TRUE(game.Stats().errors.empty());
}

}  // namespace
