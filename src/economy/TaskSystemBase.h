#pragma once

#include "platform/scene/Component.h"

class Character;
class ResourceStorage;

/// The worker task dispatcher. Only what the storages call is here yet.
class TaskSystemBase : public Component {
public:
    /// Sends the character that has just unloaded at `storage` on another trip to it; true when it has one.
    /// Empty until the dispatcher is built.
    virtual bool GiveTaskFromStorageToStorage(ResourceStorage& /*storage*/, Character& /*character*/) { return false; }
    /// Sends one character to the bonfire. Empty until the dispatcher is built.
    virtual void GoToBonFire(Character& /*character*/) {}
};
