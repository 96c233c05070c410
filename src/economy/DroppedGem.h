#pragma once

#include "economy/Pickup.h"

class GemMates;

/// A gem on the map. Tapping it also collects the gems that touch it.
class DroppedGem : public Pickup {
public:
    static constexpr const char* SHOWED_HINT = "SHOWEDHINT";

    // Set by the template.
    Ref<GemMates> _gemMates;
    int _addCount = 1;

    int Priority() const override { return 2; }
    void Click() override { Collect(true); }
    /// `collecMates`: also collect the gems it has touched; a mate is collected without its own.
    void Collect(bool collecMates);
    int Value() const override { return _addCount; }
    void SetValue(int value) override { _addCount = value; }
    bool IsCollected() const { return _collected; }

protected:
    Look Kind() const override { return {SHOWED_HINT, "take_gem", 7, 1, true, true, 1.5f}; }
    bool CanCollect() const override;
    void Credit() override;
    void HideHint() override;
    void AfterCredit() override;
    void Settle() override;
};
