/*
 * Forwards both storage reminder calls to the device's notification component; when the scene has
 * set none, the calls do nothing.
 */
#include "services/AskNotificationsPermissions.h"

#include "services/AndroidNotifications.h"

void AskNotificationsPermissions::CreateDelayStorageNotificaton(int minutes) {
    if (AndroidNotifications* notifications = _androidNotifications)
        notifications->CreateDelayStorageNotificaton(minutes);
}

void AskNotificationsPermissions::DeleteDelayRewardNotificaton() {
    if (AndroidNotifications* notifications = _androidNotifications) notifications->DeleteDelayRewardNotificaton();
}
