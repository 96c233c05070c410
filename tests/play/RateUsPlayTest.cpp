// A whole-game story of the rate-us window, by touches: a finished craft that asks, the stars and the send.
#include <string>

#include <gtest/gtest.h>

#include "economy/CraftManager.h"
#include "economy/ResourceStorage.h"
#include "frame/HudViews.h"
#include "services/RateUs.h"
#include "services/TutorList.h"
#include "support/CraftNames.h"
#include "support/WholeGame.h"

namespace {

using namespace whole_game;

constexpr int kPier = 11;  // the craft whose finish asks for a rating; every craft before it is built

Playtest& BeforeThePier(Playtest& game) {
    game.Set(std::string{TutorList::kTutorialDoneKey}, 1);
    game.Set(std::string{TutorList::kCurrentStepKey}, 26);
    game.Set("DaysCounter", 6);
    game.Set("Characters Count", 8);
    game.Set(CraftManager::kCanUpgradeCraftsKey, 1);
    for (int id = 0; id < kPier; ++id) {
        game.Set("craft_lvl_" + std::to_string(id), 1);
        game.Set("craft_lvl_" + kCraftNames[id], 1);
    }
    for (const char* stock : {"Tree", "Stone", "Food"}) {
        // Stock enough for the pier's price, so that the story waits for the build, not for the gathering.
        game.Set(std::string(ResourceStorage::kMaxAmountKeyPrefix) + stock, 200);
        game.Set(std::string(ResourceStorage::kAmountKeyPrefix) + stock, 180);
    }
    return game;
}

int Ratings(Playtest& game, const std::string& stars) {
    int sent = 0;
    for (const AnalyticsEvent& event : game.Events()) {
        if (event.name == "rate_us_raiting" && std::get<std::string>(event.params.at("result")) == stars) ++sent;
    }
    return sent;
}

TEST_F(WholeGame, ThePiersFinishAsksForARatingAndFourStarsAreSent) {
    Playtest& game = BeforeThePier(ReturningPlayer(30));
    game.Start("map_1");
    game.Wait(2);
    game.Tap("hud/craft");
    game.Wait(0.5f);
    game.Tap("craft/pier");
    ASSERT_TRUE(game.WaitUntil([&] { return SavedInt(game, "craft_lvl_pier") == 1; }, 600)) << "the workers build it";
    EXPECT_FALSE(Shows(game, "rate_us/star_4")) << "the question waits a moment";
    ASSERT_TRUE(WaitToSee(game, "rate_us/star_4", 5));
    EXPECT_FALSE(Shows(game, "rate_us/send")) << "the send button wakes with the first star";
    EXPECT_EQ(SavedInt(game, RateUs::ShownKey(1)), 1);

    game.Tap("rate_us/star_4");
    game.Tap("rate_us/send");
    game.Wait(0.5f);
    EXPECT_FALSE(Shows(game, "rate_us/star_4")) << "the window closes";
    EXPECT_EQ(SavedInt(game, SettingsWindow::kGameRatedKey), 1);
    EXPECT_EQ(Ratings(game, "4 stars"), 1);
    EXPECT_TRUE(game.Stats().errors.empty());
}

}  // namespace
