/*
 * Passes energy changes on to the wallet, which holds the balance, and redraws the label from it
 * afterwards. No amount is kept here, so the text can't drift from the wallet through these calls.
 */
#include "economy/EnergyCounter.h"

#include "economy/Wallet.h"
#include "frame/InstanceCollection.h"
#include "platform/core/Format.h"
#include "platform/ui/Text.h"

namespace {

Wallet* TheWallet() {
    InstanceCollection* registry = InstanceCollection::Instance;
    return registry ? registry->Wallet().Get() : nullptr;
}

}  // namespace

int EnergyCounter::Amount() const {
    const Wallet* wallet = TheWallet();
    return wallet ? wallet->GetAmount(TypeCurrency::Energy) : 0;
}

void EnergyCounter::Add(int count) {
    if (Wallet* wallet = TheWallet()) wallet->AddAmount(TypeCurrency::Energy, count);
    Render();
}

void EnergyCounter::Subtract(int count) {
    Wallet* wallet = TheWallet();
    if (wallet && wallet->SubtractAmount(TypeCurrency::Energy, count)) Render();
}

void EnergyCounter::Render() {
    const Wallet* wallet = TheWallet();
    // Without a wallet or a label nothing is drawn; with 3 energy out of 10 the text becomes
    // "3/10".
    if (!wallet || !_balanceText) return;
    _balanceText->SetText(Format("{0}/{1}", wallet->GetAmount(TypeCurrency::Energy), wallet->MaxEnergyCount()));
}
