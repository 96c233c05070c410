#pragma once

#include <vector>

/// One row of a level table: the experience that the level's step needs, and the level's reward.
struct LvlExp {
    int NumLvl = 1;
    int MaxExp = 0;
    int RewardAmount = 0;
};

/// A table of levels, one row per level from 1 in order. S(k), the sum of `MaxExp` over the first k rows, is the total
/// experience at which level k is reached.
class LvlExpTable {
public:
    LvlExpTable() = default;
    explicit LvlExpTable(std::vector<LvlExp> rows) : _lvlExp(std::move(rows)) {}

    const std::vector<LvlExp>& ExpList() const { return _lvlExp; }
    int MaxLvl() const { return _lvlExp.empty() ? 0 : _lvlExp.back().NumLvl; }

    /// The `MaxExp` of a level, clamped to the last.
    int GetExpCurrentLvl(int lvl) const;
    /// S(lvl); a level at or past the row count counts as the last, one of 0 or less gives 0.
    int SumByLvl(int lvl) const;
    /// The number of levels whose cumulative need lies strictly below the total, at most the row count - 1. Feeding
    /// raises a pet by it, so a total exactly on a threshold waits for the bar to report the level.
    int GetLvlBySumExp(int sumExp) const;
    /// The highest level whose cumulative need the total has reached, from 1 to the last: the level a saved total
    /// stands for.
    int LvlReachedBy(int sumExp) const;
    /// 0 below level 2; otherwise the highest S(k) not above `exp`, going down from `lvl`.
    int GetSumByLvlForAchive(int exp, int lvl) const;
    /// The reward of a level; past the last row, the last row's.
    int GetRewardAmount(int lvl) const;

private:
    const LvlExp* Row(int lvl) const;

    std::vector<LvlExp> _lvlExp;
};
