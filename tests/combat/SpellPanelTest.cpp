/*
 * Checks the panel of spell buttons: what a cast costs, when a button can be pressed, how spells
 * are drawn and slide in, and when the message about a missing target appears. Build sets up
 * wallet, energy counter, event bus and a hidden panel with five test spells; a test opens a
 * showing with ResetButtonsPrice and closes it with DisableButtons. Clicks run through the button
 * into the spell, which pays and acts only if the cast is allowed. The file also covers the
 * lightning damage formula and the balloon's timer and kill count.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/BallonEnemy.h"
#include "combat/LightingSpellButton.h"
#include "combat/SpellButton.h"
#include "combat/SpellButtonsContainer.h"
#include "combat/SpellPrice.h"
#include "economy/EnergyCounter.h"
#include "economy/Wallet.h"
#include "frame/AllAnalytics.h"
#include "frame/EffectTimers.h"
#include "frame/EventManager.h"
#include "frame/InstanceCollection.h"
#include "platform/clients/Analytics.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Group.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "support/EngineTest.h"

namespace {

/// A spell that acts on as many targets as the test gives it and counts its effects.
class CountingSpell : public SpellButton {
public:
    // Hands Cast the target check, the spell's name and the effect. The effect runs only when the
    // cast goes through, so casts counts paid casts and not clicks.
    void ActivateSpell() override {
        Cast(*targets > 0, name, [this] {
            SetUsed();
            ++casts;
        });
    }
    // Also the key under which a cast is reported to analytics.
    std::string name;
    // Points at the fixture's counter, so a test can take the targets away after the buttons are
    // drawn. It must be set before the first cast.
    int* targets = nullptr;
    int casts = 0;
};

/// The panel over a registry, a bus, the wallet and the energy counter, with five spells of its own.
class SpellPanelTest : public EngineTest {
protected:
    // Measured from the panel's bottom edge, like the slots, which sit at y 100. Seen from a slot
    // the start is therefore at -300 - 100 = -400, the value the animation test expects.
    static constexpr float kStartY = -300;
    static constexpr Vec2 kSlots[3] = {{-100, 0}, {0, 20}, {100, 0}};

    // singleUse needs five entries, one for each spell made below. Build leaves the panel hidden
    // and without drawn buttons; a test has to call ResetButtonsPrice before it uses Spell.
    void Build(int energy, int gems, std::vector<bool> singleUse = {false, false, false, false, false}) {
        // The balances are stored before the services are switched on, so the wallet starts with
        // them.
        Prefs::SetInt(Wallet::kEnergyKey, energy);
        Prefs::SetInt(Wallet::kGemsKey, gems);
        SceneObject& services = Root().AddHiddenChild("services");
        bus = &services.Add<EventManager>();
        registry = &services.Add<InstanceCollection>();
        services.Add<AllAnalytics>();
        wallet = &services.Add<Wallet>();
        registry->_wallet = wallet;
        registry->_energyCounter = services.Add<EnergyCounter>();
        services.SetActive(true);
        // Counts kills as the bus reports them, which the balloon test compares with its own count
        // of pops.
        bus->EnemyKilled.Bind(services, [this] { ++kills; });

        SceneObject& canvas = Root().AddChild("canvas");
        canvas.Add<UiRect>().Stretch();
        SceneObject& panelObject = canvas.AddHiddenChild("spells");
        panelObject.Add<UiRect>().Stretch();
        panel = &panelObject.Add<SpellButtonsContainer>();
        SceneObject& start = panelObject.AddChild("start");
        start.Add<UiRect>(Vec2{0.5f, 0}, Vec2{0, kStartY}, Vec2{1});
        panel->_startAnimationYPosition = start;
        for (int i = 0; i < 3; ++i) {
            SceneObject& slot = panelObject.AddChild("slot" + std::to_string(i));
            slot.Add<UiRect>(Vec2{0.5f, 0}, Vec2{0, 100}, Vec2{86});
            panel->_buttonPositions[static_cast<std::size_t>(i)] = slot.Add<ButtonHandler>();
            // The placeholder that fixes the slot's final position.
            SceneObject& placeholder = slot.AddChild("placeholder");
            placeholder.Add<UiRect>(Vec2{0.5f}, kSlots[i], Vec2{86});
            placeholder.Add<CountingSpell>().targets = &targets;
        }
        SceneObject& message = panelObject.AddChild("no target");
        message.Add<UiRect>();
        panel->_noTargetGroup = message.Add<Group>(0.f);
        for (int i = 0; i < 5; ++i) {
            // Index and flag are copied into the callback, because the loop variable and the
            // parameter are gone by the time the panel makes a spell. The fixture is captured by
            // pointer, for the shared target counter.
            panel->_spellButtonsPrefabs.push_back(
                [this, i, single = static_cast<bool>(singleUse[static_cast<std::size_t>(i)])](
                    SceneObject& parent) -> SpellButton& {
                    SceneObject& object = parent.AddHiddenChild("spell" + std::to_string(i));
                    object.Add<UiRect>(Vec2{0.5f}, Vec2{0}, Vec2{86});
                    CountingSpell& spell = object.Add<CountingSpell>();
                    spell.name = "spell" + std::to_string(i);
                    spell.targets = &targets;
                    spell._singleUse = single;
                    spell._canvasGroup = object.Add<Group>();
                    spell._button = object.Add<Button>();
                    // Click goes through the button, which a locked spell blocks, while a direct
                    // call of ActivateSpell skips that. The tests use both to check that the spell
                    // also refuses by itself.
                    spell._button->_onClick.Add(&spell, &CountingSpell::ActivateSpell);
                    SceneObject& label = object.AddChild("price");
                    SpellPrice& price = label.Add<SpellPrice>();
                    price._priceText = label.Add<Text>("", 18.f);
                    spell._spellPrice = price;
                    return spell;
                });
        }
        registry->_spellButtonsContainer = *panel;
    }

    // The cast holds because the prefabs above make nothing but CountingSpell. The slot must have
    // a button, and a reference must not be kept past DisableButtons, which removes the buttons.
    CountingSpell& Spell(int slot) const { return static_cast<CountingSpell&>(*panel->ButtonAt(slot)); }
    int Energy() const { return wallet->GetAmount(TypeCurrency::Energy); }
    int Gems() const { return wallet->GetAmount(TypeCurrency::Gems); }
    std::string PriceText(int slot) const { return Spell(slot)._spellPrice->_priceText->Value(); }
    static Vec2 PositionOf(const SpellButton& button) { return button.Object().Find<UiRect>()->AnchoredPosition(); }

    EventManager* bus = nullptr;
    InstanceCollection* registry = nullptr;
    Wallet* wallet = nullptr;
    SpellButtonsContainer* panel = nullptr;
    int targets = 1;
    int kills = 0;
};

TEST_F(SpellPanelTest, TheFirstCastCostsEnergyAndEveryLaterOneGems) {
    Build(1, 100);
    panel->ResetButtonsPrice();
    Step();
    // Throws away events from the setup, so that each click below must yield exactly one.
    Analytics::TakeEvents();
    CountingSpell& spell = Spell(0);
    EXPECT_TRUE(spell._spellPrice->IsEnergyIcon());
    EXPECT_EQ(PriceText(0), "1");

    struct Cast {
        int energy, gems;
        std::string paid;
    };
    // Starts with 1 energy and 100 gems. The first cast takes the energy, the next two take 30
    // gems each: 100, 70, 40.
    const Cast expected[] = {{0, 100, "1"}, {0, 70, "30"}, {0, 40, "30"}};
    for (const Cast& cast : expected) {
        spell._button->Click();
        EXPECT_EQ(Energy(), cast.energy);
        EXPECT_EQ(Gems(), cast.gems);
        const std::vector<AnalyticsEvent> events = Analytics::TakeEvents();
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].name, "spells_used");
        // The reported value is the price paid, as text and without the currency.
        EXPECT_EQ(events[0].params.at(spell.name), AnalyticsValue{cast.paid});
    }
    EXPECT_EQ(spell.casts, 3);
    EXPECT_FALSE(spell._spellPrice->IsEnergyIcon());
    EXPECT_EQ(PriceText(0), "30");
    // Another spell of the same showing still starts at energy, and so does this one at the next raid.
    wallet->AddAmount(TypeCurrency::Energy, 1);
    // Energy is back, but only the spell not yet cast offers the energy price again.
    EXPECT_TRUE(Spell(1)._spellPrice->IsEnergyIcon());
    EXPECT_FALSE(spell._spellPrice->IsEnergyIcon());
    // The showing was not closed in between, so the reference from above is still good and must
    // show the fresh price.
    panel->ResetButtonsPrice();
    EXPECT_TRUE(spell._spellPrice->IsEnergyIcon());
    EXPECT_EQ(PriceText(0), "1");
}

TEST_F(SpellPanelTest, TheGemPriceFollowsTheBalancesAsTheyChange) {
    // With no energy the gem price of 30 applies, and 25 gems fall 5 short.
    Build(0, 25);
    panel->ResetButtonsPrice();
    Step();
    CountingSpell& spell = Spell(2);
    EXPECT_EQ(PriceText(2), "30");
    EXPECT_FALSE(spell._spellPrice->IsEnergyIcon());
    EXPECT_FALSE(spell.IsInteractable());
    spell.ActivateSpell();  // a click that gets through anyway
    EXPECT_EQ(spell.casts, 0);
    EXPECT_EQ(Gems(), 25);

    wallet->AddAmount(TypeCurrency::Gems, 5);  // a gem pickup
    // 30 gems are exactly the price and are enough. No frame runs in between, so the button has to
    // react to the wallet's change itself.
    EXPECT_TRUE(spell.IsInteractable());
    EXPECT_TRUE(spell._spellPrice->IsEnable());

    // Energy gained before the first cast brings the energy price back.
    registry->EnergyCounter()->Add(1);
    EXPECT_TRUE(spell._spellPrice->IsEnergyIcon());
    EXPECT_EQ(PriceText(2), "1");
    spell._button->Click();
    EXPECT_EQ(Energy(), 0);
    // This cast was paid with energy, so the gems stay at 30.
    EXPECT_EQ(Gems(), 30);
    // The energy price is spent for this showing, even with energy back.
    registry->EnergyCounter()->Add(1);
    EXPECT_FALSE(spell._spellPrice->IsEnergyIcon());
    spell._button->Click();
    EXPECT_EQ(Energy(), 1);
    EXPECT_EQ(Gems(), 0);
    // One energy is left, but after the first cast only gems count, and there are none.
    EXPECT_FALSE(spell.IsInteractable());
}

TEST_F(SpellPanelTest, ASingleUseSpellIsCastOncePerShowing) {
    // The first cast uses the energy and leaves all 100 gems, so lack of money cannot be what
    // locks the button afterwards.
    Build(1, 100, {true, true, true, true, true});
    panel->ResetButtonsPrice();
    Step();
    CountingSpell& spell = Spell(1);
    spell._button->Click();
    EXPECT_EQ(spell.casts, 1);
    EXPECT_FALSE(spell.IsInteractable());
    // Neither a gem change nor a click brings it back.
    wallet->AddAmount(TypeCurrency::Gems, 10);
    EXPECT_FALSE(spell.IsInteractable());
    spell.ActivateSpell();
    EXPECT_EQ(spell.casts, 1);
    // 100 plus the 10 added: the refused cast took nothing.
    EXPECT_EQ(Gems(), 110);

    // A new showing makes new buttons, so a spell used before is free again if it is drawn.
    panel->DisableButtons();
    Step();
    panel->ResetButtonsPrice();
    Step();
    for (int slot = 0; slot < 3; ++slot) EXPECT_TRUE(Spell(slot).IsInteractable()) << slot;
}

TEST_F(SpellPanelTest, EachShowingDrawsThreeDifferentSpellsThatRiseIntoTheirSlotsInTurn) {
    Build(1, 0);
    std::set<std::string> seen;
    // One showing has only three of the five spells; twelve give each of them many chances to turn
    // up for the final check.
    for (int showing = 0; showing < 12; ++showing) {
        panel->ResetButtonsPrice();
        std::set<std::string> drawn;
        for (int slot = 0; slot < 3; ++slot) drawn.insert(Spell(slot).name);
        EXPECT_EQ(drawn.size(), 3u);
        seen.insert(drawn.begin(), drawn.end());
        // Only the placeholders and this showing's buttons are under the panel; the placeholders go at once.
        for (int slot = 0; slot < 3; ++slot) {
            EXPECT_FLOAT_EQ(PositionOf(Spell(slot)).y, kStartY - 100) << slot;
            EXPECT_EQ(Spell(slot).Object().Parent(), &panel->_buttonPositions[slot]->Object());
        }
        // The middle one first, the left one 0.1 s later, the right one 0.1 s after that.
        RunFor(0.05f);
        // At 0.05 s only the middle button may have moved. At 0.15 s the left one has started too,
        // while the right one waits until 0.2 s.
        EXPECT_GT(PositionOf(Spell(1)).y, kStartY - 100);
        EXPECT_FLOAT_EQ(PositionOf(Spell(0)).y, kStartY - 100);
        RunFor(0.1f);
        EXPECT_GT(PositionOf(Spell(0)).y, kStartY - 100);
        EXPECT_FLOAT_EQ(PositionOf(Spell(2)).y, kStartY - 100);
        // Now 0.75 s in, late enough for the last button to have arrived and faded in fully.
        RunFor(0.6f);
        for (int slot = 0; slot < 3; ++slot) {
            EXPECT_EQ(PositionOf(Spell(slot)), kSlots[slot]) << slot;
            EXPECT_FLOAT_EQ(Spell(slot)._canvasGroup->_alpha, 1) << slot;
        }
        panel->DisableButtons();
        Step();
        // The placeholders are spell buttons as well, so an empty result shows that they are gone
        // along with the drawn ones.
        EXPECT_TRUE(panel->Object().FindAllInChildren<SpellButton>(true).empty());
    }
    EXPECT_EQ(seen.size(), 5u);
}

TEST_F(SpellPanelTest, ANoTargetCastPaysNothingAndTellsOnlyWhenItWasAffordable) {
    // 30 gems pay for exactly one cast, so the missing target is the only reason for a refusal.
    Build(0, 30);
    panel->ResetButtonsPrice();
    Step();
    targets = 0;
    Group& message = *panel->_noTargetGroup;
    Spell(0)._button->Click();
    EXPECT_EQ(Gems(), 30);
    EXPECT_EQ(Spell(0).casts, 0);
    // The message has to be up after 0.4 s and gone again after 1.5 s.
    RunFor(0.4f);
    EXPECT_NEAR(message._alpha, 1, 0.05f);
    RunFor(1.1f);
    EXPECT_FLOAT_EQ(message._alpha, 0);

    // 29 gems are one short. The spell now fails on its price, and the player must not be told
    // about targets.
    wallet->SubtractAmount(TypeCurrency::Gems, 1);
    Spell(0).ActivateSpell();
    RunFor(0.4f);
    EXPECT_FLOAT_EQ(message._alpha, 0);
}

TEST(LightningDamage, IsAShareOfFullHealthInSinglePrecision) {
    using Rounding = LightingSpellButton::RoundingType;
    struct Case {
        int health, percent;
        Rounding rounding;
        int damage;
    };
    // 45 percent of 100 is 45 on paper, yet rounding down must give 44, because the single
    // precision result falls just short of it; 20 gives 9 both ways. 7 at 45 percent is 3.15,
    // which rounds up to 4. A rounding value other than the two named ones acts like rounding
    // down.
    const Case cases[] = {
        {100, 45, Rounding::RoundingUp, 45},     {100, 45, Rounding::RoundingDown, 44},
        {20, 45, Rounding::RoundingUp, 9},       {20, 45, Rounding::RoundingDown, 9},
        {1000, 20, Rounding::RoundingUp, 200},   {1000, 20, Rounding::RoundingDown, 200},
        {100, 45, static_cast<Rounding>(7), 44}, {7, 45, Rounding::RoundingUp, 4},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(LightingSpellButton::Damage(each.health, each.percent, each.rounding), each.damage)
            << each.health << " at " << each.percent;
    }
}

TEST_F(SpellPanelTest, ABalloonPoppedByACharacterCountsAKillAndOneThatFloatsAwayDoesNot) {
    Build(0, 0);
    SceneObject& object = Root().AddHiddenChild("balloon");
    BallonEnemy& balloon = object.Add<BallonEnemy>();
    int pops = 0;
    balloon.OnDead.Bind(object, [&] { ++pops; });

    // The first argument is the balloon's time in the air in seconds. Init also switches the
    // hidden object on.
    balloon.Init(10, nullptr);
    EXPECT_TRUE(object.IsActive());
    EXPECT_TRUE(balloon.IsAlive);
    balloon.OnTakeDamage.Raise(5, true);
    balloon.OnTakeDamage.Raise(5, true);  // already popped
    EXPECT_EQ(pops, 1);
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(object.IsActive());
    RunFor(11);
    EXPECT_EQ(pops, 1);  // the popped balloon's timer went with it

    // Reused, and started over while up: one timer, one pop.
    balloon.Init(10, nullptr);
    RunFor(5);
    balloon.Init(10, nullptr);
    // 9.9 s after the second Init but 14.9 s after the first. A timer left over from the first
    // would have popped the balloon by now.
    RunFor(9.9f);
    EXPECT_TRUE(object.IsActive());
    RunFor(0.7f);
    EXPECT_FALSE(object.IsActive());
    EXPECT_EQ(pops, 2);
    // Floating away raises OnDead like a hit does, so pops went up, but the bus hears of no kill.
    EXPECT_EQ(kills, 1);
    // A hit on a balloon that has already floated away must not count as another pop.
    balloon.OnTakeDamage.Raise(5, true);
    EXPECT_EQ(pops, 2);
}

}  // namespace
