/*
 * Maps each currency to its balance, its save key and its callback through three parallel
 * switches, and every payment in or out works through those maps. Balances are loaded once on
 * creation and then kept in memory, with the preferences written after each change. Callbacks run
 * before that write, so a listener that wants the new balance must take it from the event or from
 * GetAmount, not from the preferences. A new currency needs a case in each switch and an entry in
 * the load list.
 */
#include "economy/Wallet.h"

#include <algorithm>

#include "frame/EventManager.h"
#include "platform/storage/Prefs.h"

namespace {

// Everything listed here must have a case in both BalanceOf and KeyOf, because OnCreate uses their
// results without a null check. Free is left out since it has no balance.
constexpr TypeCurrency kWithBalance[] = {TypeCurrency::Gems,      TypeCurrency::Keys,       TypeCurrency::Energy,
                                         TypeCurrency::Res_Pills, TypeCurrency::Res_Potion, TypeCurrency::Res_Rune,
                                         TypeCurrency::Res_Scroll};

// GetCurrencyIcon returns a reference, so its fallback has to be an object that outlives the call.
const std::string kNoIcon;

}  // namespace

const char* Wallet::KeyOf(TypeCurrency type) {
    switch (type) {
        case TypeCurrency::Gems: return kGemsKey;
        case TypeCurrency::Keys: return kKeysKey;
        case TypeCurrency::Energy: return kEnergyKey;
        case TypeCurrency::Res_Pills: return kPillsKey;
        case TypeCurrency::Res_Potion: return kPotionKey;
        case TypeCurrency::Res_Rune: return kRuneKey;
        case TypeCurrency::Res_Scroll: return kScrollKey;
        default: return nullptr;
    }
}

void Wallet::OnCreate() {
    // Loaded as stored: a saved energy above the cap stays until the next addition clamps it.
    for (const TypeCurrency type : kWithBalance) *BalanceOf(type) = Prefs::GetInt(KeyOf(type), 0);
}

int* Wallet::BalanceOf(TypeCurrency type) {
    switch (type) {
        case TypeCurrency::Gems: return &_gemsCount;
        case TypeCurrency::Keys: return &_keysCount;
        case TypeCurrency::Energy: return &_energyCount;
        case TypeCurrency::Res_Pills: return &_pillsCount;
        case TypeCurrency::Res_Potion: return &_potionsCount;
        case TypeCurrency::Res_Rune: return &_runesCount;
        case TypeCurrency::Res_Scroll: return &_scrollsCount;
        default: return nullptr;
    }
}

Event<int>* Wallet::ChangedEventOf(TypeCurrency type) {
    switch (type) {
        case TypeCurrency::Gems: return &OnGemsAmountChanged;
        case TypeCurrency::Keys: return &OnKeysAmountChanged;
        case TypeCurrency::Energy: return &OnEnergyAmountChanged;
        case TypeCurrency::Res_Pills: return &OnPillsAmountChanged;
        case TypeCurrency::Res_Potion: return &OnPotionsAmountChanged;
        case TypeCurrency::Res_Rune: return &OnRunesAmountChanged;
        case TypeCurrency::Res_Scroll: return &OnScrollsAmountChanged;
        default: return nullptr;
    }
}

int Wallet::GetAmount(TypeCurrency type) const {
    if (type == TypeCurrency::Free) return 1;
    // The cast only lets this const getter share BalanceOf; nothing is written through the
    // pointer.
    const int* balance = const_cast<Wallet*>(this)->BalanceOf(type);
    return balance ? *balance : 0;
}

// The type must have a balance: the results of both lookups are dereferenced unchecked.
// SubtractAmount meets this by returning early for Free and for unknown values.
void Wallet::Changed(TypeCurrency type) {
    const int balance = *BalanceOf(type);
    ChangedEventOf(type)->Raise(balance);
    Prefs::SetInt(KeyOf(type), balance);
}

void Wallet::AddAmount(TypeCurrency type, int amount) {
    int* balance = BalanceOf(type);
    if (!balance) return;
    *balance += amount;
    // With a maximum of 3, adding 5 to a balance of 2 gives 7, which is cut to 3; the surplus is
    // lost.
    if (type == TypeCurrency::Energy) *balance = std::min(_maxEnergyCount, *balance);
    ChangedEventOf(type)->Raise(*balance);
    // The bus's gem event carries 0, not the amount: its listeners count the pickups themselves.
    if (type == TypeCurrency::Gems && EventManager::Instance) EventManager::Instance->GemCollected(0);
    if (type == TypeCurrency::Keys && EventManager::Instance) EventManager::Instance->KeyAmountChanged();
    Prefs::SetInt(KeyOf(type), *balance);
}

bool Wallet::SubtractAmount(TypeCurrency type, int amount) {
    if (type == TypeCurrency::Free) return true;
    int* balance = BalanceOf(type);
    // A balance of 5 pays a price of 5 and drops to 0, while a price of 6 is refused with no event
    // and no save.
    if (!balance || *balance < amount) return false;
    *balance -= amount;
    Changed(type);
    // Here the balance is already saved when the bus hears of the keys, whereas AddAmount tells
    // the bus before it saves.
    if (type == TypeCurrency::Keys && EventManager::Instance) EventManager::Instance->KeyAmountChanged();
    return true;
}

const std::string& Wallet::GetCurrencyIcon(TypeCurrency type) const {
    switch (type) {
        case TypeCurrency::Gems: return _gemIcon;
        case TypeCurrency::Free: return _adsIcon;
        case TypeCurrency::Keys: return _keyIcon;
        case TypeCurrency::Energy: return _energyIcon;
        case TypeCurrency::Res_Pills: return _pillIcon;
        case TypeCurrency::Res_Potion: return _potionIcon;
        case TypeCurrency::Res_Rune: return _runeIcon;
        case TypeCurrency::Res_Scroll: return _scrollIcon;
        default: return kNoIcon;
    }
}

void Wallet::InvokeChangedEvent(TypeCurrency type) {
    // Both switches cover the same currencies, so a callback that was found guarantees a balance
    // to dereference.
    if (Event<int>* changed = ChangedEventOf(type)) changed->Raise(*BalanceOf(type));
}
