#pragma once

#include <string>

#include "platform/scene/Component.h"

/// The reward dispatcher: every reward button sets a code and asks for its reward, which is paid at once and counted
/// as one watched advertisement. No advertisement is shown.
class RewardManager : public Component {
public:
    static constexpr const char* kFreeX2SpeedKey = "free_x2_speed";
    static constexpr const char* kFreeSummonKey = "free_summon";

    // The reward codes.
    static constexpr int kX2Speed = 0;
    static constexpr int kSummon = 1;
    static constexpr int kGems = 2;
    static constexpr int kCallAPlane = 3;
    static constexpr int kCountOnly = 4;  // pays nothing beyond the count: the cages' watched ads
    static constexpr int kDoubleAchievementGems = 5;
    static constexpr int kPlaneCrate = 6;
    static constexpr int kPlaneFoodCrate = 8;
    static constexpr int kCallAPlaneFood = 9;
    static constexpr int kOfflineDrop = 10;
    static constexpr int kDiscount = 11;
    static constexpr int kSkipNight = 12;
    static constexpr int kGemsReward = 5;  // gems of code 2

    /// The dispatcher created first; a later one removes its own object.
    static inline Ref<RewardManager> instance;

    /// The code of the next request; it stays after a payout, so a request without a new code pays the same again.
    int rewardType = 0;

    void SetRewardType(int code) { rewardType = code; }
    /// Pays the current code at once and counts it as a watched advertisement; `placement` names the button.
    void ShowRewardedAd(const std::string& placement);
    /// Pays the current code, first counting a watched advertisement when `countAdShown`.
    void RecieveReward(bool countAdShown);
    // Button hooks that do nothing.
    void RewardFromAdOrTicket() {}
    void SendAnalytics(const std::string& /*btnName*/) {}

protected:
    void OnCreate() override;
};
