#pragma once

#include <string>

#include "economy/Pickup.h"
#include "economy/TypeCurrency.h"

/// A pickup of one loot currency (pills, potion, rune or scroll), which the skills of the characters cost. The first
/// one collected opens the advice on them.
class CurrencyLoot : public Pickup {
public:
    static constexpr const char* kHintKey = "ShowedHint_Resource";
    static constexpr int kAdviceId = 10;

    // Set by the template.
    TypeCurrency _type = TypeCurrency::Res_Pills;
    std::string _icon;
    int _value = 1;

    int Value() const override { return _value; }
    void SetValue(int value) override { _value = value; }
    const std::string& Icon() const { return _icon; }
    /// The wallet's balance of its currency.
    int GetAmount() const;
    /// Pays `cost` of its currency when the balance covers it.
    void Subtract(int cost);

protected:
    Look Kind() const override { return {kHintKey, "char_res_collect", 5, 0.4f, false, false, 0.5f}; }
    void Credit() override;
    void AfterLabel() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowTapHint();
};
