#pragma once

#include "platform/scene/Component.h"

/// The craft table's manager. Only what the storages read is here yet.
class CraftManager : public Component {
public:
    /// The foreman's storage factor, an integer set in the scene; it always multiplies storage capacities.
    int _foremanStorageSpaceMulti = 1;
};
