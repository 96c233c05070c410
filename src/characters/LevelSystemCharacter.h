#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

class Data;

/// The skill kinds; the number is what the save holds.
enum class ParamCharForUpdgrade : int {
    Damage = 0,
    Health = 1,
    SpeedWood = 2,
    SpeedStone = 3,
    SpeedFood = 4,
    SpeedGatherAll = 5
};

/// One row of a skill's upgrade table.
struct CharTableUpgrade {
    int ValueProfit = 0;  // bonus of the level, in percent
    int CostUpgrade = 0;  // price of buying the row
    /// The currency pickup whose currency pays the price and whose icon shows it.
    std::string CurrencyLoot;
};

/// One skill of one character: its level, from 0, and its upgrade table, row i being level i + 1.
class LevelSystemCharacter : public Component {
public:
    static std::string LevelKey(int charId);      // "CharLevel_{id}"
    static std::string ParamTypeKey(int charId);  // "Char_ID_{id}_ParamType"

    /// Reads a skill: `id`, `param` (one of the kind names), `icon` and `rows` of `profit`, `cost` and `currency`.
    /// Throws a `StartError` on a bad entry.
    static void Read(const Data& skill, LevelSystemCharacter& into);

    // Set by the scene.
    int _level = 0;
    int _charId = 0;
    std::string _paramString;
    std::string _skillIcon;
    ParamCharForUpdgrade _param = ParamCharForUpdgrade::Damage;
    std::vector<CharTableUpgrade> _upgrTable;

    ParamCharForUpdgrade Param() const { return _param; }
    const std::string& ParamString() const { return _paramString; }
    int Level() const { return _level; }
    int MaxLevel() const { return static_cast<int>(_upgrTable.size()); }
    int CharId() const { return _charId; }
    const std::string& SkillIcon() const { return _skillIcon; }

    /// Reads the level from the save.
    void Load();
    /// Writes the kind, then the level.
    void Save() const;
    /// Reloads, then the row of the next level to buy; the last row once every level is bought.
    CharTableUpgrade GetCurrentExpRow();
    /// Reloads, then the row of the level already bought (the first at level 0; the last past the table).
    CharTableUpgrade LoadingRow();
    /// One level up and saved, until the table's end.
    void LvlUp();

private:
    void OnEnable() override { Load(); }
    CharTableUpgrade Row(int index) const;
};
