/*
 * Applies the bought skill levels to the characters in the roster. The position in
 * _currentAppTable is the character id, so the order of the table matters; ids without a character
 * or a skill are skipped.
 */
#include "characters/LoaderStats.h"

#include "characters/Character.h"
#include "characters/CharactersContainer.h"
#include "characters/LevelSystemCharacter.h"
#include "frame/InstanceCollection.h"

int LoaderStats::AppliedBonus(ParamCharForUpdgrade param, int valueProfit) {
    switch (param) {
        case ParamCharForUpdgrade::SpeedWood:
        case ParamCharForUpdgrade::SpeedStone:
        case ParamCharForUpdgrade::SpeedFood:
        // Speed skills count for half their table value, in whole numbers: a profit of 25 gives
        // 12.
        case ParamCharForUpdgrade::SpeedGatherAll: return valueProfit / 2;
        case ParamCharForUpdgrade::Damage:
        case ParamCharForUpdgrade::Health: break;
    }
    return valueProfit;
}

void LoaderStats::LoadStats() {
    const CharactersContainer* roster =
        InstanceCollection::Instance ? InstanceCollection::Instance->CharactersContainer().Get() : nullptr;
    if (!roster) return;
    for (int id = 0; id < static_cast<int>(_currentAppTable.size()); ++id) {
        Character* character = roster->GetCharacterByID(id);
        LevelSystemCharacter* skill = _currentAppTable[static_cast<std::size_t>(id)];
        if (!character || !skill) continue;
        const CharTableUpgrade row = skill->LoadingRow();
        // Tested after LoadingRow, because that call reloads the level. At level 0 it returns the
        // first row, whose bonus has not been bought and must not be applied.
        if (skill->Level() == 0) continue;
        character->UpgradeUniqStatsForChar(skill->Param(),
                                           static_cast<float>(AppliedBonus(skill->Param(), row.ValueProfit)));
    }
}
