/*
 * Turns a storage's fill share into a number of visible stock models. Each ResourceChanged
 * rebuilds the palette from the saved craft level, then ShowStockShare switches models on or off
 * to reach the new count. That count is kept in _savedTotalAmount and passed back in next time, as
 * the function itself holds no state. The palette and share functions are free functions, so
 * another storage type can use them too.
 */
#include "economy/StorageDisplayQuantity.h"

#include <algorithm>
#include <string>

#include "economy/ResourceStorage.h"
#include "platform/core/Math.h"
#include "platform/storage/Prefs.h"

const char* StorageCraftLevelKey(ResourceType type) {
    switch (type) {
        case ResourceType::Tree: return "craft_lvl_tree_storage";
        case ResourceType::Stone: return "craft_lvl_stone_storage";
        case ResourceType::Food: return "craft_lvl_food_storage";
        case ResourceType::Iron: return "craft_lvl_iron_storage";
        case ResourceType::None: break;
    }
    return nullptr;
}

namespace {

void Show(SceneObject* model, bool shown) {
    // An empty slot in a model list still counts towards the palette size, but nothing is switched
    // for it.
    if (model) model->SetActive(shown);
}

}  // namespace

void StorageDisplayQuantity::OnEnable() {
    if (ResourceStorage* storage = _resourceStorage)
        storage->ResourceChanged.Add(this, &StorageDisplayQuantity::SetVisible);
}

void StorageDisplayQuantity::OnDisable() {
    if (ResourceStorage* storage = _resourceStorage) {
        storage->ResourceChanged.Remove(this, &StorageDisplayQuantity::SetVisible);
    }
}

std::vector<SceneObject*> StockPalette(ResourceType type, const std::vector<Ref<SceneObject>>& level1,
                                       const std::vector<Ref<SceneObject>>& level2,
                                       const std::vector<Ref<SceneObject>>& level3) {
    const char* key = StorageCraftLevelKey(type);
    const int level = key ? Prefs::GetInt(key, 0) : 0;
    std::vector<SceneObject*> palette;
    const std::vector<Ref<SceneObject>>* lists[] = {&level1, &level2, &level3};
    // Lists are appended in order, so models keep their index as the level rises. Level 2 with
    // lists of 4 and 5 models gives a palette of 9; level 0 gives an empty one.
    for (int list = 0; list < std::min(level, 3); ++list) {
        for (const Ref<SceneObject>& model : *lists[list]) palette.push_back(model.Get());
    }
    return palette;
}

int ShowStockShare(const std::vector<SceneObject*>& palette, int stock, int capacity, int shown) {
    const int size = static_cast<int>(palette.size());
    const int share =
        stock > 0 && capacity > 0 ? RoundToInt(100.f * static_cast<float>(stock) / static_cast<float>(capacity)) : 0;
    // The share is rounded to whole percent first, then to models: 30 of 90 is 33 percent, and 12
    // models give 3.96, so 4 are shown. A stock of 1 in 300 rounds to 0 and shows none.
    const int target =
        share <= 0 ? 0 : std::clamp(RoundToInt(static_cast<float>(size) / 100.f * static_cast<float>(share)), 0, size);
    if (target > shown) {
        for (int i = 0; i < target; ++i) Show(palette[static_cast<std::size_t>(i)], true);
    } else if (target < shown) {
        // The old count may exceed a palette that is now shorter, so the walk down starts no
        // higher than its last model.
        for (int i = std::min(shown, size) - 1; i >= target; --i) Show(palette[static_cast<std::size_t>(i)], false);
    }
    return target;
}

void StorageDisplayQuantity::SetVisible(ResourceStorage& storage) {
    _savedTotalAmount = ShowStockShare(StockPalette(storage.Type(), _listModels1lvl, _listModels2lvl, _listModels3lvl),
                                       storage.CurrentAmount(), storage.MaxAmount(), _savedTotalAmount);
}
