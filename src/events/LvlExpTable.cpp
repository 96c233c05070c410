/*
 * Answers level questions from the rows. `Row` finds a level by its `NumLvl` while `SumByLvl` adds
 * rows by position, so the two agree only while the rows are numbered from 1 without gaps.
 */
#include "events/LvlExpTable.h"

#include <algorithm>

const LvlExp* LvlExpTable::Row(int lvl) const {
    const auto found =
        std::find_if(_lvlExp.begin(), _lvlExp.end(), [lvl](const LvlExp& row) { return row.NumLvl == lvl; });
    return found == _lvlExp.end() ? nullptr : &*found;
}

int LvlExpTable::GetExpCurrentLvl(int lvl) const {
    const LvlExp* row = Row(std::min(lvl, MaxLvl()));
    return row ? row->MaxExp : 0;
}

int LvlExpTable::SumByLvl(int lvl) const {
    const int count = static_cast<int>(_lvlExp.size());
    if (lvl >= count) lvl = MaxLvl();
    int sum = 0;
    for (int k = 0; k < std::min(lvl, count); ++k) sum += _lvlExp[k].MaxExp;
    return sum;
}

// Steps of 10, 20 and 30 give the sums 10, 30 and 60: a total of 30 gives 1, 31 gives 2, and so
// does 1000, as k stops at the row count.
int LvlExpTable::GetLvlBySumExp(int sumExp) const {
    const int count = static_cast<int>(_lvlExp.size());
    int k = 1;
    while (SumByLvl(k) < sumExp && k < count) ++k;
    return k - 1;
}

// With those same steps a total of 30 gives 2, and anything less gives 1.
int LvlExpTable::LvlReachedBy(int sumExp) const {
    int level = 1;
    while (level < MaxLvl() && SumByLvl(level + 1) <= sumExp) ++level;
    return level;
}

int LvlExpTable::GetSumByLvlForAchive(int exp, int lvl) const {
    if (lvl < 2) return 0;
    // Past the last level every sum is the last one's.
    for (int k = std::min(lvl, MaxLvl()); k > 0; --k) {
        if (SumByLvl(k) <= exp) return SumByLvl(k);
    }
    return 0;
}

int LvlExpTable::GetRewardAmount(int lvl) const {
    if (_lvlExp.empty()) return 0;
    if (lvl > MaxLvl()) return _lvlExp.back().RewardAmount;
    const LvlExp* row = Row(lvl);
    return row ? row->RewardAmount : 0;
}
