// The pace of the first island, measured by the autoplayer from an empty folder at real prices: how long the tutorial
// takes, how long each craft takes from its purchase to its finish, and, in the long form (QUILLMERE_LONG=1), when
// the territory levels, the timed events and the exit portal come. The long form prints its timeline.
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "combat/GolemShop.h"
#include "economy/BuildingBase.h"
#include "economy/CraftManager.h"
#include "economy/Wallet.h"
#include "frame/FadingManager.h"
#include "frame/LoadNextLocation.h"
#include "platform/scene/Scenes.h"
#include "services/HumanShop.h"
#include "services/TutorList.h"
#include "support/WholeGame.h"

namespace {

using namespace whole_game;

constexpr float kSlice = 1;  // seconds of play between two looks at the save
constexpr double kMinute = 60;
constexpr double kLongestCraft = 10 * kMinute;  // from the purchase of a level to its finish
constexpr double kShortForm = 20 * kMinute;     // the tutorial and the first crafts after it
constexpr double kLongForm = 5 * 3600;          // more than enough to reach the portal
constexpr int kTopTerritory = 10;

bool LongForm() {
    const char* wanted = std::getenv("QUILLMERE_LONG");
    return wanted && std::string(wanted) == "1";
}

std::string Clock(double seconds) {
    const int whole = static_cast<int>(seconds);
    std::ostringstream text;
    text << whole / 3600 << "h";
    text.width(2);
    text.fill('0');
    text << (whole / 60) % 60 << "m";
    text.width(2);
    text << whole % 60 << "s";
    return text.str();
}

/// What the autoplayer did, read from the save between slices of play: each milestone at its game time.
class Timeline {
public:
    explicit Timeline(Playtest& game) : _game(game) {}

    /// Plays until `done` holds or `most` seconds have passed; true when `done` held.
    template <typename Done>
    bool PlayUntil(Done done, double most) {
        while (!done() && _played < most) {
            _game.Autoplay(kSlice);
            _played += kSlice;
            Look();
        }
        return done();
    }

    double Played() const { return _played; }
    double TutorialEnd() const { return _tutorialEnd; }
    double Portal() const { return _portal; }
    double TerritoryTop() const { return _territoryTop; }
    int Crafts() const { return static_cast<int>(_crafts.size()); }
    int GemsEarned() const { return _gemsEarned; }
    bool OnFirstMap() const { return SavedInt(_game, LoadNextLocation::kCurrentMapKey) <= 1; }

    /// The slowest craft so far and its name.
    std::pair<double, std::string> Slowest() const {
        std::pair<double, std::string> slowest{0, "none"};
        for (const Craft& craft : _crafts) slowest = std::max(slowest, {craft.took, craft.name});
        return slowest;
    }

    void Print() const {
        for (const std::string& line : _lines) std::cout << line << "\n";
        std::cout << std::flush;
    }

private:
    struct Craft {
        std::string name;
        double took = 0;
    };

    void Note(const std::string& what) { _lines.push_back(Clock(_played) + "  " + what); }

    void Look() {
        if (_portal > 0) return;
        if (!OnFirstMap() || Scenes::CurrentIndex() == kSecondMap) {
            _portal = _played;
            Note("through the exit portal");
            return;
        }
        if (_tutorialEnd == 0 && SavedInt(_game, TutorList::kTutorialDoneKey) == 1) {
            _tutorialEnd = _played;
            Note("tutorial done");
        }
        LookAtSite();
        LookAtTerritory();
        LookAtGems();
        LookAtEvents();
    }

    /// A site is active from its purchase until its level is built; only one is active at a time.
    void LookAtSite() {
        const bool active = SavedInt(_game, BuildingBase::kBuildingActiveKey) > 0;
        if (active && _siteSince < 0) _siteSince = _played;
        for (const auto& [key, value] : _game.Keys()) {
            const std::string prefix = CraftManager::kCraftLevelKeyPrefix;
            if (!key.starts_with(prefix) || !std::holds_alternative<int>(value)) continue;
            const std::string name = key.substr(prefix.size());
            if (name.empty() || std::isdigit(static_cast<unsigned char>(name.front()))) continue;  // the id twin
            const int level = std::get<int>(value);
            int& known = _levels[name];
            if (level <= known) continue;
            known = level;
            const double took = _siteSince < 0 ? 0 : _played - _siteSince;
            _crafts.push_back({name + " " + std::to_string(level), took});
            Note(name + " level " + std::to_string(level) + " built in " + Clock(took));
            _siteSince = active ? _played : -1;
        }
        if (!active) _siteSince = -1;
    }

    void LookAtTerritory() {
        const int level = SavedInt(_game, FadingManager::kLevelKey);
        if (level <= _territory) return;
        _territory = level;
        Note("territory level " + std::to_string(level));
        if (level >= kTopTerritory && _territoryTop == 0) _territoryTop = _played;
    }

    void LookAtGems() {
        const int gems = std::max(SavedInt(_game, Wallet::kGemsKey), 0);
        _gemsEarned += std::max(gems - _gems, 0);
        _gems = gems;
    }

    void LookAtEvents() {
        for (const AnalyticsEvent& event : _game.Events()) {
            if (event.name != "timer_events" && event.name != "timer_events_detailed") continue;
            for (const auto& [name, value] : event.params) {
                std::visit([&](const auto& held) { Note(event.name + " " + name + "=" + ToText(held)); }, value);
            }
        }
    }

    template <typename T>
    static std::string ToText(const T& value) {
        if constexpr (std::is_same_v<T, std::string>) {
            return value;
        } else {
            return std::to_string(value);
        }
    }

    Playtest& _game;
    double _played = 0;
    double _tutorialEnd = 0;
    double _portal = 0;
    double _territoryTop = 0;
    double _siteSince = -1;
    int _territory = 0;
    int _gems = 0;
    int _gemsEarned = 0;
    std::map<std::string, int> _levels;
    std::vector<Craft> _crafts;
    std::vector<std::string> _lines;
};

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
// tutorial, and no craft on the way keeps the band busy for more than ten minutes from purchase to finish.
TEST_F(WholeGame, TheTutorialTakesMinutesAndNoCraftTakesTooLong) {
    Playtest& game = Game(20, LongForm() ? 11 : 3);
    game.Start();
    Timeline timeline{game};
    const bool toPortal = LongForm();
    if (toPortal) {
        timeline.PlayUntil([&] { return !timeline.OnFirstMap(); }, kLongForm);
    } else {
        timeline.PlayUntil([] { return false; }, kShortForm);
    }
    if (toPortal) timeline.Print();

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
}

}  // namespace
