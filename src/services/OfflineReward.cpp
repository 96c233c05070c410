#include "services/OfflineReward.h"

#include <algorithm>

#include "economy/BuffBlock.h"
#include "economy/BuffsForGems.h"
#include "economy/ResourceStorage.h"
#include "economy/ResourcesInstance.h"
#include "events/GenerateTableDrop.h"
#include "frame/InstanceCollection.h"
#include "frame/OpenCloseSelf.h"
#include "platform/core/Math.h"
#include "platform/storage/Prefs.h"
#include "platform/timing/DateTime.h"
#include "services/AskNotificationsPermissions.h"
#include "services/OfflneUIScreen.h"
#include "services/Shop.h"

namespace {

// The storages in the order of the earnings and of the screen's rows.
constexpr std::array<ResourceType, 4> kEarningTypes{ResourceType::Tree, ResourceType::Stone, ResourceType::Food,
                                                    ResourceType::Iron};
// The storage-size buff's row, numbered from 1: the earnings wait while it has a level.
constexpr int kStorageSizeBuffId = static_cast<int>(BuffType::StorageSize) + 1;

float StorageSizeBuff() {
    InstanceCollection* registry = InstanceCollection::Instance;
    const BuffsForGems* buffs = registry ? registry->BuffsForGems().Get() : nullptr;
    return buffs ? buffs->StorageSizeBuff() : 1.f;
}

}  // namespace

void OfflineReward::OnStart() {
    Prefs::SetInt(OpenCloseSelf::kUiIsOpenKey, 0);
    CancelReminder();
    CheckOffline();
}

void OfflineReward::OnPause(bool paused) {
    if (paused) {
        OfflineTrigger();
    } else {
        ComeBack();
    }
}

void OfflineReward::OnQuit() { OfflineTrigger(); }

void OfflineReward::CheckOffline() {
    _minutesOffline = 0;
    const std::optional<DateTime> last = DateTime::Parse(Prefs::GetString(LAST_SESSION));
    // A moment that is missing or cannot be read earns nothing.
    if (last) {
        _minutesOffline = (DeviceClock::Now() - *last) / 60;
        if (_minutesOffline > _timeMinRewardForOffline) {
            CalculateOfflineReward();
            if (OfflneUIScreen* screen = _offlineUI)
                screen->Show(_earnings[0], _earnings[1], _earnings[2], _earnings[3]);
        }
    }
    UpdateLastSessionTime();
}

void OfflineReward::CalculateOfflineReward() {
    if (const ResourcesInstance* storages = ResourcesInstance::Instance.Get()) {
        for (std::size_t i = 0; i < kEarningTypes.size(); ++i) {
            // A missing storage keeps what it earned last time.
            if (const ResourceStorage* storage = storages->GetConcreteStorage(kEarningTypes[i]))
                _earnings[i] = CountOffline(*storage);
        }
    }
    rewards = RandomRewardGenerate();
    if (OfflneUIScreen* screen = _offlineUI)
        screen->ShowOfflineReward(rewards, _earnings[0], _earnings[1], _earnings[2], _earnings[3]);
}

int OfflineReward::CountOffline(const ResourceStorage& storage) const {
    const int capacity = storage.CalculateBuffedMaxAmount(storage.BaseMaxAmount());
    const float share = static_cast<float>(capacity) / static_cast<float>(_totalMinsForFullReward) *
                        static_cast<float>(_minutesOffline);
    // A damaged save can hold more than the capacity: that earns nothing rather than taking stock away.
    const int room = std::max(0, capacity - storage.CurrentAmount());
    return std::clamp(RoundToInt(share), 0, room);
}

std::vector<AirDropReward> OfflineReward::RandomRewardGenerate() const {
    return DrawPlaneOffer(_generateTable.Get(), _generateTable.Get());
}

void OfflineReward::UpdateLastSessionTime() { Prefs::SetString(LAST_SESSION, DeviceClock::Now().ToString()); }

void OfflineReward::ClaimNormalReward() {
    if (const ResourcesInstance* storages = ResourcesInstance::Instance.Get()) {
        for (std::size_t i = 0; i < kEarningTypes.size(); ++i) {
            ResourceStorage* storage = storages->GetConcreteStorage(kEarningTypes[i]);
            if (storage && _earnings[i] > 0) storage->AddAmountFromCheats(_earnings[i]);
        }
    }
    if (OfflneUIScreen* screen = _offlineUI) screen->Hide();
}

void OfflineReward::ClaimAdditionalRewardAsDrop() {
    ClaimNormalReward();
    InstanceCollection* registry = InstanceCollection::Instance;
    if (Shop* shop = registry ? registry->Shop().Get() : nullptr) shop->SpawnDropNormal(&rewards);
    if (OfflneUIScreen* screen = _offlineUI) screen->Hide();
}

void OfflineReward::OfflineTrigger() {
    UpdateLastSessionTime();
    // A window closed just before leaving has not cleared the flag yet, and the next start would ignore the world.
    Prefs::SetInt(OpenCloseSelf::kUiIsOpenKey, 0);
    if (Prefs::GetInt(kTreeStorageLevelKey) > 0) {
        if (AskNotificationsPermissions* notifications = _notifCentral)
            notifications->CreateDelayStorageNotificaton(kReminderMinutes);
    }
}

void OfflineReward::ComeBack() {
    // The storage-size buff lasts only for the location: the time away waits for one without it.
    if (StorageSizeBuff() == 1.f && Prefs::GetInt(BuffBlock::LevelKey(kStorageSizeBuffId)) == 0) CheckOffline();
    CancelReminder();
    if (_start) {
        _start = false;
    } else {
        UpdateLastSessionTime();
    }
}

void OfflineReward::CancelReminder() {
    if (AskNotificationsPermissions* notifications = _notifCentral) notifications->DeleteDelayRewardNotificaton();
}
