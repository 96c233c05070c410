/*
 * Stores the bought multipliers and tells those parts of the game that cannot simply read them
 * later. SetBuffEffect picks the setter by kind; the air-drop and storage setters also trigger
 * follow-up work.
 */
#include "economy/BuffsForGems.h"

#include "frame/InstanceCollection.h"
#include "services/RewardCallAPlane.h"

void BuffsForGems::SetBuffEffect(BuffType buffType, float effect) {
    switch (buffType) {
        case BuffType::HealingOnSafeZone: SetHealingByZoneBuff(effect); break;
        case BuffType::ZoneDamage: SetDamageByZoneBuff(effect); break;
        case BuffType::TowerDamage: SetDamageByTowerBuff(effect); break;
        case BuffType::StorageSize: SetStorageSizeBuff(effect); break;
        case BuffType::ChestDropChance: SetChestChanceBuff(effect); break;
        case BuffType::AirDropSize: SetAirDropBuff(effect); break;
        case BuffType::BuffPrice: SetBuffPrice(effect); break;
    }
}

void BuffsForGems::SetAirDropBuff(float value) {
    // The value is stored first, so that the cargo drawn below can already use it.
    _airDropBuff = value;
    const InstanceCollection* registry = InstanceCollection::Instance;
    if (RewardCallAPlane* offer = registry ? registry->RewardCallAPlane().Get() : nullptr)
        offer->RandomRewardGenerate();
}

void BuffsForGems::SetStorageSizeBuff(float value) {
    _storageSizeBuff = value;
    // Raised after the store, so a listener that reads the multiplier gets the new one. It is
    // raised even when the value is unchanged.
    OnStorageSizeBuffChanged.Raise();
}
