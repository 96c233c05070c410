#pragma once

#include <vector>

#include "platform/scene/Component.h"

class KestEnemy;

/// The joystick scene's enemies, made under it by its one spawn group.
class KestEnemyContainer : public Component {
public:
    // Set by the scene.
    Ref<SceneObject> _spawnGroup;
    std::vector<Ref<KestEnemy>> _enemies;

    /// Shows the spawn group, which then spawns on its own delay.
    void Init() { _spawnGroup->SetActive(true); }
    void Add(KestEnemy& enemy);
    void Subtract(const KestEnemy& enemy);
};
