#pragma once

#include <string>

#include "platform/scene/Component.h"

struct Notification;
struct SoloNotification;
class NotificationCreater;

/// Talks to the device's notification service: schedules the first start's come-back calls once per install, and the
/// storage reminder, which it keeps one of at a time.
class AndroidNotifications : public Component {
public:
    static constexpr const char* channelId = "quillmere";
    static constexpr const char* kChannelName = "quillmereChannel";
    static constexpr const char* kChannelDescription = "Generic notifications quillmere game";
    static constexpr int kChannelImportance = 3;  // the service's default
    /// 1 once the first start's notifications are scheduled.
    static constexpr const char* prefsSended = "NOTIFICATIONSENDED";
    /// The service's id of the storage reminder that is scheduled.
    static constexpr const char* prefsDelayId = "PREF_DELAY_ID";
    /// 1 keeps a second storage reminder from being scheduled on the day of the saved moment.
    static constexpr const char* kTodayDelayKey = "TodayDelay";
    /// How much of a title the analytics report carries.
    static constexpr std::size_t kReportedTitleLength = 10;

    // Set by the scene.
    Ref<NotificationCreater> _nCreater;

    void CreateNotificationChannel();
    /// The service's form of `entry`; `ordinal` goes into its data.
    static Notification ToServiceNotification(const SoloNotification& entry, int ordinal);
    /// Schedules the storage reminder `minutes` ahead in place of the one scheduled before.
    void CreateDelayStorageNotificaton(int minutes);
    /// Takes back the storage reminder that is scheduled or shown.
    void DeleteDelayRewardNotificaton();

protected:
    void OnStart() override { TrySend(); }

private:
    void TrySend();
    void OnReceived(const Notification& notification);
    bool ReminderSentToday() const;
};
