#pragma once

#include <vector>

#include "platform/scene/Component.h"

class ResourceStorage;
enum class ResourceType : int;

/// The saved level, by the craft's name, of the main storage of `type`; null for none.
const char* StorageCraftLevelKey(ResourceType type);

/// Stacks of resource models on a storage building that follow the storage's fill share. Which lists are in the
/// palette follows the level of the storage's craft.
class StorageDisplayQuantity : public Component {
public:
    /// Shows as many models of the palette as the stock's share of the capacity asks.
    void SetVisible(ResourceStorage& storage);

    /// The number of models now shown.
    int ShownCount() const { return _savedTotalAmount; }

    // Set in the scene.
    Ref<ResourceStorage> _resourceStorage;
    std::vector<Ref<SceneObject>> _listModels1lvl;
    std::vector<Ref<SceneObject>> _listModels2lvl;
    std::vector<Ref<SceneObject>> _listModels3lvl;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<SceneObject*> Palette(const ResourceStorage& storage) const;

    int _savedTotalAmount = 0;
    bool _isFirstTimeStart = true;
};
