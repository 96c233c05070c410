#pragma once

#include "economy/Pickup.h"

/// A chest key on the map. It slides out of its chest, spins and waits, without end, to be tapped.
class Key : public Pickup {
public:
    /// 1 once a key was ever collected; the first one shows the wood chest.
    static constexpr const char* SHOWEDHINT = "SHOWEDHINT_KEY";

    // Set by the template.
    int _addCount = 1;

    int Value() const override { return _addCount; }
    void SetValue(int value) override { _addCount = value; }

protected:
    Look Kind() const override { return {SHOWEDHINT, "key_pickup", 0, 0, false, false, 0.5f}; }
    bool IsThrown() const override { return false; }
    void Credit() override;
    void HideHint() override;
    void AfterCredit() override;
};
