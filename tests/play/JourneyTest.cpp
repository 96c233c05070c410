// A new player's whole journey, by touches alone and at real prices: from an empty folder through the tutorial and the
// first island to its exit portal, then the gift for arriving in a new world, and the colony built anew on the second.
#include <algorithm>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "economy/Wallet.h"
#include "platform/scene/Scenes.h"
#include "services/RewarderForNewWorld.h"
#include "support/Timeline.h"
#include "support/WholeGame.h"

namespace {

using namespace whole_game;

constexpr int kFps = 10;                   // the coarsest frames the game counts whole
constexpr double kToThePortal = 5 * 3600;  // game seconds, well over what the first island takes
constexpr float kOnTheSecond = 240;        // game seconds of play on the second island

/// The gift for arriving in a new world as the player saw it: the wallet on the first frame on the second island and
/// on the frame its gift was claimed. Noted at the frame, since the autoplayer claims it at once.
class Gift {
public:
    struct Purse {
        int gems = -1;
        int keys = -1;
    };

    void Note(const Playtest& game) {
        if (Scenes::CurrentIndex() != kSecondMap) return;
        if (_arrival.gems < 0) _arrival = PurseIn(game);
        if (_claimed.gems < 0 && SavedInt(game, RewarderForNewWorld::kRewardGivenKey) == kSecondMap) {
            _claimed = PurseIn(game);
        }
    }

    bool Claimed() const { return _claimed.gems >= 0; }
    int GemsPaid() const { return _claimed.gems - _arrival.gems; }
    int KeysPaid() const { return _claimed.keys - _arrival.keys; }

private:
    static Purse PurseIn(const Playtest& game) {
        // A balance never written yet reads as none.
        return {std::max(SavedInt(game, Wallet::kGemsKey), 0), std::max(SavedInt(game, Wallet::kKeysKey), 0)};
    }

    Purse _arrival;
    Purse _claimed;
};

/// The first fault reported, if any, for the failure message.
std::string FirstError(const Playtest& game) {
    const std::vector<std::string> errors = game.Stats().errors;
    return errors.empty() ? std::string{} : errors.front();
}

TEST_F(WholeGame, ANewPlayerCrossesTheFirstIslandByItsPortalAndBuildsOnTheSecond) {
    Playtest& game = Game(kFps);
    Gift gift;
    game.WatchFrames([&] { gift.Note(game); });
    game.Start();

    Timeline timeline{game, false};
    timeline.PlayUntil([&] { return !timeline.OnFirstMap(); }, kToThePortal);
    ASSERT_GT(timeline.TutorialEnd(), 0) << "the tutorial is not done after " << Clock(timeline.Played());
    ASSERT_GT(timeline.Portal(), 0) << "no portal after " << Clock(timeline.Played());
    std::cout << "tutorial done at " << Clock(timeline.TutorialEnd()) << ", through the portal at "
              << Clock(timeline.Portal()) << "\n";
    EXPECT_EQ(FirstError(game), "") << "on the first island";

    ASSERT_TRUE(WaitForScene(game, kSecondMap)) << "the portal leads to the second island";
    const std::map<std::string, int> arrival = BuiltLevels(game);
    game.Autoplay(kOnTheSecond);
    EXPECT_EQ(Scenes::CurrentIndex(), kSecondMap);

    ASSERT_TRUE(gift.Claimed()) << "the gift for arriving in a new world";
    EXPECT_FALSE(Shows(game, "new_world/claim")) << "a claimed gift is not offered again";
    const std::vector<RewarderForNewWorld*> rewarders = Scenes::FindAll<RewarderForNewWorld>(true);
    ASSERT_EQ(rewarders.size(), 1u);
    const RewarderForNewWorld* rewarder = rewarders.front();
    EXPECT_EQ(gift.GemsPaid(), rewarder->_gems);
    EXPECT_EQ(gift.KeysPaid(), rewarder->_keys);

    const std::map<std::string, int> built = BuiltLevels(game);
    std::cout << "crafts built in " << Clock(kOnTheSecond) << " on the second island: " << built.size() << "\n";
    EXPECT_GT(built.size(), arrival.size()) << "the colony builds on the new ground";
    EXPECT_EQ(FirstError(game), "") << "on the second island";
}

}  // namespace
