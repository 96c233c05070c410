/*
 * Schedules local notifications through the platform's service and reports their arrival to
 * analytics. The come-back calls go out from the component's start, guarded by a stored flag. The
 * storage reminder has its own path: a request may be refused for the day, otherwise the old
 * reminder is taken back, a new one is scheduled and its service id is stored for the next
 * removal. That id and the day flag live in the preferences, so both outlast a restart.
 */
#include "services/AndroidNotifications.h"

#include <optional>

#include "frame/AllAnalytics.h"
#include "frame/InstanceCollection.h"
#include "platform/clients/Notifications.h"
#include "platform/core/Format.h"
#include "platform/storage/Prefs.h"
#include "platform/timing/DateTime.h"
#include "services/NotificationCreater.h"
#include "services/OfflineReward.h"

namespace {

void Report(const std::string& result, const std::string& title) {
    if (AllAnalytics* analytics = AllAnalytics::instance)
        analytics->SendPushReport(result, FirstCharacters(title, AndroidNotifications::kReportedTitleLength));
}

}  // namespace

void AndroidNotifications::TrySend() {
    if (Prefs::GetInt(prefsSended) == 1) return;
    Notifications::SetReceivedListener(*this, [this](const Notification& n) { OnReceived(n); });
    CreateNotificationChannel();
    if (const NotificationCreater* creater = _nCreater) {
        int ordinal = 0;
        // The ordinal is raised before use, so the first entry's data reads "Notification 1".
        for (const SoloNotification& entry : creater->GetNotifications())
            Notifications::Schedule(channelId, ToServiceNotification(entry, ++ordinal));
    }
    Prefs::SetInt(prefsSended, 1);
}

void AndroidNotifications::CreateNotificationChannel() {
    Notifications::RegisterChannel({channelId, kChannelName, kChannelDescription, kChannelImportance});
}

Notification AndroidNotifications::ToServiceNotification(const SoloNotification& entry, int ordinal) {
    Notification n;
    n.title = entry.Title;
    n.text = entry.Text;
    n.smallIcon = entry.SmallIcon;
    n.largeIcon = entry.LargeIcon;
    n.fireTime = DeviceClock::Now().AddHours(entry.AfterHours);
    n.number = entry.ID;
    n.data = "{\"title\": \"Notification " + std::to_string(ordinal) + "\", \"data\": \"200\"}";
    return n;
}

// Needs both the flag and a saved moment with today's date. With the flag at 1 and a moment from
// yesterday it returns false, and the next reminder is let through.
bool AndroidNotifications::ReminderSentToday() const {
    if (Prefs::GetInt(kTodayDelayKey) != 1) return false;
    // A moment that cannot be read counts as none.
    const std::optional<DateTime> last = DateTime::Parse(Prefs::GetString(OfflineReward::LAST_SESSION));
    return last && last->Date() == DeviceClock::Now().Date();
}

void AndroidNotifications::CreateDelayStorageNotificaton(int minutes) {
    if (ReminderSentToday()) return;
    InstanceCollection* registry = InstanceCollection::Instance;
    if (OfflineReward* offline = registry ? registry->OfflineReward().Get() : nullptr) offline->UpdateLastSessionTime();
    // Cleared only after the check above has read it; a received notification numbered 0 sets it
    // back to 1.
    Prefs::SetInt(kTodayDelayKey, 0);
    const NotificationCreater* creater = _nCreater;
    if (!creater) return;
    // One reminder at a time: a pause and then a quit would otherwise leave the first one beyond reach.
    DeleteDelayRewardNotificaton();
    // The kept notifications live apart from the save and may have been lost with their channel.
    CreateNotificationChannel();
    const SoloNotification reminder = creater->GetDelayStorageNotification(minutes);
    // The stored id is the only handle on the reminder, so the old one has to be taken back before
    // this overwrites it.
    Prefs::SetInt(prefsDelayId, Notifications::Schedule(channelId, ToServiceNotification(reminder, reminder.ID)));
}

void AndroidNotifications::DeleteDelayRewardNotificaton() {
    const int id = Prefs::GetInt(prefsDelayId, 0);
    Notifications::Cancel(id);
    Notifications::Remove(id);
}

// One notification can give two reports: "received", and "tapped" as well when the game was opened
// with one.
void AndroidNotifications::OnReceived(const Notification& notification) {
    Report("received", notification.title);
    if (notification.number == 0) Prefs::SetInt(kTodayDelayKey, 1);
    if (Notifications::OpenedWith()) Report("tapped", notification.title);
}
