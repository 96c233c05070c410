/*
 * Lights a dot when the food stock equals its capacity and at least one listed upgrade is below
 * its top level. `OnStart` finds the storage, subscribes and checks once, as the storage may
 * already be full with no change to come. Later stock changes repeat the check, which can light
 * the dot but not put it out; that is left to the two bus events.
 */
#include "economy/RedDotUpgrade.h"

#include <algorithm>

#include "economy/ResourceStorage.h"
#include "economy/ResourceType.h"
#include "economy/ResourcesInstance.h"
#include "economy/UpgradeFoodStatsView.h"
#include "frame/EventManager.h"

void RedDotUpgrade::OnStart() {
    if (ResourcesInstance* storages = ResourcesInstance::Instance)
        _storage = storages->GetConcreteStorage(ResourceType::Food);
    ResourceStorage* storage = _storage;
    if (!storage) return;
    Follow();
    TryToEnableRedDot(*storage);
}

void RedDotUpgrade::Follow() {
    _following = true;
    _storage->ResourceChanged.Add(this, &RedDotUpgrade::TryToEnableRedDot);
    if (EventManager* bus = EventManager::Instance) {
        bus->OnStatsUpdraded.Add(this, &RedDotUpgrade::DisableRedDot);
        bus->OnFoodChanged.Add(this, &RedDotUpgrade::DisableRedDot);
    }
}

void RedDotUpgrade::OnDisable() {
    // Nothing to undo when `OnStart` found no storage or has not run yet.
    if (!_following) return;
    _following = false;
    if (ResourceStorage* storage = _storage) storage->ResourceChanged.Remove(this, &RedDotUpgrade::TryToEnableRedDot);
    if (EventManager* bus = EventManager::Instance) {
        bus->OnStatsUpdraded.Remove(this, &RedDotUpgrade::DisableRedDot);
        bus->OnFoodChanged.Remove(this, &RedDotUpgrade::DisableRedDot);
    }
}

void RedDotUpgrade::TryToEnableRedDot(ResourceStorage& storage) {
    SceneObject* dot = _redDot;
    if (!dot || dot->IsActiveSelf()) return;
    // A capacity of 0 with a stock of 0 would otherwise pass for full.
    if (storage.MaxAmount() == 0 || storage.CurrentAmount() != storage.MaxAmount()) return;
    const bool forSale = std::any_of(_foodViews.begin(), _foodViews.end(),
                                     [](const Ref<UpgradeFoodStatsView>& view) { return view && !view->IsMaxLvl(); });
    if (forSale) dot->SetActive(true);
}

void RedDotUpgrade::DisableRedDot() {
    if (SceneObject* dot = _redDot) dot->SetActive(false);
}
