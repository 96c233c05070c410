#pragma once

#include <vector>

#include "platform/scene/Component.h"

class ResourceStorageForester;

/// Stacks of wood models on the forester's warehouse that follow its fill share. Which lists are in the palette
/// follows the level of the main storage craft of the warehouse's resource.
class StorageDisplayQuantityForester : public Component {
public:
    void SetVisible();
    /// The number of models now shown.
    int ShownCount() const { return _savedTotalAmount; }

    // Set in the scene.
    Ref<ResourceStorageForester> _resourceStorage;
    std::vector<Ref<SceneObject>> _listModels1lvl;
    std::vector<Ref<SceneObject>> _listModels2lvl;
    std::vector<Ref<SceneObject>> _listModels3lvl;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int _savedTotalAmount = 0;
};
