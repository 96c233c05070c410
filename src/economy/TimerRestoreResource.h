#pragma once

#include "platform/scene/Component.h"

class CollectableResource;

/// Regrows the node on its object some time after it runs dry.
class TimerRestoreResource : public Component {
public:
    static constexpr const char* kSpeedFactorKey = "X2_BOOST_SPEED";

    /// Seconds from running dry to full again, at speed factor 1.
    float _restoreTime = 60;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void StartRestore();
    Routine Restore(float seconds);

    Ref<CollectableResource> _collectable;
};
