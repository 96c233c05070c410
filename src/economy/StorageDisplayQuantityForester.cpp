/*
 * Applies the shared palette and share functions to the forester's warehouse: the fill comes from
 * the warehouse, while the craft level is that of the main storage of the same resource. Its event
 * carries no argument, so SetVisible reads _resourceStorage, which must be set.
 */
#include "economy/StorageDisplayQuantityForester.h"

#include "economy/ResourceStorage.h"
#include "economy/ResourceStorageForester.h"
#include "economy/StorageDisplayQuantity.h"

void StorageDisplayQuantityForester::OnEnable() {
    if (ResourceStorageForester* storage = _resourceStorage)
        storage->ResourceChanged.Add(this, &StorageDisplayQuantityForester::SetVisible);
}

void StorageDisplayQuantityForester::OnDisable() {
    if (ResourceStorageForester* storage = _resourceStorage)
        storage->ResourceChanged.Remove(this, &StorageDisplayQuantityForester::SetVisible);
}

void StorageDisplayQuantityForester::SetVisible() {
    const ResourceStorageForester& storage = *_resourceStorage;
    _savedTotalAmount = ShowStockShare(StockPalette(storage.Type(), _listModels1lvl, _listModels2lvl, _listModels3lvl),
                                       storage.CurrentAmount(), storage.MaxAmount(), _savedTotalAmount);
}
