/*
 * Pays a tapped key into the wallet, then announces the change and, for the first key collected,
 * points the map at the wood chest. A stored flag keeps that pointer from coming back in later
 * sessions.
 */
#include "economy/Key.h"

#include "economy/Wallet.h"
#include "events/MapOfChests.h"
#include "frame/EventManager.h"
#include "frame/InstanceCollection.h"
#include "frame/PopUp.h"
#include "platform/storage/Prefs.h"

void Key::Credit() {
    InstanceCollection* registry = InstanceCollection::Instance;
    // Nothing is credited while the registry or its wallet is absent.
    if (registry && registry->Wallet()) registry->Wallet()->AddAmount(TypeCurrency::Keys, _addCount);
}

void Key::HideHint() {
    if (_hint) _hint->Hide();
}

void Key::AfterCredit() {
    // After the wallet's own: the counters of keys hear it twice.
    if (EventManager::Instance) EventManager::Instance->KeyAmountChanged();
    if (Prefs::GetInt(SHOWEDHINT) != 0) return;
    InstanceCollection* registry = InstanceCollection::Instance;
    if (registry && registry->MapOfChests()) registry->MapOfChests()->LookAtWoodChest();
    Prefs::SetInt(SHOWEDHINT, 1);
}
