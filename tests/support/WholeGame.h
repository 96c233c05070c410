#pragma once

// The whole game, launched as a player launches it and played by touches through the playtest driver.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "characters/Character.h"
#include "characters/CharactersContainer.h"
#include "frame/ComicsAnimation.h"
#include "frame/UserConsentManager.h"
#include "platform/host/Device.h"
#include "platform/scene/Scenes.h"
#include "playtest/Playtest.h"
#include "scenes/GameScenes.h"

namespace whole_game {

inline constexpr int kLoading = 0;
inline constexpr int kFirstMap = 1;
inline constexpr int kSecondMap = 2;
inline const std::string kConsentKey{UserConsentManager::ConsentKey};
inline const std::string kComicsKey{ComicsAnimation::kComicsForMap1};

/// A save in a fresh folder of its own, and the game's real scenes.
class WholeGame : public testing::Test {
protected:
    WholeGame() {
        _folder = std::filesystem::temp_directory_path() /
                  ("quillmere-story-" + std::to_string(getpid()) + "-" +
                   std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(_folder);
        std::filesystem::create_directories(_folder);
        Device::Facts facts = Device::Get();
        facts.language = "en";
        Device::Set(facts);
        GameScenes::RegisterAll();
    }
    ~WholeGame() override {
        game.reset();
        std::filesystem::remove_all(_folder);
    }

    /// The game, not yet started. Frames of 1/fps s: the clock counts whole seconds, so a long story runs coarser.
    /// The seed drives every random draw of the game. Its shots go to the folder in QUILLMERE_PICTURES, when set.
    Playtest& Game(int fps = 30, std::uint64_t seed = 3) {
        const char* pictures = std::getenv("QUILLMERE_PICTURES");
        game = std::make_unique<Playtest>(Playtest::Options{
            .dataFolder = _folder.string(), .shotFolder = pictures ? pictures : ".", .seed = seed, .fps = fps});
        return *game;
    }
    /// A save of a player who has seen the consent window, the comic and the island's opening.
    Playtest& ReturningPlayer(int fps = 30, std::uint64_t seed = 3) {
        Playtest& returning = Game(fps, seed);
        returning.Set(kConsentKey, 1);
        returning.Set(kComicsKey, 1);
        returning.Set(CharactersContainer::kIsLevelFirstSpawnKey, 1);
        return returning;
    }

    /// Ends the game and deletes its save.
    void ForgetTheSave() {
        game.reset();
        std::filesystem::remove_all(_folder);
        std::filesystem::create_directories(_folder);
    }

    std::string Folder() const { return _folder.string(); }

    std::unique_ptr<Playtest> game;

private:
    std::filesystem::path _folder;
};

inline bool Shows(const Playtest& game, std::string_view name) {
    const std::vector<std::string> shown = game.Targets();
    return std::find(shown.begin(), shown.end(), name) != shown.end();
}

inline bool WaitToSee(Playtest& game, std::string_view name, float seconds = 5) {
    return game.WaitUntil([&] { return Shows(game, name); }, seconds);
}

inline bool WaitForScene(Playtest& game, int index, float seconds = 10) {
    return game.WaitUntil([&] { return Scenes::CurrentIndex() == index; }, seconds);
}

inline int SavedInt(const Playtest& game, const std::string& key) {
    const auto found = game.Keys().find(key);
    if (found == game.Keys().end()) return -1;
    const int* value = std::get_if<int>(&found->second);
    return value ? *value : -2;
}

inline bool Has(const Playtest& game, const std::string& key) { return game.Keys().contains(key); }

/// Closes the advice on the screen, as a player reads and closes it: an advice holds the game while it shows.
inline void ReadAnyAdvice(Playtest& game) {
    if (Shows(game, "advice/close")) game.Tap("advice/close");
}

/// The band: the roster less the captives still waiting in their prisons.
inline std::vector<Ref<Character>> Band(const CharactersContainer& roster) {
    std::vector<Ref<Character>> band;
    for (const Ref<Character>& character : roster.Characters()) {
        if (character && character->State != CharacterState::Imprisoned) band.push_back(character);
    }
    return band;
}

/// The pages the player turned, by the comic's analytics steps.
inline std::vector<std::string> ComicSteps(Playtest& game) {
    std::vector<std::string> steps;
    for (const AnalyticsEvent& event : game.Events()) {
        if (event.name == "start_comics") steps.push_back(std::get<std::string>(event.params.at("step")));
    }
    return steps;
}

/// Taps on through the comic as a player does, until the map is loading; the taps it took.
inline int PageThroughTheComic(Playtest& game) {
    int taps = 0;
    while (Scenes::CurrentIndex() == kLoading && Shows(game, "comics/next") && taps < 40) {
        game.Tap("comics/next");
        game.Wait(0.3f);
        ++taps;
    }
    return taps;
}

}  // namespace whole_game
