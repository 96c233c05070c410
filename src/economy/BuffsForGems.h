#pragma once

#include "platform/scene/Component.h"

/// The multipliers bought with gems; each reads 1 until the buff window sets it.
class BuffsForGems : public Component {
public:
    float _healingByZoneBuff = 1;
    float _damageByZoneBuff = 1;
    float _damageByTowerBuff = 1;
    float _storageSizeBuff = 1;
    float _chestChanceBuff = 1;
    float _airDropBuff = 1;
    float _buffPrice = 1;

    float StorageSizeBuff() const { return _storageSizeBuff; }
    /// Raised when the storage-size multiplier changes.
    Event<> OnStorageSizeBuffChanged;
};
