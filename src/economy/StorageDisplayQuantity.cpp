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

std::vector<SceneObject*> StorageDisplayQuantity::Palette(const ResourceStorage& storage) const {
    const char* key = StorageCraftLevelKey(storage.Type());
    const int level = key ? Prefs::GetInt(key, 0) : 0;
    std::vector<SceneObject*> palette;
    const std::vector<Ref<SceneObject>>* lists[] = {&_listModels1lvl, &_listModels2lvl, &_listModels3lvl};
    for (int list = 0; list < std::min(level, 3); ++list) {
        for (const Ref<SceneObject>& model : *lists[list]) palette.push_back(model.Get());
    }
    return palette;
}

void StorageDisplayQuantity::SetVisible(ResourceStorage& storage) {
    const std::vector<SceneObject*> palette = Palette(storage);
    const int size = static_cast<int>(palette.size());
    const int stock = storage.CurrentAmount();
    if (_isFirstTimeStart) {
        _isFirstTimeStart = false;
        for (int i = 0; i < std::clamp(stock, 0, size); ++i) Show(palette[static_cast<std::size_t>(i)], true);
        _savedTotalAmount = stock;
    }
    // A storage without capacity yet is shown empty, and the target never goes past the palette or below 0.
    const int capacity = storage.MaxAmount();
    const int share = capacity > 0 ? RoundToInt(100.f * static_cast<float>(stock) / static_cast<float>(capacity)) : 0;
    const int target =
        share == 0 ? 0 : std::clamp(RoundToInt(static_cast<float>(size) / 100.f * static_cast<float>(share)), 0, size);
    if (target > _savedTotalAmount) {
        for (int i = 0; i < target; ++i) Show(palette[static_cast<std::size_t>(i)], true);
    } else if (target < _savedTotalAmount) {
        for (int i = std::min(_savedTotalAmount, size) - 1; i >= target; --i) {
            Show(palette[static_cast<std::size_t>(i)], false);
        }
    }
    _savedTotalAmount = target;
}
