#pragma once

#include "platform/scene/Component.h"

class AndroidNotifications;

/// The front of the notifications that the rest of the game calls: it hands on to the device's own.
class AskNotificationsPermissions : public Component {
public:
    // Set by the scene.
    Ref<AndroidNotifications> _androidNotifications;

    /// Schedules the storage reminder `minutes` ahead.
    void CreateDelayStorageNotificaton(int minutes);
    /// Takes the storage reminder back.
    void DeleteDelayRewardNotificaton();
};
