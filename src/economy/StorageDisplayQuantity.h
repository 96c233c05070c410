#pragma once

#include <vector>

#include "platform/scene/Component.h"

class ResourceStorage;
enum class ResourceType : int;

/// The saved level, by the craft's name, of the main storage of `type`; null for none.
const char* StorageCraftLevelKey(ResourceType type);

/// The stock models of the storage of `type` that its craft's level puts in play: the first list, then the second and
/// the third as the craft rises.
std::vector<SceneObject*> StockPalette(ResourceType type, const std::vector<Ref<SceneObject>>& level1,
                                       const std::vector<Ref<SceneObject>>& level2,
                                       const std::vector<Ref<SceneObject>>& level3);
/// Shows as many models of `palette` as `stock`'s share of `capacity` asks, given `shown` of them shown now; returns
/// how many are shown. No capacity shows none, and the count never leaves the palette.
int ShowStockShare(const std::vector<SceneObject*>& palette, int stock, int capacity, int shown);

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
    int _savedTotalAmount = 0;
};
