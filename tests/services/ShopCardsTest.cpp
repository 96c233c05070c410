// The shop window's tabs and hand-overs, and its cards.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/CharactersContainer.h"
#include "economy/ResourceStorage.h"
#include "economy/ResourceType.h"
#include "economy/ResourcesInstance.h"
#include "economy/TypeCurrency.h"
#include "economy/Wallet.h"
#include "events/AirDrop.h"
#include "frame/InstanceCollection.h"
#include "frame/OpenCloseSelf.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/GemShop.h"
#include "services/HumanShop.h"
#include "services/Shop.h"
#include "services/TimerShopItem.h"
#include "support/EngineTest.h"

namespace {

/// The shop on its window with three pages, a wallet and the storages, and crate templates that land at two points.
class ShopTest : public EngineTest {
protected:
    ShopTest() {
        registry = &Root().AddChild("registry").Add<InstanceCollection>();
        registry->_wallet = &Root().AddChild("wallet").Add<Wallet>();
        SceneObject& storages = Root().AddChild("storages");
        ResourcesInstance& all = storages.Add<ResourcesInstance>();
        all._tree = Storage(storages, ResourceType::Tree, "🪵", true);
        // Stone is the one locked storage, which is what the random crate test needs to see a
        // resource left out.
        all._stone = Storage(storages, ResourceType::Stone, "🪨", false);
        all._food = Storage(storages, ResourceType::Food, "🍎", true);
        all._iron = Storage(storages, ResourceType::Iron, "🔩", true);

        SceneObject& holder = Root().AddChild("shop");
        // The shop stays inactive until its window, pages, crates and landing points are assigned,
        // so it does not start with half of them empty.
        holder.SetActive(false);
        window = &holder.Add<OpenCloseSelf>();
        window->_obj = &holder.AddHiddenChild("window");
        shop = &holder.Add<Shop>();
        shop->_openClose = window;
        for (int i = 0; i < 3; ++i) {
            // Pages and highlights are matched by index, so the two lists have to grow together.
            shop->_menulist.emplace_back(&window->_obj->AddChild("page " + std::to_string(i)));
            shop->_shopTabActive.emplace_back(&window->_obj->AddChild("highlight " + std::to_string(i)));
        }
        // A crate template is a function that builds a hidden crate under the given parent. No
        // template object stands in the scene, so a search for crates finds just the ones that
        // were spawned.
        const auto crate = [](SceneObject& parent) -> AirDrop& {
            return parent.AddHiddenChild("crate").Add<AirDrop>();
        };
        shop->_airDrop = crate;
        shop->_airDropFood = crate;
        shop->_spawnPosition = &Root().AddChild("landing", Vec3{2, 0, 3});
        shop->_spawnPositionFood = &Root().AddChild("food landing", Vec3{-2, 0, 1});
        registry->_shop = shop;
        holder.SetActive(true);
        Step();
        // The tests start with the window open, so a hand-over that closes it can be noticed.
        window->Open();
    }

    ResourceStorage& Storage(SceneObject& parent, ResourceType type, const char* icon, bool unlocked) {
        ResourceStorage& storage = parent.AddChild(std::string(ResourceTypeName(type))).Add<ResourceStorage>();
        storage._type = type;
        storage._icon = icon;
        if (unlocked) storage.Unlock();
        return storage;
    }
    // The crates are built hidden, so the search has to take in inactive objects as well.
    std::vector<AirDrop*> Crates() { return Root().FindAllInChildren<AirDrop>(true); }

