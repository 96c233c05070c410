#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

/// A notification as the game builds it, its texts already translated.
struct SoloNotification {
    int ID = 0;  // the game's own number: 1 to 8 for the first start, 100 for the storage reminder
    std::string Title;
    std::string Text;
    int AfterHours = 0;  // from now to the fire time
    std::string SmallIcon;
    std::string LargeIcon;
};

/// One row of the notification table: what to build, with its texts as keys.
struct NotificationRow {
    int id = 0;
    int afterHours = 0;
    std::string titleKey;
    std::string textKey;
    std::string largeIcon;
};

/// Builds the game's notifications in the current language: the first start's come-back calls and the storage
/// reminder.
class NotificationCreater : public Component {
public:
    static constexpr int kDelayStorageId = 100;

    // Set by the scene.
    std::vector<NotificationRow> _firstStartRows;  // in the order they are sent
    NotificationRow _delayStorageRow;              // its hours come from the caller
    std::string _smallIcon;

    /// The first start's table, in order.
    std::vector<SoloNotification> GetNotifications() const;
    /// The storage reminder, `minutes` from now in whole hours.
    SoloNotification GetDelayStorageNotification(int minutes) const;

private:
    SoloNotification Build(const NotificationRow& row, int afterHours) const;
};
