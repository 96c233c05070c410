#pragma once

#include "platform/scene/Component.h"

class ChestRewardTable;

/// Throws a wave of gems from the crystal whenever the bus says an interstitial has started.
class CrystallGemsSpawner : public Component {
public:
    // Set by the scene.
    Ref<ChestRewardTable> _rewardTable;
    Ref<SceneObject> _spawnPoint;

    void SpawnGems();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine ThrowWave();
    Tween _listenLater;
};