    InstanceCollection* registry = nullptr;
    OpenCloseSelf* window = nullptr;
    Shop* shop = nullptr;
};

TEST_F(ShopTest, OpensOnItsDefaultTabAndATabShowsOnlyItsPageAndHighlight) {
    // True when the given tab's page and highlight are both on and those of the other two tabs are
    // both off.
    const auto shown = [&](int tab) {
        for (int i = 0; i < 3; ++i) {
            if (shop->_menulist[i]->IsActiveSelf() != (i == tab)) return false;
            if (shop->_shopTabActive[i]->IsActiveSelf() != (i == tab)) return false;
        }
        return true;
    };
    EXPECT_TRUE(shown(Shop::kDefaultTab));
    shop->OpenTab(Shop::kPetsTab);
    EXPECT_TRUE(shown(Shop::kPetsTab));
    // The tabs run from 0 to 2, so 3 is the first index past the end.
    shop->OpenTab(3);
    EXPECT_TRUE(shown(Shop::kPetsTab)) << "a tab that is not there changes nothing";
}

TEST_F(ShopTest, GemsLeaveTheWindowOpenEveryOtherHandOverClosesIt) {
    shop->GetGems(7);
    EXPECT_EQ(registry->_wallet->GetAmount(TypeCurrency::Gems), 7);
    EXPECT_TRUE(window->IsWindowOpen());
    shop->SpawnDropFood(200);
    EXPECT_FALSE(window->IsWindowOpen());
    // Opened again before the next hand-over; otherwise the window would still be closed from the
    // last one and the check would prove nothing.
    window->Open();
    shop->GetCharacter(3, false);
    EXPECT_FALSE(window->IsWindowOpen());
    window->Open();
    shop->GetGolem();
    EXPECT_FALSE(window->IsWindowOpen());
}

TEST_F(ShopTest, CratesFallFifteenMetresOntoTheirLandingPoints) {
    shop->SpawnDropFood(200, 1);
    const std::vector<AirDropReward> offline{AirDropReward("🪵", 30, ResourceType::Tree)};
    // The rewards are passed in, so the crate must carry this list instead of a random one.
    shop->SpawnDropNormal(&offline);
    const std::vector<AirDrop*> crates = Crates();
    ASSERT_EQ(crates.size(), 2u);
    // The crates come back in the order they were spawned, food first.
    const AirDrop& food = *crates[0];
    // Both templates are the same function, so the food kind must come from SpawnDropFood and not
    // from the template.
    EXPECT_EQ(food.AirDropType, AirDropType::Food);
    // The start is the landing point raised by 15: (-2, 0, 1) becomes (-2, 15, 1), and the end is
    // the point itself.
    EXPECT_EQ(food.startPos, (Vec3{-2, 15, 1}));
    EXPECT_EQ(food.endPos, (Vec3{-2, 0, 1}));
    ASSERT_EQ(food.AirdropRewards.size(), 1u);
    EXPECT_EQ(food.AirdropRewards[0].Amount, 200);
    EXPECT_EQ(food.AirdropRewards[0].Type, ResourceType::Food);
    EXPECT_EQ(food.AirdropRewards[0].Icon, "🍎");
    const AirDrop& common = *crates[1];
    EXPECT_EQ(common.AirDropType, AirDropType::Common) << "it keeps its template's kind";
    EXPECT_EQ(common.startPos, (Vec3{2, 15, 3}));
    EXPECT_EQ(common.AirdropRewards[0].Amount, 30);
}

TEST_F(ShopTest, ARandomCrateHoldsTheUnlockedResourcesWithFoodLast) {
    std::vector<ResourceType> types;
    for (const AirDropReward& reward : shop->RandomRewardGenerate()) types.push_back(reward.Type);
    // Food stands before iron among the storages but comes last here, and the locked stone is
    // missing. Amounts are not compared.
    EXPECT_EQ(types, (std::vector<ResourceType>{ResourceType::Tree, ResourceType::Iron, ResourceType::Food}));
}

/// A hero's card for 100 gems on the open window.
class HeroCardTest : public ShopTest {
protected:
    // Builds a card on the shop's window. The id also names the card's mark in Prefs, as in
    // HumanShop_2.
    HumanShop& Card(int id) {
        SceneObject& object = window->_obj->AddChild("hero " + std::to_string(id));
        // Inactive while it is set up, because the card works out its price text and whether it is
        // already bought when it is activated. Prefs that should affect it must be written before
        // this call.
        object.SetActive(false);
        HumanShop& card = object.Add<HumanShop>();
        card._charId = id;
        card._priceGems = 100;
        card._textCost = &object.AddChild("price").Add<Text>("");
        card._btn = &object.AddChild("buy").Add<Button>();
        card._priceGemObject = &object.AddChild("price row");
        card._purchased = &object.AddHiddenChild("purchased");
        card._purchased->AddChild("text").Add<Text>("");
        object.SetActive(true);
        return card;
    }
};

TEST_F(HeroCardTest, WithTooFewGemsNothingHappensWithEnoughTheHeroIsBoughtOnce) {
    HumanShop& card = Card(2);
    EXPECT_EQ(card._textCost->Value(), "100");
    // One gem short of the price of 100: the click must leave the wallet, the mark and the window
    // untouched.
    registry->_wallet->AddAmount(TypeCurrency::Gems, 99);
    card.Button()->Click();
    EXPECT_EQ(registry->_wallet->GetAmount(TypeCurrency::Gems), 99);
    EXPECT_EQ(Prefs::GetInt("HumanShop_2"), 0);
    EXPECT_TRUE(window->IsWindowOpen());

    // 99 + 151 = 250, and the purchase takes 100 of it. The 150 left would pay for a second one,
    // so the refusal at the end is not for lack of gems.
    registry->_wallet->AddAmount(TypeCurrency::Gems, 151);
    card.Button()->Click();
    EXPECT_EQ(registry->_wallet->GetAmount(TypeCurrency::Gems), 150);
    EXPECT_EQ(Prefs::GetInt("HumanShop_2"), 1);
    EXPECT_FALSE(card.Button()->IsInteractable());
    EXPECT_TRUE(card._purchased->IsActiveSelf());
    EXPECT_FALSE(card._priceGemObject->IsActiveSelf());
    EXPECT_FALSE(window->IsWindowOpen());
    // Called directly, since the button no longer reacts; the purchase itself has to refuse as
    // well.
    card.Buy();
    EXPECT_EQ(registry->_wallet->GetAmount(TypeCurrency::Gems), 150) << "a bought hero is not sold again";
}

TEST_F(HeroCardTest, AHeroBoughtInAnEarlierLocationIsNotSoldAgain) {
    // A location change wipes the card's mark but keeps the roster's.
    Prefs::SetInt(std::string(CharactersContainer::kShopCharacterBoughtKey) + "5", 1);
    registry->_wallet->AddAmount(TypeCurrency::Gems, 500);
    HumanShop& card = Card(5);
    EXPECT_FALSE(card.Button()->IsInteractable());
    EXPECT_TRUE(card._purchased->IsActiveSelf());
    card.Buy();
    EXPECT_EQ(registry->_wallet->GetAmount(TypeCurrency::Gems), 500);
    EXPECT_TRUE(window->IsWindowOpen());
}

TEST_F(ShopTest, TheFreeGemsCardPaysHidesTheNewLabelAndRests) {
    SceneObject& object = window->_obj->AddChild("free gems");
    object.SetActive(false);
    GemShop& card = object.Add<GemShop>();
    card._quantiForFree = 10;
    card._textCost = &object.AddChild("price").Add<Text>("");
    card._btn = &object.AddChild("buy").Add<Button>();
    card._shopLabelNew = &Root().AddChild("new");
    TimerShopItem& timer = Root().AddChild("timer").Add<TimerShopItem>();
    timer._timerId = "gems";
    timer._minutesBeforeFree = 240;
    // The card and the timer refer to each other, and both links are set before the card is
    // activated.
    timer._btnShop = card;
    card._timerShop = timer;
    object.SetActive(true);
    Step();
    EXPECT_EQ(card._textCost->Value(), "+10");
    card.Button()->Click();
    EXPECT_EQ(registry->_wallet->GetAmount(TypeCurrency::Gems), 10);
    EXPECT_FALSE(card._shopLabelNew->IsActiveSelf());
    EXPECT_TRUE(timer.IsActive());
    // The button's object is hidden while the timer runs, unlike a bought hero's button, which is
    // checked for being disabled.
    EXPECT_FALSE(card.Button()->Object().IsActiveSelf());
    // The card pays in gems, and gems leave the window open.
    EXPECT_TRUE(window->IsWindowOpen());
}

}  // namespace
