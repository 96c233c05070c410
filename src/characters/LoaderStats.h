#pragma once

#include <vector>

#include "platform/scene/Component.h"

class LevelSystemCharacter;
enum class ParamCharForUpdgrade : int;

/// Applies every saved skill level to the roster's characters once, at the first frame. It must start after the
/// roster has spawned, which the map's start order sees to.
class LoaderStats : public Component {
public:
    /// The skills by character id, 0 to 5.
    std::vector<Ref<LevelSystemCharacter>> _currentAppTable;

    /// The percent a skill row gives the character: gathering skills count half, dropping the remainder.
    static int AppliedBonus(ParamCharForUpdgrade param, int valueProfit);

    /// Sets each present character's multipliers to the level it has bought; a skill at level 0 is left alone.
    void LoadStats();

private:
    void OnStart() override { LoadStats(); }
};
