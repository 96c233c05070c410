#pragma once

// A late colony on the first island, staged through the save as a returning player's: territory level 10, twenty
// workers, the regular crafts built, the widest zoom, a raid running and a horde that brings the enemies up to the
// number asked for.
#include <filesystem>
#include <memory>
#include <string>

#include "playtest/Playtest.h"

class LateColony {
public:
    static constexpr int kLevel = 10;
    static constexpr int kWorkers = 20;
    static constexpr int kEnemies = 60;

    /// Starts the game on the staged save and lets the raid begin; `enemies` living enemies at the end.
    explicit LateColony(int enemies = kEnemies);
    ~LateColony();
    LateColony(const LateColony&) = delete;
    LateColony& operator=(const LateColony&) = delete;

    Playtest& Game() { return *_game; }
    /// One frame of the game at 60 frames a second. Out of line, so that a profiler can count it alone.
    void Frame();
    int Enemies() const;
    int Workers() const;
    bool RaidRuns() const;

    /// The save of the colony, written to a fresh folder and not yet started.
    static void Stage(Playtest& game);

    /// The game launched as a player launches it, from the loading scene, on the colony's save; done once the map
    /// has run its first frame.
    class LaterStart {
    public:
        LaterStart();
        ~LaterStart();

    private:
        std::filesystem::path _folder;
        std::unique_ptr<Playtest> _game;
    };

private:
    void BringEnemiesTo(int enemies);

    std::filesystem::path _folder;
    std::unique_ptr<Playtest> _game;
};
