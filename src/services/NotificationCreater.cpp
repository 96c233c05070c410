/*
 * Turns table rows into finished notifications, looking up both texts at the moment of the call,
 * so one built earlier keeps its old language after a switch.
 */
#include "services/NotificationCreater.h"

#include "platform/text/Localization.h"

SoloNotification NotificationCreater::Build(const NotificationRow& row, int afterHours) const {
    return {row.id,       Localization::Get(row.titleKey), Localization::Get(row.textKey), afterHours, _smallIcon,
            row.largeIcon};
}

std::vector<SoloNotification> NotificationCreater::GetNotifications() const {
    std::vector<SoloNotification> table;
    for (const NotificationRow& row : _firstStartRows) table.push_back(Build(row, row.afterHours));
    return table;
}

SoloNotification NotificationCreater::GetDelayStorageNotification(int minutes) const {
    // Whole-number division drops the rest: 240 minutes give 4 hours, 59 give 0.
    return Build(_delayStorageRow, minutes / 60);
}
