/*
 * Connects a currency pickup to the wallet and to a one-time advice dialog. Wallet, dialog and
 * roster are looked up through the registry at the moment of use, so a missing wallet reads as a
 * balance of 0 and makes payments and credits do nothing. A saved flag, shared by all pickups of
 * this class, decides whether the dialog still has to be opened.
 */
#include "economy/CurrencyLoot.h"

#include "characters/Character.h"
#include "characters/CharacterClickable.h"
#include "characters/CharactersContainer.h"
#include "economy/Wallet.h"
#include "frame/EventManager.h"
#include "frame/InstanceCollection.h"
#include "platform/storage/Prefs.h"
#include "services/DialogCraft.h"

namespace {

InstanceCollection* Registry() { return InstanceCollection::Instance; }

Wallet* TheWallet() { return Registry() ? Registry()->Wallet().Get() : nullptr; }

DialogCraft* Advice() { return Registry() ? Registry()->DialogCraft().Get() : nullptr; }

bool AdviceShown() { return Prefs::GetInt(CharacterClickable::kAdviceHintShowedKey) == 1; }

}  // namespace

int CurrencyLoot::GetAmount() const {
    const Wallet* wallet = TheWallet();
    return wallet ? wallet->GetAmount(_type) : 0;
}

void CurrencyLoot::Subtract(int cost) {
    if (Wallet* wallet = TheWallet()) wallet->SubtractAmount(_type, cost);
}

void CurrencyLoot::Credit() {
    if (Wallet* wallet = TheWallet()) wallet->AddAmount(_type, _value);
}

void CurrencyLoot::ShowTapHint() {
    if (EventManager::Instance) EventManager::Instance->ShowHintTap();
}

void CurrencyLoot::OnEnable() {
    Pickup::OnEnable();
    if (DialogCraft* advice = Advice(); advice && !AdviceShown()) {
        advice->DialogClosed.Add(this, &CurrencyLoot::ShowTapHint);
    }
}

void CurrencyLoot::OnDisable() {
    Pickup::OnDisable();
    if (DialogCraft* advice = Advice(); advice && !AdviceShown()) {
        advice->DialogClosed.Remove(this, &CurrencyLoot::ShowTapHint);
    }
}

void CurrencyLoot::AfterLabel() {
    if (AdviceShown()) return;
    if (DialogCraft* advice = Advice()) {
        const CharactersContainer* roster = Registry()->CharactersContainer().Get();
        const Character* first = roster ? roster->GetCharacterByID(0) : nullptr;
        // Without a roster or a character 0 the advice still opens, only with no object to refer
        // to.
        advice->ShowPopUp(kAdviceId, first ? &first->Object() : nullptr);
    }
    // Saved even when no dialog was found, so later pickups return at the check above.
    Prefs::SetInt(CharacterClickable::kAdviceHintShowedKey, 1);
}
