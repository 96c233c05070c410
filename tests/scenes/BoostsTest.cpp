// The boost buttons on the island: what each brings, how long it runs, and how the three keep out of each other's way.
#include <string>

#include <gtest/gtest.h>

#include "characters/CharacterStats.h"
#include "characters/CharactersContainer.h"
#include "economy/TypeCurrency.h"
#include "economy/Wallet.h"
#include "frame/InstanceCollection.h"
#include "frame/OpenCloseSelf.h"
#include "platform/storage/Prefs.h"
#include "platform/timing/Time.h"
#include "platform/ui/Button.h"
#include "services/JusTimer.h"
#include "services/RewardBoostView.h"
#include "services/RewardGetNewChar.h"
#include "services/RewardGetTurbo.h"
#include "services/RewardX2Speed.h"
#include "services/TurboView.h"
#include "services/TutorList.h"
#include "support/GameSceneTest.h"

namespace {

/// The island after the tutorial, with the axe and the tree storage built, so that both reward buttons show. The
/// tutorial has the player try both reward boosts; `firstUses` leaves their free first runs to come.
class IslandBoosts : public GameSceneTest {
protected:
    // Everything is saved before Load, so the map starts up from these values, and the pointers
    // are taken after it. A test may call this again for another case, and the pointers then
    // follow the newly loaded map.
    void Start(int gems, int band, bool firstUses) {
        // The tests read these keys with a default of 1, so an absent key means that the free
        // first run is still to come. With `firstUses` true nothing is written, which gives a
        // first run only if the keys are not left over from an earlier case.
        if (!firstUses) {
            Prefs::SetInt(RewardX2Speed::FIRST_VIEW, 0);
            Prefs::SetInt(RewardGetNewChar::FIRST_VIEW, 0);
        }
        Prefs::SetInt(TutorList::kTutorialDoneKey, 1);
        Prefs::SetInt("craft_lvl_tool_axe", 1);
        Prefs::SetInt("craft_lvl_tree_storage", 1);
        Prefs::SetInt(Wallet::kGemsKey, gems);
        Prefs::SetInt(CharacterStats::kCharactersCountKey, band);
        Load("map_1");
        registry = InstanceCollection::Instance;
        x2 = registry->Speed();
        summon = registry->Summon();
        turbo = RewardGetTurbo::instance;
    }

    // A speed that was never saved counts as the normal 1.
    int Speed() const { return Prefs::GetInt(CharacterStats::kBoostSpeedKey, 1); }
    // The count with true includes the characters brought by a boost, the one with false leaves
    // them out. A band of 7 with 3 summoned gives 10 - 7 = 3.
    int Temporaries() const {
        const CharactersContainer& roster = *registry->CharactersContainer();
        return roster.GetCharactersCount(true) - roster.GetCharactersCount(false);
    }
    bool Pressable(Button& button) const { return button.IsInteractable() && button.Object().IsActive(); }
    Button& X2Button() const { return *x2->View()->_button; }
    Button& SummonButton() const { return *summon->View()->_button; }
    Button& TurboButton() const { return *turbo->_view->_button; }
    /// Runs until the countdown has ended.
    void WaitForTheEnd(JusTimer& timer) {
        // The bound of 500 s keeps a countdown that never ends from hanging the test.
        for (float passed = 0; timer.IsWorking() && passed < 500; passed += 0.1f) Step(0.1f);
    }
    /// Runs until the last of the summoned or turbo characters has left through the portal.
    bool WaitForTheLastToLeave(float seconds) {
        for (float passed = 0; passed < seconds; passed += 0.1f) {
            // Both counts must be 0, so the same wait serves a summon and a turbo. It returns at
            // once when nobody is out, which is why the tests first assert that somebody still is.
            if (summon->factSummoned == 0 && turbo->SummonedChars() == 0) return true;
            Step(0.1f);
        }
        return false;
    }

