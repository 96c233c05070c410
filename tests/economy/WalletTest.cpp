/*
 * Pins what the wallet promises: balances read from their saved keys, a save after each accepted
 * change, energy held to at most 3, and refused payments that leave no trace. Tests that need a
 * starting balance write it to Prefs before calling Make. Make puts the wallet beside a bus and
 * binds listeners that append what they hear to the fixture's vectors, which the tests then
 * compare as whole lists, so an extra event fails as surely as a missing one.
 */
#include <gtest/gtest.h>

#include "economy/Wallet.h"
#include "frame/EventManager.h"
#include "platform/storage/Prefs.h"
#include "support/EngineTest.h"

namespace {

/// A wallet beside the bus, with what the bus and the gem callback heard.
class WalletTest : public EngineTest {
protected:
    // The wallet's own callbacks are bound after Add has returned, so gemCallbacks and
    // energyCallbacks hold nothing raised while it was being added.
    Wallet& Make() {
        SceneObject& services = Root().AddChild("services");
        bus = &services.Add<EventManager>();
        bus->OnGemCollected.Bind(services, [this](int value) { gemEvents.push_back(value); });
        bus->OnKeyAmountChanged.Bind(services, [this] { ++keyEvents; });
        Wallet& wallet = Root().AddChild("wallet").Add<Wallet>();
        wallet.OnGemsAmountChanged.Bind(services, [this](int balance) {
            // The callback runs before the save.
            gemCallbacks.push_back(balance);
            // The default of -1 marks a key that is still missing, which a saved balance of 0
            // could not be told from.
            savedAtCallback = Prefs::GetInt(Wallet::kGemsKey, -1);
        });
        wallet.OnEnergyAmountChanged.Bind(services, [this](int balance) { energyCallbacks.push_back(balance); });
        return wallet;
    }

    EventManager* bus = nullptr;
    std::vector<int> gemEvents, gemCallbacks, energyCallbacks;
    int keyEvents = 0;
    // Starts at 0, so a later -1 also proves that the gem callback ran.
    int savedAtCallback = 0;
};

TEST_F(WalletTest, BalancesLoadFromTheirKeysAndEveryChangeIsSavedAtOnce) {
    // The keys are spelled out here instead of taken from the wallet's constants, so a changed key
    // fails this test; balances already saved are found under these strings.
    const std::pair<TypeCurrency, const char*> keys[] = {{TypeCurrency::Gems, "GEMS_AMOUNT"},
                                                         {TypeCurrency::Keys, "KEYS_AMOUNT"},
                                                         {TypeCurrency::Energy, "energy_amount"},
                                                         {TypeCurrency::Res_Pills, "CurrencyLoot_Pills"},
                                                         {TypeCurrency::Res_Potion, "CurrencyLoot_Potion"},
                                                         {TypeCurrency::Res_Rune, "CurrencyLoot_Rune"},
                                                         {TypeCurrency::Res_Scroll, "CurrencyLoot_Scroll"}};
    int stored = 1;
    // Each key gets its own number from 1 to 7, so two keys mixed up in the wallet show as a wrong
    // balance.
    for (const auto& [type, key] : keys) Prefs::SetInt(key, stored++);
    Prefs::SetInt("energy_amount", 5);  // above the cap of 3: not clamped on load
    Wallet& wallet = Make();
    stored = 1;
    for (const auto& [type, key] : keys) {
        const int expected = type == TypeCurrency::Energy ? 5 : stored;
        ++stored;
        EXPECT_EQ(wallet.GetAmount(type), expected) << key;
        wallet.AddAmount(type, 1);
        // Gems go from 1 to 2 and back to 1. Energy starts at 5, but adding 1 applies the cap and
        // leaves 3, and the payment then leaves 2.
        EXPECT_EQ(Prefs::GetInt(key), type == TypeCurrency::Energy ? 3 : expected + 1) << key;
        EXPECT_TRUE(wallet.SubtractAmount(type, 1)) << key;
        EXPECT_EQ(Prefs::GetInt(key), type == TypeCurrency::Energy ? 2 : expected) << key;
    }
}

TEST_F(WalletTest, EnergyIsCappedAndAPaymentTooBigChangesNothing) {
    Prefs::SetInt(Wallet::kEnergyKey, 2);
    Prefs::SetInt(Wallet::kGemsKey, 9);
    Wallet& wallet = Make();
    // 2 + 5 is 7, cut to 3; the callback hears the capped balance, once.
    wallet.AddAmount(TypeCurrency::Energy, 5);
    EXPECT_EQ(wallet.GetAmount(TypeCurrency::Energy), 3);
    EXPECT_EQ(energyCallbacks, std::vector<int>{3});
    EXPECT_EQ(Prefs::GetInt(Wallet::kEnergyKey), 3);

    EXPECT_FALSE(wallet.SubtractAmount(TypeCurrency::Gems, 10));
    EXPECT_EQ(wallet.GetAmount(TypeCurrency::Gems), 9);
    EXPECT_TRUE(gemCallbacks.empty());
    wallet.AddAmount(TypeCurrency::Gems, 1);
    EXPECT_TRUE(wallet.SubtractAmount(TypeCurrency::Gems, 10));
    EXPECT_EQ(wallet.GetAmount(TypeCurrency::Gems), 0);
    EXPECT_EQ(Prefs::GetInt(Wallet::kGemsKey), 0);
    EXPECT_EQ(gemEvents, std::vector<int>{0}) << "only the addition tells the bus, and with 0";
    EXPECT_EQ(keyEvents, 0);
}

TEST_F(WalletTest, GemsTellTheBusWithZeroAfterTheirCallbackAndKeysOncePerChange) {
    Wallet& wallet = Make();
    wallet.AddAmount(TypeCurrency::Gems, 5);
    EXPECT_EQ(gemCallbacks, std::vector<int>{5});
    EXPECT_EQ(savedAtCallback, -1) << "saved after the callback";
    EXPECT_EQ(gemEvents, std::vector<int>{0});
    wallet.AddAmount(TypeCurrency::Keys, 1);
    EXPECT_EQ(keyEvents, 1);
    EXPECT_TRUE(wallet.SubtractAmount(TypeCurrency::Keys, 1));
    EXPECT_EQ(keyEvents, 2);
    // The key balance is back at 0, so this payment is refused and the event count has to stay at
    // 2.
    EXPECT_FALSE(wallet.SubtractAmount(TypeCurrency::Keys, 1));
    EXPECT_EQ(keyEvents, 2);
}

TEST_F(WalletTest, FreeIsAlwaysOneAndAlwaysPaidAndOutsideValuesHoldNothing) {
    Wallet& wallet = Make();
    wallet._adsIcon = "🎬";
    EXPECT_TRUE(wallet.SubtractAmount(TypeCurrency::Free, 100));
    wallet.AddAmount(TypeCurrency::Free, 7);
    EXPECT_EQ(wallet.GetAmount(TypeCurrency::Free), 1);
    EXPECT_EQ(wallet.GetCurrencyIcon(TypeCurrency::Free), "🎬");
    const auto outside = static_cast<TypeCurrency>(8);
    wallet.AddAmount(outside, 3);
    EXPECT_EQ(wallet.GetAmount(outside), 0);
    // A balance of 0 would cover a price of 0, so the refusal shows that the type itself is turned
    // away, not the amount.
    EXPECT_FALSE(wallet.SubtractAmount(outside, 0));
    EXPECT_TRUE(wallet.GetCurrencyIcon(outside).empty());
    EXPECT_TRUE(Prefs::All().empty()) << "nothing of Free or outside values is saved";
}

}  // namespace
