#pragma once

// The story of one game as the autoplayer plays it, read from the save between slices of play.
#include <algorithm>
#include <cctype>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "combat/BossesContainer.h"
#include "combat/EnemyContainer.h"
#include "economy/BuildingBase.h"
#include "economy/CraftManager.h"
#include "economy/ResourceStorage.h"
#include "economy/Wallet.h"
#include "frame/FadingManager.h"
#include "frame/LoadNextLocation.h"
#include "platform/scene/Scenes.h"
#include "services/TutorList.h"
#include "support/WholeGame.h"

namespace whole_game {

inline constexpr float kSlice = 1;  // seconds of play between two looks at the save
inline constexpr int kTopTerritory = 10;

/// Game time as "1h02m03s".
inline std::string Clock(double seconds) {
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

/// The level of each craft built so far, by its name, from the save.
inline std::map<std::string, int> BuiltLevels(const Playtest& game) {
    std::map<std::string, int> levels;
    const std::string prefix = CraftManager::kCraftLevelKeyPrefix;
    for (const auto& [key, value] : game.Keys()) {
        if (!key.starts_with(prefix) || !std::holds_alternative<int>(value)) continue;
        const std::string name = key.substr(prefix.size());
        if (name.empty() || std::isdigit(static_cast<unsigned char>(name.front()))) continue;  // the id twin
        if (std::get<int>(value) > 0) levels[name] = std::get<int>(value);
    }
    return levels;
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
        for (const auto& [name, level] : BuiltLevels(_game)) {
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
                Note("a boss comes, with weapons " + WeaponLevels());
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
    }

    std::string WeaponLevels() const {
        const std::string prefix = CraftManager::kCraftLevelKeyPrefix;
        return "club " + std::to_string(SavedInt(_game, prefix + "weapon_club")) + ", sword " +
               std::to_string(SavedInt(_game, prefix + "weapon_sword"));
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

}  // namespace whole_game
