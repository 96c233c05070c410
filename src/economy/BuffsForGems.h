#pragma once

#include "platform/scene/Component.h"

/// The seven gem buffs; the number is the row's place in the buff table's kinds.
enum class BuffType : int {
    HealingOnSafeZone = 0,
    ZoneDamage = 1,
    TowerDamage = 2,
    StorageSize = 3,
    ChestDropChance = 4,
    AirDropSize = 5,
    BuffPrice = 6  // the discount on the other six, bought by watching an advertisement
};

/// The multipliers bought in the buff window, which the rest of the game reads: healing in the zone and at the fire,
/// the zone's and the towers' damage, the storages' capacity, the chests' loot chance and the size of air drops. Each
/// reads 1 until the buff window builds its rows from the saved levels.
class BuffsForGems : public Component {
public:
    float _healingByZoneBuff = 1;
    float _damageByZoneBuff = 1;
    float _damageByTowerBuff = 1;
    float _storageSizeBuff = 1;
    float _chestChanceBuff = 1;
    float _airDropBuff = 1;
    float _buffPrice = 1;
    /// Raised when the storage-size multiplier is set; every storage re-applies its capacity.
    Event<> OnStorageSizeBuffChanged;

    float HealingByZoneBuff() const { return _healingByZoneBuff; }
    float DamageByZoneBuff() const { return _damageByZoneBuff; }
    float DamageByTowerBuff() const { return _damageByTowerBuff; }
    float StorageSizeBuff() const { return _storageSizeBuff; }
    float ChestChanceBuff() const { return _chestChanceBuff; }
    float AirDropBuff() const { return _airDropBuff; }
    /// The share taken off the other buffs' prices: 0 until a level is bought, 0.1 for a tenth.
    float BuffPrice() const { return _buffPrice - 1; }

    /// Stores `effect` in the multiplier of that kind, through the setter that tells the readers.
    void SetBuffEffect(BuffType buffType, float effect);
    /// Stores it and has the call-a-plane offer draw a new cargo of the new size.
    void SetAirDropBuff(float value);
    /// Stores it and raises `OnStorageSizeBuffChanged`.
    void SetStorageSizeBuff(float value);
    void SetHealingByZoneBuff(float value) { _healingByZoneBuff = value; }
    void SetDamageByZoneBuff(float value) { _damageByZoneBuff = value; }
    void SetDamageByTowerBuff(float value) { _damageByTowerBuff = value; }
    void SetChestChanceBuff(float value) { _chestChanceBuff = value; }
    void SetBuffPrice(float value) { _buffPrice = value; }
};
