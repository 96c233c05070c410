#pragma once

#include <string>

#include "events/LvlExpTable.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

class AchiveView;

/// One achievement: the progress it has counted, the level whose gems are collected next, and its level table. A
/// cumulative one adds every amount; a jump one keeps the highest value reported. Its state is saved under its id.
class AchiveModel : public Component {
public:
    // The saved keys, each followed by the decimal id.
    static constexpr const char* EXP_ACHIVE_ID = "ACHIVE_EXP_";
    static constexpr const char* LVL_ACHIVE_ID = "ACHIVE_CURRENT_LVL_";
    static constexpr const char* kMaxLvlRewardCollectedKey = "MAXLVL_REWARD_COLLECTED_";
    static constexpr const char* kLastLvlCollectedKey = "LAST_LVL_COLLECTED_ACHIVE_";
    /// The character count that achievement 10 last heard.
    static constexpr const char* kMaxValueKey = "MAX_VALUE_";
    static constexpr const char* kKeyPrefixes[] = {EXP_ACHIVE_ID, LVL_ACHIVE_ID, kMaxValueKey,
                                                   kMaxLvlRewardCollectedKey, kLastLvlCollectedKey};

    // Set by the scene.
    int _achiveId = 0;  // 1 to 19
    bool _isJumpAchive = false;
    std::string _icoAchive;  // an emoji
    Ref<AchiveView> _view;
    LvlExpTable _expTable;
    std::string _enTitle;  // the name in analytics

    /// Raised when a level is announced, when gems are collected and when the model is enabled.
    Event<> IsRecountedGems;

    /// Reads the saved level and progress; the last announced level starts one below the reward level.
    void LoadLevel();
    void InitLoad();
    void SaveLevel();
    /// Counts `amount`; true when a new level is announced.
    bool AddEXP(int amount);
    /// The row's button: the gems of the reward level, once.
    void CollectReward();
    /// The gems of the reward level twice over.
    void CollectX2Reward();
    /// Every reached level not yet collected, at double gems.
    void CollectForAllLevels();
    /// The single-value gems of every reached level not yet collected.
    int GetAllSumByRewards() const;
    bool CanCollect() const;
    int GetMaxProgress() const { return _expTable.GetExpCurrentLvl(_lvl); }

    const std::string& IcoAchive() const { return _icoAchive; }
    int RewardAmount() const { return _expTable.GetRewardAmount(_lvl); }
    int Level() const { return _lvl; }
    /// The progress inside the reward level.
    int EXP() const { return _exp - _expTable.GetSumByLvlForAchive(_exp, _lvl); }
    int EXPForJump() const { return _exp; }
    std::string Title() const;
    const std::string& enTitle() const { return _enTitle; }
    std::string Description() const;
    int DisplayLevel() const { return _displayLevel; }
    bool IsMaxLvl() const { return _lvl >= MaxLvl(); }
    int MaxLvl() const { return _expTable.MaxLvl(); }
    bool IsJump() const { return _isJumpAchive; }
    /// The last level's gems are collected: the achievement is finished.
    bool IsLastLevelCollected() const;

    static std::string TitleKey(int id);
    static std::string DescriptionKey(int id);

private:
    void OnEnable() override;
    /// Whether the progress has reached level `lvl`: its cumulative need, or for the jump kind its own need.
    bool IsReached(int lvl) const;
    std::string Key(const char* prefix) const { return prefix + std::to_string(_achiveId); }
    /// Moves the reward level on by one and tells the bus, which advances achievement 15.
    void MoveToNextLevel();
    void MarkLastLevelCollected();
    void Refresh();

    int _lvl = 1;
    int _exp = 0;
    int _displayLevel = 0;
};
