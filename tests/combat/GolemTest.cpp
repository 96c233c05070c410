/*
 * Follows the golem from purchase to patrol, fight and raid, and then the ways to buy him from the
 * shop card. Build wires golem, manager, way points and foe together, with the saved purchase flag
 * deciding whether he starts asleep or awake. ActivateGolem records the purchase at once but he
 * wakes about three seconds later, so many tests run time past that point before looking at his
 * state. Fights are driven through Meet, which raises the trigger events by hand, and raids
 * through PrepareForRaid and StopRaid. BuildShop sets the card, wallet and window on top of that
 * scene.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/Fighter.h"
#include "combat/FightDetectionCollider.h"
#include "combat/FightGolemState.h"
#include "combat/FightStartCollider.h"
#include "combat/Golem.h"
#include "combat/GolemAnimator.h"
#include "combat/GolemCliclable.h"
#include "combat/GolemManager.h"
#include "combat/GolemMover.h"
#include "combat/GolemShop.h"
#include "combat/GuardBaseGolemState.h"
#include "combat/IdleGolemState.h"
#include "combat/TowerAttackable.h"
#include "economy/Wallet.h"
#include "frame/InstanceCollection.h"
#include "frame/OpenCloseSelf.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/navigation/NavAgent.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "services/Shop.h"
#include "support/EngineTest.h"
#include "support/Workers.h"

namespace {

/// A golem on flat ground with his manager, three way points along x and a base raid point far off in z.
class GolemTest : public EngineTest {
protected:
    void Build(bool bought) {
        // Written before the manager becomes active, since its start decides from this flag
        // whether the golem is restored.
        Prefs::SetInt(GolemManager::IS_GOLEM_ENABLE, bought ? 1 : 0);
        BuildFlatGround();
        registry = &Root().AddChild("registry").Add<InstanceCollection>();
        SceneObject& object = Root().AddChild("golem");
        object.SetActive(false);
        object.Add<NavAgent>()._speed = 6;
        animator = &object.Add<Animator>(Controllers::Get("golem"));
        mover = &object.Add<GolemMover>();
        object.Add<GolemAnimator>();
        golem = &object.Add<Golem>();
        melee = &object.AddChild("melee").Add<FightStartCollider>();
        object.AddChild("sight").Add<FightDetectionCollider>();

        SceneObject& managerObject = Root().AddChild("golem manager");
        // Stays off until the golem, the route, the raid point and the tap target are assigned, so
        // its start finds them all.
        managerObject.SetActive(false);
        manager = &managerObject.Add<GolemManager>();
        manager->_golem = golem;
        for (float x : {4.f, 8.f, 12.f}) manager->_wayPoint.emplace_back(&Root().AddChild("way", Vec3{x, 0, 0}));
        manager->_baseRaidPoint = &Root().AddChild("raid point", Vec3{0, 0, 20});
        tap = &object.Add<GolemCliclable>();
        manager->_cliclable = tap;
        registry->_golemManager = manager;
        foe = &Root().AddChild("foe", Vec3{2, 0, 2}).Add<Fighter>();
        // The manager's start step first: a restored golem must stay awake whatever the order.
        managerObject.SetActive(true);
        object.SetActive(true);
        Step();
    }

    template <class State>
    bool Is() const {
        // Also false when there is no current state at all, so it can be asked of a golem who is
        // still asleep.
        return golem->CurrentState() && dynamic_cast<State*>(golem->CurrentState()) != nullptr;
    }
    Vec3 Destination() const { return mover->Agent().Destination(); }
    /// What the detection sphere and the melee trigger do when the foe comes near.
    void Meet() {
        // The order matters for what follows: the fight state is activated first, then the target
        // is named, then he is sent to it, and only then does the hitting begin.
        golem->OnActivateFightState.Raise();
        golem->OnDetectTarget.Raise(foe, false);
        golem->OnRunToTarget.Raise(foe->Position());
        golem->OnStartHitting.Raise(foe, melee);
    }

    InstanceCollection* registry = nullptr;
    Animator* animator = nullptr;
    GolemMover* mover = nullptr;
    Golem* golem = nullptr;
    FightStartCollider* melee = nullptr;
    GolemManager* manager = nullptr;
    GolemCliclable* tap = nullptr;
    Fighter* foe = nullptr;
};

TEST_F(GolemTest, SleepsUntilBoughtThenWakesAndWalksToTheFirstWayPoint) {
    Build(false);
    EXPECT_FALSE(golem->IsAlive);
    EXPECT_FALSE(golem->EnableToSearch);
    EXPECT_EQ(manager->GetGolem(), nullptr);

    manager->ActivateGolem();
    EXPECT_EQ(Prefs::GetInt(GolemManager::IS_GOLEM_ENABLE), 1);
    EXPECT_EQ(manager->GetGolem(), golem);
    EXPECT_FALSE(tap->IsEnabled());
    // The purchase is saved and visible at once, while the golem himself is set up only between
    // 2.9 and 3.1 seconds.
    RunFor(2.9f);
    EXPECT_FALSE(golem->IsInitialised());
    RunFor(0.2f);
    ASSERT_TRUE(golem->IsInitialised());
    EXPECT_TRUE(golem->IsAlive);
    EXPECT_TRUE(golem->EnableToSearch);
    EXPECT_EQ(golem->Damage, 2);
    EXPECT_EQ(golem->CurrentHealth, 1);
    EXPECT_TRUE(Is<IdleGolemState>());
    EXPECT_EQ(Destination(), (Vec3{4, 0, 0}));
    // At speed 6 the four metres take well under a second, so 1.5 leaves room for speeding up and
    // braking.
    RunFor(1.5f);
    EXPECT_NEAR(Distance(golem->Position(), Vec3{4, 0, 0}), 0, 0.3f);
}

TEST_F(GolemTest, ARestoredGolemIsAwakeAtOnce) {
    Build(true);
    // The single frame run by Build is enough; a restored golem has no three-second wake-up.
    EXPECT_TRUE(golem->IsAlive);
    EXPECT_TRUE(golem->EnableToSearch);
    EXPECT_TRUE(Is<IdleGolemState>());
    EXPECT_EQ(manager->GetGolem(), golem);
    EXPECT_FALSE(tap->IsEnabled());
}

TEST_F(GolemTest, TheRouteRunsBackAndForthHandingOutEachEndTwice) {
    Build(false);
    std::vector<float> route;
    for (int i = 0; i < 8; ++i) route.push_back(manager->GetNextWayPoint().x);
    // At an end the direction turns but the point is handed out again: 4, 8, 12, then 12, 8, 4,
    // then 4, 8.
    EXPECT_EQ(route, (std::vector<float>{4, 8, 12, 12, 8, 4, 4, 8}));
    // Asking for the current point gives the last one handed out and does not advance the route.
    EXPECT_EQ(manager->GetCurrentWayPoint().x, 8);

    GolemManager& single = Root().AddChild("single").Add<GolemManager>();
    // With one point both ends coincide, and the turn must not step outside the list.
    single._wayPoint = {manager->_wayPoint[0]};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(single.GetNextWayPoint().x, 4);
}

TEST_F(GolemTest, FightsAFoeUntilItDiesThenGoesOnWithHisPatrol) {
    Build(true);
    std::vector<std::pair<int, bool>> blows;
    foe->OnTakeDamage.Bind(*foe, [&](int damage, bool byCharacter) { blows.emplace_back(damage, byCharacter); });
    Meet();
    EXPECT_TRUE(Is<FightGolemState>());
    EXPECT_EQ(golem->Target.Get(), foe);
    EXPECT_FALSE(golem->EnableToSearch);
    EXPECT_TRUE(animator->GetBool("Fighting"));
    // The blow does not depend on the id: each of the four deals 2 and is marked true in its
    // second argument.
    for (int id : {0, 1, 2, 7}) golem->HitTarget(id);
    EXPECT_EQ(blows, (std::vector<std::pair<int, bool>>(4, {2, true})));
    EXPECT_EQ(golem->CurrentHealth, 1);

    foe->OnDead.Raise();
    EXPECT_TRUE(Is<IdleGolemState>());
    EXPECT_EQ(golem->Target.Get(), nullptr);
    EXPECT_TRUE(golem->EnableToSearch);
    EXPECT_FALSE(animator->GetBool("Fighting"));
    // The melee trigger must be released as well, so that the next contact can start hitting
    // again.
    EXPECT_FALSE(melee->_isEnter);
    // The walk that the fight cut short goes on to the same way point.
    EXPECT_EQ(Destination(), (Vec3{4, 0, 0}));
    // A second end of the same fight changes nothing.
    foe->OnDead.Raise();
    EXPECT_TRUE(Is<IdleGolemState>());
}

TEST_F(GolemTest, GuardsTheBaseDuringARaidAndGoesBackToHisPatrolAfter) {
    Build(true);
    golem->PrepareForRaid();
    EXPECT_TRUE(Is<GuardBaseGolemState>());
    EXPECT_TRUE(golem->IsRunToRaid);
    EXPECT_EQ(Destination(), (Vec3{0, 0, 20}));
    // The raid point is 20 away, a little over three seconds at speed 6, so he has arrived by now
    // and the flag is cleared.
    RunFor(8);
    EXPECT_FALSE(golem->IsRunToRaid);

    // A fight at the base: afterwards he stays in guard and runs back to the raid point.
    Meet();
    EXPECT_TRUE(Is<FightGolemState>());
    foe->OnDead.Raise();
    // The end of a fight leads back to guarding and not to idling for as long as the raid lasts.
    EXPECT_TRUE(Is<GuardBaseGolemState>());
    EXPECT_EQ(Destination(), (Vec3{0, 0, 20}));

    // The raid ends in mid-fight: he stops swinging and walks his route again.
    Meet();
    ASSERT_TRUE(animator->GetBool("Fighting"));
    // Here the foe has not died, so StopRaid itself must end the fight, the animation and both
    // raid conditions.
    golem->StopRaid();
    EXPECT_TRUE(Is<IdleGolemState>());
    EXPECT_FALSE(animator->GetBool("Fighting"));
    EXPECT_FALSE(golem->IsOnBaseGuarding());
    EXPECT_FALSE(golem->IsRunToRaid);
}

TEST_F(GolemTest, ARaidDuringTheWakeUpTakesHimOnceHeIsUp) {
    Build(false);
    manager->ActivateGolem();
    RunFor(1);
    ASSERT_EQ(manager->GetGolem(), golem);
    // The request comes one second into the wake-up: it must not finish the wake-up early, but it
    // has to be remembered until he is up at about three seconds.
    golem->PrepareForRaid();
    EXPECT_FALSE(golem->IsInitialised());
    RunFor(2.5f);
    ASSERT_TRUE(golem->IsInitialised());
    EXPECT_TRUE(Is<GuardBaseGolemState>());
    EXPECT_EQ(Destination(), (Vec3{0, 0, 20}));
}

TEST_F(GolemTest, ARaidOverBeforeTheWakeUpEndsLeavesHimToHisPatrol) {
    Build(false);
    manager->ActivateGolem();
    golem->PrepareForRaid();
    // Takes back the waiting request, so he wakes into his normal patrol towards the first way
    // point.
    golem->StopRaid();
    RunFor(3.5f);
    EXPECT_TRUE(Is<IdleGolemState>());
    EXPECT_EQ(Destination(), (Vec3{4, 0, 0}));
}

/// The shop with its window, the wallet and the golem's card on it.
class GolemCardTest : public GolemTest {
protected:
    void BuildShop(int ads, int gems) {
        // Stored before the card exists, because the card reads the count when it is shown.
        Prefs::SetInt(GolemShop::AdsWatched, ads);
        // Build creates the registry, so it must run before the shop and the wallet are entered
        // there.
        Build(false);
        SceneObject& shopObject = Root().AddChild("shop");
        shop = &shopObject.Add<Shop>();
        window = &shopObject.Add<OpenCloseSelf>();
        window->_obj = &shopObject.AddHiddenChild("window");
        registry->_shop = shop;
        registry->_wallet = &Root().AddChild("wallet").Add<Wallet>();
        registry->_wallet->AddAmount(TypeCurrency::Gems, gems);
        SceneObject& cardObject = window->_obj->AddChild("golem card");
        // Inactive while its fields are filled in; it is really shown only when the window around
        // it opens.
        cardObject.SetActive(false);
        card = &cardObject.Add<GolemShop>();
        card->_maxAds = 10;
        card->_textCost = &cardObject.AddChild("price").Add<Text>("");
        card->_btn = &cardObject.AddChild("buy").Add<Button>();
        card->_slider = &cardObject.AddChild("slider").Add<Slider>();
        card->_sliderValue = &cardObject.AddChild("label").Add<Text>("");
        card->_boughtImage = &cardObject.AddHiddenChild("bought");
        cardObject.SetActive(true);
        // The card reads its values when the window shows it.
        window->Open();
        Step();
    }

    Shop* shop = nullptr;
    OpenCloseSelf* window = nullptr;
    GolemShop* card = nullptr;
};

TEST_F(GolemCardTest, TheTapOpensTheShopOnlyOnceTheFarTowerStands) {
    BuildShop(0, 0);
    window->Close();
    // Gives the window time to finish closing, so that the check after the tap is not met by a
    // window still open.
    RunFor(0.5f);
    tap->Click();
    EXPECT_FALSE(window->IsWindowOpen());
    // A craft level of 1 for tower 0 is all that changes between the two taps, so it alone decides
    // whether the shop opens.
    Prefs::SetInt(TowerAttackable::CraftLevelKey(0), 1);
    tap->Click();
    EXPECT_TRUE(window->IsWindowOpen());
}

TEST_F(GolemCardTest, WithTooFewGemsNothingHappensWithEnoughTheGolemIsBought) {
    // One gem short of the price of 10000, with 3 of 10 ads watched, which gives the label 3/10
    // and a slider at 0.3.
    BuildShop(3, 9999);
    EXPECT_EQ(card->_sliderValue->Value(), "3/<color=#FFE500>10</color>");
    EXPECT_FLOAT_EQ(card->_slider->Value(), 0.3f);
    EXPECT_EQ(card->_textCost->Value(), "10000");
    card->_btn->Click();
    EXPECT_EQ(manager->GetGolem(), nullptr);
    EXPECT_EQ(Prefs::GetInt(GolemManager::IS_GOLEM_ENABLE), 0);
    EXPECT_EQ(registry->_wallet->GetAmount(TypeCurrency::Gems), 9999);
    EXPECT_TRUE(tap->IsEnabled());

    // Brings the wallet to exactly 10000, which must be enough, and the purchase leaves 0.
    registry->_wallet->AddAmount(TypeCurrency::Gems, 1);
    card->_btn->Click();
    EXPECT_EQ(manager->GetGolem(), golem);
    EXPECT_EQ(Prefs::GetInt(GolemManager::IS_GOLEM_ENABLE), 1);
    EXPECT_EQ(registry->_wallet->GetAmount(TypeCurrency::Gems), 0);
    EXPECT_FALSE(card->_btn->IsInteractable());
    EXPECT_TRUE(card->_boughtImage->IsActiveSelf());
    EXPECT_FALSE(tap->IsEnabled());
    RunFor(3.2f);
    EXPECT_TRUE(golem->IsAlive);
}

TEST_F(GolemCardTest, WithoutTheShopToHandHimOverNothingIsPaidOrSaved) {
    BuildShop(0, 20000);
    // Both ways to buy hand the golem over through the shop, so each must check for it before
    // taking gems or saving the flag.
    registry->_shop = nullptr;
    card->_btn->Click();
    card->BuyForAds();
    EXPECT_EQ(registry->_wallet->GetAmount(TypeCurrency::Gems), 20000);
    EXPECT_EQ(Prefs::GetInt(GolemManager::IS_GOLEM_ENABLE), 0);
    EXPECT_EQ(manager->GetGolem(), nullptr);
    EXPECT_TRUE(card->_btn->IsInteractable());
}

TEST_F(GolemCardTest, EnoughWatchedAdsMakeHimFree) {
    BuildShop(14, 0);
    // The 14 watched ads are capped at the maximum of 10, in the label as well as on the slider.
    EXPECT_EQ(card->_sliderValue->Value(), "10/<color=#FFE500>10</color>");
    EXPECT_FLOAT_EQ(card->_slider->Value(), 1);
    EXPECT_NE(card->_textCost->Value(), "10000");
    // The wallet holds no gems, so this purchase can succeed only because the ads have replaced
    // the price.
    card->_btn->Click();
    EXPECT_EQ(manager->GetGolem(), golem);
    EXPECT_EQ(Prefs::GetInt(GolemManager::IS_GOLEM_ENABLE), 1);
    EXPECT_FALSE(card->_btn->IsInteractable());
}

}  // namespace
