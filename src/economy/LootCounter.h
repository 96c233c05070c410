#pragma once

#include "economy/TypeCurrency.h"
#include "platform/scene/Component.h"

class Text;

/// A counter of the heads-up display that shows one currency's balance and follows its changes.
class LootCounter : public Component {
public:
    // Set by the scene.
    TypeCurrency _type = TypeCurrency::Gems;
    Ref<Text> _amountText;

    /// Writes the balance.
    virtual void SetCount(int count);

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
};
