#pragma once

#include <string>

#include "economy/TypeCurrency.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

/// The player's soft currencies: gems, keys, energy and the four loot currencies. Prices are paid through it, and
/// pickups and rewards pay into it. Every change is saved at once and raised on the currency's own callback; energy
/// is capped at `MaxEnergyCount`. Free is the price of what costs nothing: it reads 1 and can always be paid.
class Wallet : public Component {
public:
    // The saved balances, one int each; they carry over from one map to the next.
    static constexpr const char* kGemsKey = "GEMS_AMOUNT";
    static constexpr const char* kKeysKey = "KEYS_AMOUNT";
    static constexpr const char* kEnergyKey = "energy_amount";
    static constexpr const char* kPillsKey = "CurrencyLoot_Pills";
    static constexpr const char* kPotionKey = "CurrencyLoot_Potion";
    static constexpr const char* kRuneKey = "CurrencyLoot_Rune";
    static constexpr const char* kScrollKey = "CurrencyLoot_Scroll";

    // Set by the scene.
    int _maxEnergyCount = 3;
    std::string _gemIcon, _runeIcon, _potionIcon, _pillIcon, _scrollIcon, _keyIcon, _energyIcon;
    std::string _adsIcon;  // the icon of the Free price

    // Raised with the new balance after every change of that currency, before it is saved.
    Event<int> OnGemsAmountChanged;
    Event<int> OnKeysAmountChanged;
    Event<int> OnEnergyAmountChanged;
    Event<int> OnRunesAmountChanged;
    Event<int> OnPotionsAmountChanged;
    Event<int> OnPillsAmountChanged;
    Event<int> OnScrollsAmountChanged;

    /// The balance; Free reads 1, a value outside the currencies 0.
    virtual int GetAmount(TypeCurrency type) const;
    /// Pays in: energy stops at its maximum; gems then raise the bus's gem event with 0, keys its key event. Free
    /// changes nothing.
    virtual void AddAmount(TypeCurrency type, int amount);
    /// Pays `amount` when the balance covers it; false and nothing changed otherwise. Free is always paid.
    virtual bool SubtractAmount(TypeCurrency type, int amount);
    /// The icon of the currency, the Free price's for Free; empty outside the currencies.
    const std::string& GetCurrencyIcon(TypeCurrency type) const;
    /// Raises the currency's callback with its balance, changing nothing; nothing for Free.
    void InvokeChangedEvent(TypeCurrency type);
    int MaxEnergyCount() const { return _maxEnergyCount; }

    // For the cheat buttons.
    void TestButtonAdd(TypeCurrency type, int amount) { AddAmount(type, amount); }
    void TestButtonSubtract(TypeCurrency type, int amount) { SubtractAmount(type, amount); }

    /// The saved key of a currency with a balance, or null.
    static const char* KeyOf(TypeCurrency type);
    /// The change callback of a currency with a balance, or null.
    Event<int>* ChangedEventOf(TypeCurrency type);

protected:
    void OnCreate() override;

private:
    /// The balance of a currency that has one, or null for Free and values outside the currencies.
    int* BalanceOf(TypeCurrency type);
    /// Raises the callback, then saves; the order the views rely on.
    void Changed(TypeCurrency type);

    int _gemsCount = 0;
    int _keysCount = 0;
    int _energyCount = 0;
    int _runesCount = 0;
    int _potionsCount = 0;
    int _pillsCount = 0;
    int _scrollsCount = 0;
};
