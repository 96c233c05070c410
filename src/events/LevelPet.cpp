/*
 * Keeps a pet's level in step with its total experience, writing that total to the prefs under a
 * key that ends in the pet id. `OnStart` runs the saved total through `Load`; later gains come
 * through `AddExp`, and both store it again.
 */
#include "events/LevelPet.h"

#include "frame/AllAnalytics.h"
#include "platform/storage/Prefs.h"

void Level::Init(int level, const LvlExpTable& table) {
    _expTable = table;
    _currentLevel = level;
    _experience = _expTable.GetExpCurrentLvl(level);
}

void Level::Load(int experience, int petId, const LvlExpTable& table) {
    _expTable = table;
    _id = petId;
    _experience = experience;
    _currentLevel = _expTable.LvlReachedBy(experience);
    Save();
}

int Level::GetMaxpExp() const { return _expTable.GetExpCurrentLvl(_currentLevel + 1); }

int Level::GetExpForUI() const {
    // On level 2 with S(2) = 30, a total of 45 fills 15 of the bar; level 1 shows the whole total.
    return _currentLevel == 1 ? _experience : _experience - _expTable.SumByLvl(_currentLevel);
}

void Level::AddExp(int amount, int petId) {
    _id = petId;
    _experience += amount;
    // For a total exactly on a threshold this is one below the level `Load` gives, so the level
    // may only be raised here.
    const int reached = _expTable.GetLvlBySumExp(_experience);
    if (reached > _currentLevel) _currentLevel = reached;
    Save();
}

void Level::LevelUp() {
    ++_currentLevel;
    if (AllAnalytics* analytics = AllAnalytics::instance) analytics->PetLeveledUp(_id, _currentLevel);
}

void Level::Save() const { Prefs::SetInt(LevelPet::ExpKey(_id), _experience); }

std::string LevelPet::ExpKey(int petId) { return std::string{PetPref} + std::to_string(petId); }

void LevelPet::OnStart() { _level.Load(Prefs::GetInt(ExpKey(_petId)), _petId, _expTable); }
