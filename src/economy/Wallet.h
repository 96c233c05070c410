#pragma once

#include "economy/TypeCurrency.h"
#include "platform/scene/Component.h"

/// The player's soft currencies: gems, keys, energy and the four loot currencies. Prices are paid through it and
/// pickups and rewards pay into it.
class Wallet : public Component {
public:
    // The balance; holds nothing until the wallet is built.
    virtual int GetAmount(TypeCurrency /*type*/) const { return 0; }
    // Pays into the wallet; does nothing until the wallet is built.
    virtual void AddAmount(TypeCurrency /*type*/, int /*amount*/) {}
    // Pays `amount` when the balance covers it; refuses until the wallet is built.
    virtual bool SubtractAmount(TypeCurrency /*type*/, int /*amount*/) { return false; }
};