    // Null until Start has run; the helpers above that use them may be called only after it.
    InstanceCollection* registry = nullptr;
    RewardX2Speed* x2 = nullptr;
    RewardGetNewChar* summon = nullptr;
    RewardGetTurbo* turbo = nullptr;
};

TEST_F(IslandBoosts, DoubleSpeedIsFreeAndShortTheFirstTimeAndTheTurboIsFreeToBuyAgainAfterIt) {
    // 30 gems cover the turbo's price of 24, so its button can be locked below only by the running
    // boost, not by the purse.
    Start(30, 1, true);
    EXPECT_TRUE(x2->View()->_freeIcon->IsActiveSelf());
    ASSERT_TRUE(Pressable(TurboButton()));

    TapShown("hud/double_speed");
    EXPECT_EQ(Speed(), 2);
    // The default is the opposite of the expected value, so a key that was never written fails the
    // check.
    EXPECT_EQ(Prefs::GetInt(RewardX2Speed::FIRST_VIEW, 1), 0);
    EXPECT_EQ(Prefs::GetInt("AdsWatched", 0), 1);
    EXPECT_FALSE(X2Button().IsInteractable());
    EXPECT_TRUE(x2->View()->_activeTimer->IsActiveSelf());
    EXPECT_FALSE(x2->View()->_freeIcon->IsActiveSelf());
    EXPECT_FALSE(TurboButton().IsInteractable()) << "no turbo beside double speed";
    EXPECT_TRUE(SummonButton().IsInteractable()) << "double speed and a summon may run together";

    // The first run is over within 61 s, while the length checked below for the next run is 120 s.
    RunFor(61, 0.1f);
    EXPECT_EQ(Speed(), 1);
    EXPECT_TRUE(X2Button().IsInteractable());
    EXPECT_TRUE(x2->View()->_prevewTimer->IsActiveSelf());
    EXPECT_EQ(x2->JusTimer()->Length(), 120);
    EXPECT_TRUE(TurboButton().IsInteractable()) << "the turbo is for sale again without a change of the gems";
}

TEST_F(IslandBoosts, ASummonBringsHalfTheBandAtLeastOneAndTheButtonWaitsForTheLastToLeave) {
    struct Case {
        int band;
        int summoned;
    };
    // Half of 7 is rounded down to 3; half of 1 would round down to 0 and is raised to 1.
    for (const Case c : {Case{1, 1}, Case{7, 3}}) {
        SCOPED_TRACE(c.band);
        Start(0, c.band, true);
        TapShown("hud/summon");
        RunFor(10, 0.1f);
        EXPECT_EQ(Temporaries(), c.summoned) << "one after the other through the portal";
        EXPECT_EQ(Prefs::GetInt(RewardGetNewChar::FIRST_VIEW, 1), 0);
        EXPECT_FALSE(SummonButton().IsInteractable());

        WaitForTheEnd(*summon->JusTimer());
        // Without somebody still on the way, the wait below would succeed at once and the check of
        // the held button would prove nothing.
        ASSERT_GT(summon->factSummoned, 0) << "they finish their task and walk to the portal";
        EXPECT_FALSE(SummonButton().IsInteractable()) << "held while they walk away";
        ASSERT_TRUE(WaitForTheLastToLeave(120));
        EXPECT_TRUE(SummonButton().IsInteractable());
        EXPECT_TRUE(summon->_isAllGone);
        // The first case has saved its free run as used. Left in place, that 0 would stay through
        // the next Start, which writes nothing for `firstUses`, and the second case would not
        // begin with a first summon.
        Prefs::DeleteAll();
    }
}

TEST_F(IslandBoosts, TheTurboTakesItsGemsBringsTripleSpeedAndFiveWorkersAndHoldsTheOtherBoosts) {
    // The price is 24: 23 gems leave the button locked, and the one added below frees it.
    Start(23, 1, false);
    EXPECT_FALSE(TurboButton().IsInteractable()) << "one gem short";
    // No frame is run between the payment and the next check, so the button must be free as soon
    // as the wallet has changed.
    registry->Wallet()->AddAmount(TypeCurrency::Gems, 1);
    ASSERT_TRUE(TurboButton().IsInteractable());

    TapShown("hud/turbo");
    // The first time, the help panel tells what the turbo does, and holds the game while it is read.
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(Prefs::GetInt(std::string(OpenCloseSelf::kUiIsOpenKey), 0), 1);
    RunFor(1, 0.1f);
    TapShown("turbo_help/close");
    // One frame for the closing to take effect before the time scale and the open flag are read.
    Step();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Prefs::GetInt(std::string(OpenCloseSelf::kUiIsOpenKey), 1), 0);
    EXPECT_EQ(Prefs::GetInt(RewardGetTurbo::TURBO_TUTOR_SHOWED, 0), 1);

    RunFor(10, 0.1f);
    EXPECT_EQ(Speed(), 3);
    EXPECT_EQ(Temporaries(), RewardGetTurbo::kCharacters);
    // 23 + 1 - 24 = 0, so the price was taken exactly once.
    EXPECT_EQ(registry->Wallet()->GetAmount(TypeCurrency::Gems), 0);
    EXPECT_FALSE(X2Button().IsInteractable());
    EXPECT_FALSE(SummonButton().IsInteractable());
    EXPECT_FALSE(TurboButton().IsInteractable());

    WaitForTheEnd(*turbo->JusTimer());
    // The speed ends with the countdown, but the five workers outlast it. Double speed depends on
    // the first alone and a summon on both, so the two buttons come free at different moments.
    EXPECT_EQ(Speed(), 1);
    EXPECT_TRUE(X2Button().IsInteractable()) << "double speed is free again as soon as the turbo ends";
    ASSERT_GT(turbo->SummonedChars(), 0) << "they finish their task and walk to the portal";
    EXPECT_FALSE(SummonButton().IsInteractable()) << "a summon waits for the five to leave";
    ASSERT_TRUE(WaitForTheLastToLeave(120));
    EXPECT_TRUE(SummonButton().IsInteractable());
    EXPECT_TRUE(turbo->_view->_prevewTimer->IsActiveSelf());
}

TEST_F(IslandBoosts, TheTurboButtonShowsFromTheTutorialsEndOn) {
    // Start is not used here, as it would mark the tutorial done. The fixture's own pointers
    // therefore stay null, and the turbo is reached through its static instance.
    Prefs::SetInt(TutorList::kCurrentStepKey, 20);
    Load("map_1");
    ASSERT_NE(RewardGetTurbo::instance, nullptr);
    EXPECT_FALSE(RewardGetTurbo::instance->_view->_parentTurbo->IsActiveSelf());
    RewardGetTurbo::instance->ShowBtn();
    EXPECT_TRUE(RewardGetTurbo::instance->_view->_parentTurbo->IsActiveSelf());
    // Showing the button is also saved, not just applied to the loaded map.
    EXPECT_EQ(Prefs::GetInt(RewardGetTurbo::TURBO_VISIBLE, 0), 1);
}

}  // namespace
