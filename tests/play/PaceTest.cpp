// The pace of the first island, measured by the autoplayer from an empty folder at real prices: how long the tutorial
// takes, how long each craft takes from its purchase to its finish, and, in the long form (QUILLMERE_LONG=1), when
// the territory levels, the timed events, the bosses' falls, the raids' plunder and the exit portal come. The long form
// prints its timeline as it plays; QUILLMERE_SEED picks its game (11 by default).
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/GolemShop.h"
#include "economy/CraftManager.h"
#include "platform/scene/Scenes.h"
#include "services/HumanShop.h"
#include "support/Timeline.h"
#include "support/WholeGame.h"

namespace {

using namespace whole_game;

constexpr double kMinute = 60;
constexpr double kLongestCraft = 10 * kMinute;  // from the purchase of a level to its finish
constexpr double kShortForm = 20 * kMinute;     // the tutorial and the first crafts after it
constexpr double kLongForm = 5 * 3600;          // more than enough to reach the portal

bool LongForm() {
    const char* wanted = std::getenv("QUILLMERE_LONG");
    return wanted && std::string(wanted) == "1";
}

/// The seed of the long form, from QUILLMERE_SEED, so that the pace can be measured over several games.
std::uint64_t LongSeed() {
    const char* seed = std::getenv("QUILLMERE_SEED");
    return seed ? std::strtoull(seed, nullptr, 10) : 11;
}

/// The gems the golem and the cheapest hero cost, read from their shop cards.
int GolemAndAHero() {
    int golem = 0;
    int hero = std::numeric_limits<int>::max();
    for (const GolemShop* card : Scenes::Root().FindAllInChildren<GolemShop>(true)) golem = card->_gemsPrice;
    for (const HumanShop* card : Scenes::Root().FindAllInChildren<HumanShop>(true))
        hero = std::min(hero, card->_priceGems);
    if (golem == 0 || hero == std::numeric_limits<int>::max()) throw std::runtime_error("no golem or hero card");
    return golem + hero;
}

// A new player who plays as the autoplayer does, buying every craft it can, takes eight to fifteen minutes over the
// tutorial, and no craft on the way keeps the band busy for more than ten minutes from purchase to finish. Played to
// the portal, the island takes two to four hours, every craft reaches its top level and the territory its tenth, the
// raids take something, the bosses beat the band while its weapons are few and fall once they are not, and the gems
// earned on the way buy the golem and a hero.
TEST_F(WholeGame, TheTutorialTakesMinutesAndNoCraftTakesTooLong) {
    const bool toPortal = LongForm();
    Playtest& game = Game(20, toPortal ? LongSeed() : 3);
    game.Start();
    Timeline timeline{game, toPortal};
    if (toPortal) {
        timeline.PlayUntil([&] { return !timeline.OnFirstMap(); }, kLongForm);
    } else {
        timeline.PlayUntil([] { return false; }, kShortForm);
    }

    ASSERT_GT(timeline.TutorialEnd(), 0) << "the tutorial is not done after " << Clock(timeline.Played());
    EXPECT_GE(timeline.TutorialEnd(), 8 * kMinute);
    EXPECT_LE(timeline.TutorialEnd(), 15 * kMinute);
    EXPECT_GE(timeline.Crafts(), 12) << "the first crafts after the tutorial come within the short form";
    const auto [slowest, name] = timeline.Slowest();
    EXPECT_LE(slowest, kLongestCraft) << name << " took " << Clock(slowest);
    EXPECT_TRUE(game.Stats().errors.empty());
    if (!toPortal) return;

    // The long form: the whole first island.
    ASSERT_GT(timeline.Portal(), 0) << "no portal after " << Clock(timeline.Played());
    EXPECT_GE(timeline.Portal(), 2 * 3600.0);
    EXPECT_LE(timeline.Portal(), 4 * 3600.0);
    EXPECT_GT(timeline.TerritoryTop(), 0) << "territory level 10 before the portal";
    std::cout << "gems earned on the island: " << timeline.GemsEarned() << "\n";
    EXPECT_GE(timeline.GemsEarned(), GolemAndAHero()) << "the golem and a hero are bought with gems earned in play";
    const CraftManager* table = Scenes::Root().FindInChildren<CraftManager>(true);
    ASSERT_NE(table, nullptr);
    for (const std::string& craft : timeline.Unfinished(*table)) ADD_FAILURE() << craft << " short of its top level";
    ASSERT_FALSE(timeline.Raids().empty());
    for (const Timeline::RaidCost& raid : timeline.Raids()) {
        EXPECT_GT(raid.plunder + raid.spells, 0) << "a raid is paid for in plunder or in spells";
    }
    std::cout << "bosses beaten: " << timeline.BossesBeaten() << " of " << timeline.BossFights() << "\n";
    EXPECT_GT(timeline.BossesBeaten(), 0) << "a colony that builds its weapons beats a boss";
    EXPECT_LT(timeline.BossesBeaten(), timeline.BossFights()) << "a boss outlasts the band while its weapons are few";
}

}  // namespace
