/*
 * Keeps the warehouse's wood count in memory and mirrors it to the save on each addition and
 * successful withdrawal, then raises ResourceChanged so listeners read the new figures. The
 * capacity is not saved here: it starts at 0 and comes in through SetMaxAmount, which has to run
 * before the first delivery, since AddAmount cuts the stock to the capacity and saves the result.
 * SpawnDrop does not touch the stock, so taking the units out is a separate SubtractAmount call.
 */
#include "economy/ResourceStorageForester.h"

#include <algorithm>

#include "economy/ForesterWarehouseManager.h"
#include "economy/ResourceStorage.h"
#include "economy/ResourcesInstance.h"
#include "events/AirDrop.h"
#include "platform/core/Math.h"
#include "platform/storage/Prefs.h"

namespace {
constexpr float kPackDropHeight = 1;  // metres above the drop point where the pack's fall begins
constexpr float kPackFallSeconds = 0.5f;
}  // namespace

void ResourceStorageForester::OnEnable() { _amount = Prefs::GetInt(kAmountKey, 0); }

void ResourceStorageForester::OnStart() { ResourceChanged.Raise(); }

void ResourceStorageForester::Save() { Prefs::SetInt(kAmountKey, _amount); }

void ResourceStorageForester::AddAmount(int value, ResourceType /*type*/) {
    // Units above the capacity are lost: with 48 in store and room for 50, adding 5 leaves 50. The
    // saturating sum cannot wrap round before the cut.
    _amount = std::min(SaturatingAdd(_amount, value), _currentMaxAmount);
    Save();
    ResourceChanged.Raise();
}

void ResourceStorageForester::SetMaxAmount(int capacity) {
    _amount = Prefs::GetInt(kAmountKey, 0);
    _currentMaxAmount = capacity;
    if (ForesterWarehouseManager* manager = _foresterManager) manager->UpdateQuantity(_amount, _currentMaxAmount);
    ResourceChanged.Raise();
}

bool ResourceStorageForester::SubtractAmount(int value) {
    if (_amount < value) return false;
    _amount -= value;
    Save();
    ResourceChanged.Raise();
    return true;
}

void ResourceStorageForester::SpawnDrop(int amount) {
    ResourcesInstance* storages = ResourcesInstance::Instance;
    ResourceStorage* wood = storages ? storages->Tree() : nullptr;
    // The manager hears of the delivery even when no crate template is set.
    if (ForesterWarehouseManager* manager = _foresterManager) manager->PackDelivered();
    if (!_airDrop) return;
    SceneObject& dropPoint = *_pointForDrop;
    AirDrop& crate = _airDrop(dropPoint.Parent() ? *dropPoint.Parent() : dropPoint);
    crate.AirDropType = AirDropType::ForesterPack;
    crate.endPos = dropPoint.Position();
    crate.startPos = crate.endPos + Vec3{0, kPackDropHeight, 0};
    // The main wood storage lends only its icon; its stock is not changed here.
    crate.AirdropRewards = {AirDropReward(wood ? wood->Icon() : std::string{}, amount, ResourceType::Tree)};
    crate.TimeForGround = kPackFallSeconds;
    crate.Object().SetPosition(crate.startPos);
    // Activated last, once its path, reward and position are filled in.
    crate.Object().SetActive(true);
}
