#include "economy/StorageDisplayQuantityForester.h"

#include <algorithm>

#include "economy/ResourceStorage.h"
#include "economy/ResourceStorageForester.h"
#include "economy/StorageDisplayQuantity.h"
#include "platform/core/Math.h"
#include "platform/storage/Prefs.h"

namespace {

void Show(SceneObject* model, bool shown) {
    if (model) model->SetActive(shown);
}

}  // namespace

void StorageDisplayQuantityForester::OnEnable() {
    if (ResourceStorageForester* storage = _resourceStorage)
        storage->ResourceChanged.Add(this, &StorageDisplayQuantityForester::SetVisible);
}

void StorageDisplayQuantityForester::OnDisable() {
    if (ResourceStorageForester* storage = _resourceStorage)
        storage->ResourceChanged.Remove(this, &StorageDisplayQuantityForester::SetVisible);
}

std::vector<SceneObject*> StorageDisplayQuantityForester::Palette() const {
    const char* key = StorageCraftLevelKey(_resourceStorage->Type());
    const int level = key ? Prefs::GetInt(key, 0) : 0;
    std::vector<SceneObject*> palette;
    const std::vector<Ref<SceneObject>>* lists[] = {&_listModels1lvl, &_listModels2lvl, &_listModels3lvl};
    for (int list = 0; list < std::min(level, 3); ++list) {
        for (const Ref<SceneObject>& model : *lists[list]) palette.push_back(model.Get());
    }
    return palette;
}

void StorageDisplayQuantityForester::SetVisible() {
    const ResourceStorageForester& storage = *_resourceStorage;
    const std::vector<SceneObject*> palette = Palette();
    const int size = static_cast<int>(palette.size());
    const int stock = storage.CurrentAmount();
    if (stock > 0 && _isFirstTimeStart) {
        _isFirstTimeStart = false;
        const int first = std::min(stock, size);
        for (int i = 0; i < first; ++i) Show(palette[static_cast<std::size_t>(i)], true);
        _savedTotalAmount = first;
    }
    // As on the main storages: no capacity yet shows nothing, and the target never leaves the palette.
    const int capacity = storage.MaxAmount();
    const int share =
        stock > 0 && capacity > 0 ? RoundToInt(100.f * static_cast<float>(stock) / static_cast<float>(capacity)) : 0;
    const int target =
        share <= 0 ? 0 : std::clamp(RoundToInt(static_cast<float>(size) / 100.f * static_cast<float>(share)), 0, size);
    if (target > _savedTotalAmount) {
        for (int i = 0; i < target; ++i) Show(palette[static_cast<std::size_t>(i)], true);
    } else if (target < _savedTotalAmount) {
        for (int i = std::min(_savedTotalAmount, size) - 1; i >= target; --i) {
            Show(palette[static_cast<std::size_t>(i)], false);
        }
    }
    _savedTotalAmount = target;
}
