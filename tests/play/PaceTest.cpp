// The pace of the first island, measured by the autoplayer from an empty folder at real prices: how long the tutorial
// takes, how long each craft takes from its purchase to its finish, and, in the long form (QUILLMERE_LONG=1), when
// the territory levels, the timed events, the bosses' falls, the raids' plunder and the exit portal come. The long form
// prints its timeline as it plays; QUILLMERE_SEED picks its game (11 by default).
#include <algorithm>
#include <cctype>
#include <cstdint>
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

#include "combat/BossesContainer.h"
#include "combat/EnemyContainer.h"
#include "combat/GolemShop.h"
#include "economy/BuildingBase.h"
#include "economy/CraftManager.h"
#include "economy/ResourceStorage.h"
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

/// The seed of the long form, from QUILLMERE_SEED, so that the pace can be measured over several games.
std::uint64_t LongSeed() {
    const char* seed = std::getenv("QUILLMERE_SEED");
    return seed ? std::strtoull(seed, nullptr, 10) : 11;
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
    /// With `printing`, each milestone is printed as it comes.
    Timeline(Playtest& game, bool printing) : _game(game), _printing(printing) {}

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
    /// What a raid cost: the seconds the band stood guard, the units the raiders took and the gems its spells took.
    struct RaidCost {
        double held = 0;
        int plunder = 0;
        int spells = 0;
    };
    const std::vector<RaidCost>& Raids() const { return _raids; }
    int BossesBeaten() const { return _bossesBeaten; }
    int BossFights() const { return _bossFights; }

    /// The crafts whose top level was not built before the portal, by the table of the island's craft window.
    std::vector<std::string> Unfinished(const CraftManager& table) const {
        std::vector<std::string> unfinished;
        for (const CraftType& craft : table.CraftType()) {
            const auto built = _levels.find(craft.Name);
            const int level = built == _levels.end() ? 0 : built->second;
            if (level < static_cast<int>(craft.PriceMulti.size())) unfinished.push_back(craft.Name);
        }
        return unfinished;
    }
    bool OnFirstMap() const { return SavedInt(_game, LoadNextLocation::kCurrentMapKey) <= 1; }

    /// The slowest craft so far and its name.
    std::pair<double, std::string> Slowest() const {
        std::pair<double, std::string> slowest{0, "none"};
        for (const Craft& craft : _crafts) slowest = std::max(slowest, {craft.took, craft.name});
        return slowest;
    }

private:
    struct Craft {
        std::string name;
        double took = 0;
    };

    void Note(const std::string& what) {
        if (_printing) std::cout << Clock(_played) << "  " << what << std::endl;
    }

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
        LookAtBoss();
        LookAtRaid();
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
            if (event.name == "timer_events" && IsNamed(event, "boss")) {
                ++_bossFights;
                Note("a boss comes, with weapons " + WeaponLevels() + " and a band of " + BandStrength());
            }
            for (const auto& [name, value] : event.params) {
                std::visit([&](const auto& held) { Note(event.name + " " + name + "=" + ToText(held)); }, value);
            }
        }
    }

    static bool IsNamed(const AnalyticsEvent& event, const std::string& wanted) {
        const auto name = event.params.find("name");
        return name != event.params.end() && std::holds_alternative<std::string>(name->second) &&
               std::get<std::string>(name->second) == wanted;
    }

    /// A boss stands alive from its fight's start; it is beaten when it falls, or outlives the fight and waits for
    /// the next one.
    void LookAtBoss() {
        const bool alive = SavedInt(_game, BossesContainer::kBossAliveKey) == 1;
        if (_bossAlive && !alive) {
            ++_bossesBeaten;
            Note("boss beaten");
        }
        _bossAlive = alive;
        LookAtBossSpells();
    }

    /// What leaves the wallet while a boss is shown goes on the fight's spells.
    void LookAtBossSpells() {
        const EnemyContainer* enemies = Scenes::Root().FindInChildren<EnemyContainer>(true);
        const bool shown = enemies && enemies->_bossesContainer && enemies->_bossesContainer->CurrentBoss();
        const int gems = SavedInt(_game, Wallet::kGemsKey);
        if (shown && !_bossShown) _bossSpells = 0;
        if (shown) _bossSpells += std::max(_bossGems - gems, 0);
        if (!shown && _bossShown) Note("the boss fight took " + std::to_string(_bossSpells) + " gems in spells");
        _bossShown = shown;
        _bossGems = gems;
    }

    std::string WeaponLevels() const {
        const std::string prefix = CraftManager::kCraftLevelKeyPrefix;
        return "club " + std::to_string(SavedInt(_game, prefix + "weapon_club")) + ", sword " +
               std::to_string(SavedInt(_game, prefix + "weapon_sword")) + ", jacket " +
               std::to_string(SavedInt(_game, prefix + "jacket"));
    }

    /// Each worker's damage and health, as "damage/health".
    static std::string BandStrength() {
        const CharactersContainer* roster = Scenes::Root().FindInChildren<CharactersContainer>(true);
        if (!roster) return "none";
        std::string band;
        for (const Ref<Character>& worker : Band(*roster)) {
            if (!band.empty()) band += " ";
            band += std::to_string(worker->Damage) + "/" + std::to_string(worker->DefaultHealth);
        }
        return band;
    }

    /// While a raid runs the band stands guard and carries nothing, so what leaves the storages is the raiders'. A raid
    /// costs the colony that plunder and the time its band stands guard.
    void LookAtRaid() {
        const EnemyContainer* enemies = Scenes::Root().FindInChildren<EnemyContainer>(true);
        const bool running = enemies && enemies->CurrentRaid() >= 0;
        const int gems = SavedInt(_game, Wallet::kGemsKey);
        if (running && _raidSince < 0) {
            _raidSince = _played;
            _raid = {};
            _stored = Stored();
            _raidGems = gems;
        }
        if (_raidSince < 0) return;
        const std::map<std::string, int> stored = Stored();
        for (const auto& [key, amount] : stored) _raid.plunder += std::max(_stored[key] - amount, 0);
        _stored = stored;
        _raid.spells += std::max(_raidGems - gems, 0);
        _raidGems = gems;
        if (running) return;
        _raid.held = _played - _raidSince;
        Note("the raid held the band for " + Clock(_raid.held) + ", took " + std::to_string(_raid.plunder) +
             " units from the storages and " + std::to_string(_raid.spells) + " gems in spells");
        _raids.push_back(_raid);
        _raidSince = -1;
    }

    std::map<std::string, int> Stored() const {
        std::map<std::string, int> stored;
        for (const auto& [key, value] : _game.Keys()) {
            if (key.starts_with(ResourceStorage::kAmountKeyPrefix) && std::holds_alternative<int>(value)) {
                stored[key] = std::get<int>(value);
            }
        }
        return stored;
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
    bool _printing = false;
    double _played = 0;
    double _tutorialEnd = 0;
    double _portal = 0;
    double _territoryTop = 0;
    double _siteSince = -1;
    bool _bossAlive = false;
    bool _bossShown = false;
    int _bossGems = 0;
    int _bossSpells = 0;
    int _bossFights = 0;
    int _bossesBeaten = 0;
    double _raidSince = -1;
    RaidCost _raid;
    int _raidGems = 0;
    std::map<std::string, int> _stored;
    std::vector<RaidCost> _raids;
    int _territory = 0;
    int _gems = 0;
    int _gemsEarned = 0;
    std::map<std::string, int> _levels;
    std::vector<Craft> _crafts;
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
