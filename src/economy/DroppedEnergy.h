#pragma once

#include "economy/Pickup.h"

/// Energy for spells on the map, credited through the energy counter up to the wallet's maximum.
class DroppedEnergy : public Pickup {
public:
    static constexpr const char* SHOWEDHINT = "SHOWEDHINT_ENERGY";

    // Set by the template.
    int _addCount = 1;

    int Value() const override { return _addCount; }
    void SetValue(int value) override { _addCount = value; }

protected:
    Look Kind() const override { return {SHOWEDHINT, "energy_pickup", 6, 0.5f, false, false, 0.5f}; }
    void Credit() override;
};
