/*
 * Reads a skill and its upgrade table from data, and keeps the bought level in the preferences
 * under a key made from the character's id. The row getters reload the level first, so they also
 * overwrite the one in memory.
 */
#include "characters/LevelSystemCharacter.h"

#include <algorithm>

#include "economy/TypeCurrency.h"
#include "platform/core/Content.h"
#include "platform/core/Errors.h"
#include "platform/storage/Prefs.h"

std::string LevelSystemCharacter::LevelKey(int charId) { return "CharLevel_" + std::to_string(charId); }

std::string LevelSystemCharacter::ParamTypeKey(int charId) {
    return "Char_ID_" + std::to_string(charId) + "_ParamType";
}

void LevelSystemCharacter::Read(const Data& skill, LevelSystemCharacter& into) {
    skill.AllowOnly({"id", "param", "icon", "rows"});
    into._charId = skill["id"].Int();
    // The names must stay in the order of the enum's numbers, since the result is cast straight to
    // it.
    into._param = static_cast<ParamCharForUpdgrade>(
        skill["param"].OneOf({"Damage", "Health", "SpeedWood", "SpeedStone", "SpeedFood", "SpeedGatherAll"}));
    into._paramString = skill["param"].String();
    into._skillIcon = skill.String("icon", "");
    // Reading into a used component replaces its rows instead of adding to them.
    into._upgrTable.clear();
    for (const Data& row : skill.Items("rows")) {
        row.AllowOnly({"profit", "cost", "currency"});
        const Data& currency = row["currency"];
        if (!LootCurrency(currency.String())) currency.Fail("no loot currency is named \"" + currency.String() + "\"");
        into._upgrTable.push_back({row["profit"].Int(), row["cost"].Int(), currency.String()});
    }
}

void LevelSystemCharacter::Load() { _level = Prefs::GetInt(LevelKey(_charId), 0); }

void LevelSystemCharacter::Save() const {
    Prefs::SetInt(ParamTypeKey(_charId), static_cast<int>(_param));
    Prefs::SetInt(LevelKey(_charId), _level);
}

CharTableUpgrade LevelSystemCharacter::Row(int index) const {
    // An empty table would give the clamp an upper bound of -1, below its lower one.
    if (_upgrTable.empty()) return {};
    // With three rows, index 5 gives row 2 and index -1 gives row 0.
    return _upgrTable[static_cast<std::size_t>(std::clamp(index, 0, MaxLevel() - 1))];
}

CharTableUpgrade LevelSystemCharacter::GetCurrentExpRow() {
    Load();
    // Row i belongs to level i + 1, so at level 1 this is row 1, the price and profit of level 2.
    return Row(_level);
}

CharTableUpgrade LevelSystemCharacter::LoadingRow() {
    Load();
    return Row(_level - 1);
}

void LevelSystemCharacter::LvlUp() {
    // At the top level nothing changes and nothing is written.
    if (_level >= MaxLevel()) return;
    ++_level;
    Save();
}
