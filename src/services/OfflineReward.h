#pragma once

#include <array>
#include <vector>

#include "events/AirDrop.h"
#include "platform/scene/Component.h"

class AskNotificationsPermissions;
class GenerateTableDrop;
class OfflneUIScreen;
class ResourceStorage;

/// The earnings of the time away. At the start and on coming back from a pause it measures the time since the saved
/// moment; past a few minutes each main storage earns a share of its capacity for the time, all of it after three
/// hours, never more than its free room. The screen offers the plain claim, or the claim with an extra crate of random
/// resources. Leaving saves the moment and asks for the storage reminder.
class OfflineReward : public Component {
public:
    /// The moment the time away is counted from, as "yyyy-MM-dd HH:mm:ss" of the device's local clock.
    static constexpr const char* LAST_SESSION = "LAST_SESSION";
    /// Built once this craft has a level: the storage reminder is asked for from then on.
    static constexpr const char* kTreeStorageLevelKey = "craft_lvl_tree_storage";
    static constexpr int kReminderMinutes = 240;

    // Set by the scene.
    Ref<OfflneUIScreen> _offlineUI;
    Ref<GenerateTableDrop> _generateTable;  // the extra crate's amounts
    Ref<AskNotificationsPermissions> _notifCentral;
    int _totalMinsForFullReward = 180;  // minutes away that fill a storage
    int _timeMinRewardForOffline = 10;  // minutes away that must be passed to earn

    /// Measures the time away, shows what it earned, and takes now as the new moment.
    void CheckOffline();
    /// The four storages' earnings and the extra crate for the time away last measured.
    void CalculateOfflineReward();
    /// What `storage` earns for the time away last measured: never below 0, never more than its free room.
    int CountOffline(const ResourceStorage& storage) const;
    /// The extra crate: one entry for each unlocked storage a crate may carry, wood, stone, iron, food.
    std::vector<AirDropReward> RandomRewardGenerate() const;
    /// Takes now as the moment the time away is counted from.
    void UpdateLastSessionTime();
    /// The screen's plain claim: the earnings go into the storages.
    void ClaimNormalReward();
    /// The doubled claim, paid by the reward dispatcher: the earnings and the extra crate.
    void ClaimAdditionalRewardAsDrop();
    /// Leaving, on pause and on quit.
    void OfflineTrigger();

    double MinutesOffline() const { return _minutesOffline; }
    /// Wood, stone, food, iron, as last calculated.
    const std::array<int, 4>& Earnings() const { return _earnings; }
    const std::vector<AirDropReward>& Rewards() const { return rewards; }

protected:
    void OnStart() override;
    void OnPause(bool paused) override;
    void OnQuit() override;

private:
    void ComeBack();
    void CancelReminder();

    std::array<int, 4> _earnings{};  // wood, stone, food, iron
    double _minutesOffline = 0;
    std::vector<AirDropReward> rewards;
    bool _start = true;  // until the first return from a pause
};
