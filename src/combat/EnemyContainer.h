#pragma once

#include "platform/scene/Component.h"

/// The scene's enemies and their spawn groups.
class EnemyContainer : public Component {
public:
    /// Calls the night group of the current territory band.
    void ActivateEventSpawnGroup();
    /// Switches every night group off.
    void DeActivateEventSpawnGroup();
};
