#pragma once

#include <string>
#include <string_view>

#include "events/LvlExpTable.h"
#include "platform/scene/Component.h"

/// A pet's total experience and level by its level table. Only the total is saved; the level is worked out again
/// from it at each load.
class Level {
public:
    int Experience() const { return _experience; }
    int CurrentLvl() const { return _currentLevel; }
    const LvlExpTable& ExpTable() const { return _expTable; }
    bool IsMaxLvl() const { return _currentLevel == _expTable.MaxLvl(); }

    void Init(int level, const LvlExpTable& table);
    /// Takes a saved total as it stands: the level is the one that total has reached.
    void Load(int experience, int petId, const LvlExpTable& table);
    /// The size of the current level's bar.
    int GetMaxpExp() const;
    /// The filled part of the current level's bar.
    int GetExpForUI() const;
    /// Adds experience and saves the total. A total past a threshold lifts the level at once, unreported; one that
    /// lands exactly on it waits for `LevelUp`.
    void AddExp(int amount, int petId);
    /// One level up, reported.
    void LevelUp();

private:
    void Save() const;

    int _experience = 0;
    int _currentLevel = 1;
    LvlExpTable _expTable;
    int _id = 0;
};

/// The level holder on a pet: it loads the pet's saved experience when the scene starts.
class LevelPet : public Component {
public:
    /// Followed by the pet id: its total experience.
    static constexpr std::string_view PetPref = "PetExp_Id_";

    // Set by the scene.
    int _petId = 0;
    LvlExpTable _expTable;

    int PetId() const { return _petId; }
    ::Level& Level() { return _level; }
    const ::Level& Level() const { return _level; }

    static std::string ExpKey(int petId);

private:
    void OnStart() override;

    ::Level _level;
};
