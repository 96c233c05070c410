/*
 * Writes a currency's balance from the wallet into a text and keeps it current while the component
 * is enabled. Without a wallet the text is left as it is.
 */
#include "economy/LootCounter.h"

#include <string>

#include "economy/Wallet.h"
#include "frame/InstanceCollection.h"
#include "platform/ui/Text.h"

namespace {

Wallet* TheWallet() {
    InstanceCollection* registry = InstanceCollection::Instance;
    return registry ? registry->Wallet().Get() : nullptr;
}

}  // namespace

void LootCounter::SetCount(int count) { _amountText->SetText(std::to_string(count)); }

void LootCounter::OnStart() {
    if (Wallet* wallet = TheWallet()) SetCount(wallet->GetAmount(_type));
}

void LootCounter::OnEnable() {
    Wallet* wallet = TheWallet();
    if (!wallet) return;
    SetCount(wallet->GetAmount(_type));
    // Bound to a virtual method, so a derived counter's override hears the change too. The event
    // pointer can be null, and then the balance is just read here.
    if (Event<int>* changed = wallet->ChangedEventOf(_type)) changed->Add(this, &LootCounter::SetCount);
}

void LootCounter::OnDisable() {
    Wallet* wallet = TheWallet();
    if (!wallet) return;
    // Looked up by type again, so the type must stay the same between enabling and disabling.
    if (Event<int>* changed = wallet->ChangedEventOf(_type)) changed->Remove(this, &LootCounter::SetCount);
}
