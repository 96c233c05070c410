#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "economy/CraftBlock.h"
#include "economy/UpgradeByFoodButtons.h"
#include "economy/UpgradeFoodStatsView.h"
#include "events/SavingCharacterHandler.h"
#include "events/SavingCharactersContainer.h"
#include "frame/DayNightModel.h"
#include "frame/EventManager.h"
#include "frame/InstanceCollection.h"
#include "frame/OpenCloseSelf.h"
#include "frame/PopUp.h"
#include "platform/clients/Analytics.h"
#include "platform/core/Format.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Prefs.h"
#include "platform/text/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "services/CloseCurrentHint.h"
#include "services/TutorList.h"
#include "support/CraftNames.h"
#include "support/GameSceneTest.h"

namespace {

/// The island on a save at a step of the tutorial.
class TutorialOnTheIsland : public GameSceneTest {
protected:
    void LoadAtStep(int step) {
        Prefs::SetInt(TutorList::kCurrentStepKey, step);
        Load("map_1");
    }

    /// The first crafts of the table, built at level 1.
    static void BuildTheFirst(int count) {
        for (int id = 0; id < count; ++id) {
            Prefs::SetInt("craft_lvl_" + std::to_string(id), 1);
            Prefs::SetInt("craft_lvl_" + kCraftNames.at(id), 1);
        }
    }

    static TutorList& Tutorial() { return *InstanceCollection::Instance->TutorManager(); }
    static int Saved() { return Prefs::GetInt(TutorList::kCurrentStepKey); }
    static bool Shown(const Ref<PopUp>& popUp) { return popUp && popUp->Object().IsActiveSelf(); }
    static std::string TextOf(const Ref<PopUp>& popUp) { return popUp->_text->Value(); }
    static std::string StepText(int step) { return Localization::Get(Format(TutorList::kHintTextKey, step)); }
    static Button& ButtonOf(const Ref<PopUp>& popUp) { return *popUp->Object().Parent()->FindInParents<Button>(); }
    static OpenCloseSelf& CraftWindow() { return *InstanceCollection::Instance->CraftWindowOpenClose(); }

    /// The bubble of the craft block of that name, once the craft window has built its blocks.
    static PopUp* BlockHint(const std::string& craftName) {
        for (CloseCurrentHint* closer : Scenes::FindAll<CloseCurrentHint>(true)) {
            if (closer->_craftBlock && closer->_craftBlock->CraftName == craftName) return closer->_popUp;
        }
        return nullptr;
    }
};

struct StepRow {
    int step;
    Ref<PopUp> TutorList::*hint;
    bool craftUnlocked;
};

// What a start at each saved step shows, and whether the craft button can be pressed.
TEST_F(TutorialOnTheIsland, AStartShowsTheSavedStepsHintWithItsTextAndLocks) {
    const StepRow rows[] = {{0, &TutorList::_craftBtnHint, true},      {2, &TutorList::_craftBtnHint, true},
                            {12, &TutorList::_foodStorageHint, false}, {13, &TutorList::_foodBtnHint, false},
                            {22, &TutorList::_craftBtnHint, true},     {24, &TutorList::_crystalHint, false}};
    for (const StepRow& row : rows) {
        SCOPED_TRACE(row.step);
        LoadAtStep(row.step);
        TutorList& tutorial = Tutorial();
        ASSERT_TRUE(Shown(tutorial.*row.hint));
        EXPECT_EQ(TextOf(tutorial.*row.hint), StepText(row.step));
        EXPECT_EQ(ButtonOf(tutorial._craftBtnHint).IsInteractable(), row.craftUnlocked);
    }
}

TEST_F(TutorialOnTheIsland, TheFoodStepShowsItsHolderOnlyWhileItLasts) {
    LoadAtStep(12);
    SceneObject& holder = *Tutorial()._foodStorageHint->Object().Parent();
    EXPECT_TRUE(holder.IsActiveSelf());
    EXPECT_FALSE(ButtonOf(Tutorial()._foodBtnHint).IsInteractable());
    Tutorial().SaveCurrentProgress();
    Tutorial().ShowNextHint();
    EXPECT_FALSE(holder.IsActiveSelf());
    EXPECT_TRUE(ButtonOf(Tutorial()._foodBtnHint).IsInteractable()) << "the food button opens at 13";
    EXPECT_TRUE(Shown(Tutorial()._foodBtnHint));
}

// The craft button opens its window, then closes its bubble, which shows the block's bubble unsaved.
TEST_F(TutorialOnTheIsland, TheCraftButtonOpensTheWindowAndPointsAtTheBlockWithoutSaving) {
    LoadAtStep(0);
    TapShown("hud/craft");
    Step();
    EXPECT_TRUE(CraftWindow().IsWindowOpen());
    EXPECT_FALSE(Shown(Tutorial()._craftBtnHint));
    EXPECT_EQ(Tutorial().CurrentStep(), 1);
    EXPECT_EQ(Saved(), 0) << "a restart shows the craft button's bubble again";
    PopUp* workbench = BlockHint("workbench");
    ASSERT_TRUE(workbench);
    EXPECT_TRUE(workbench->Object().IsActive());
    EXPECT_EQ(workbench->_text->Value(), StepText(1));

    // Buying closes the block's bubble first, which saves the next step; nothing shows until the craft is done.
    TapShown("craft/workbench");
    EXPECT_FALSE(workbench->Object().IsActiveSelf());
    EXPECT_EQ(Saved(), 2);
    EXPECT_FALSE(Shown(Tutorial()._craftBtnHint));
}

// After a restart the block's bubble was raised while the window was closed; it shows when the window opens, its block
// scrolled into view, and the craft button, which has no bubble of its own at this step, moves nothing on.
TEST_F(TutorialOnTheIsland, ABlockStepShowsItsBubbleWhenTheWindowOpensAfterARestart) {
    BuildTheFirst(4);
    LoadAtStep(11);
    TapShown("hud/craft");
    Step();
    EXPECT_EQ(Tutorial().CurrentStep(), 11);
    PopUp* stall = BlockHint("food_storage");
    ASSERT_TRUE(stall);
    EXPECT_TRUE(stall->Object().IsActive());
    TapShown("craft/food_storage");  // fails unless the block is in view
    EXPECT_EQ(Saved(), 12);
}

// Step 13's bubble closes unsaved on the food button, 14 points at the move speed, whose purchase saves 15.
TEST_F(TutorialOnTheIsland, TheFoodWindowLeadsFromTheFoodButtonToTheMoveSpeedAndOut) {
    Prefs::SetInt("RESOURCE_AMOUNT_Food", 10);
    BuildTheFirst(5);
    LoadAtStep(13);
    TutorList& tutorial = Tutorial();
    TapShown("hud/upgrades");
    Step();
    EXPECT_EQ(tutorial.CurrentStep(), 14);
    EXPECT_EQ(Saved(), 13);
    EXPECT_TRUE(tutorial._speedEnchanceHint->Object().IsActive());
    const UpgradeByFoodButtons& upgrades = *Scenes::FindAll<UpgradeByFoodButtons>(true).at(0);
    EXPECT_FALSE(upgrades.BuildingSpeed->_button->IsInteractable()) << "only the move speed is taught";

    TapShown("upgrades/move_speed");
    Step();
    EXPECT_EQ(Saved(), 15);
    EXPECT_EQ(tutorial.CurrentStep(), 15);
    EXPECT_FALSE(Shown(tutorial._speedEnchanceHint));
    EXPECT_TRUE(Shown(tutorial._craftBtnHint));
    EXPECT_TRUE(ButtonOf(tutorial._craftBtnHint).IsInteractable());
    SceneObject& close = *tutorial._foodCloseBtn;
    const auto pointers = [&close] { return close.FindAllInChildren<PopUp>(true).size(); };
    EXPECT_EQ(pointers(), 1u);

    tutorial.ShowCurrentHint();
    EXPECT_EQ(pointers(), 1u) << "the pointer is made once";
    TapShown("upgrades/close");
    TapShown("hud/craft");
    Step();
    EXPECT_EQ(tutorial.CurrentStep(), 16);
    EXPECT_EQ(Saved(), 15);
    EXPECT_EQ(pointers(), 0u) << "the pointer goes at the backpack's step";
}

// At 24 the crystal's hint saves 25 at once and moves on 10 s later; 25 ends the tutorial once, and 5 s on the craft
// button shows the words for after the tutorial and can be pressed.
TEST_F(TutorialOnTheIsland, TheLastStepsEndTheTutorialOnceAndLeaveTheCraftButtonFree) {
    LoadAtStep(24);
    int finished = 0;
    EventManager::Instance->OnTutorFinished.Bind(Root(), [&finished] { ++finished; });
    EXPECT_EQ(Saved(), 25);
    RunFor(9.8f);
    EXPECT_TRUE(Shown(Tutorial()._crystalHint));
    EXPECT_EQ(Prefs::GetInt(TutorList::kTutorialDoneKey), 0);
    RunFor(0.4f);
    EXPECT_FALSE(Shown(Tutorial()._crystalHint));
    EXPECT_EQ(Prefs::GetInt(TutorList::kTutorialDoneKey), 1);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(Tutorial().DontShowTutor());
    EXPECT_FALSE(ButtonOf(Tutorial()._craftBtnHint).IsInteractable());
    RunFor(5.2f);
    EXPECT_TRUE(Shown(Tutorial()._craftBtnHint));
    EXPECT_EQ(TextOf(Tutorial()._craftBtnHint), Localization::Get(TutorList::kAfterTutorialTextKey));
    EXPECT_TRUE(ButtonOf(Tutorial()._craftBtnHint).IsInteractable());
    Tutorial().ShowCurrentHint();
    EXPECT_EQ(finished, 1);

    // Its bubble closed, the saved step moves to 26 and stops there.
    TapShown("hud/craft");
    Tutorial().SaveCurrentProgress();
    Tutorial().SaveCurrentProgress();
    EXPECT_EQ(Saved(), TutorList::kLastStep);
}

TEST_F(TutorialOnTheIsland, AStartAfterTheTutorialHidesTheScriptAndShowsNothing) {
    Prefs::SetInt(TutorList::kTutorialDoneKey, 1);
    LoadAtStep(25);
    EXPECT_FALSE(Tutorial().Object().IsActiveSelf());
    EXPECT_TRUE(Tutorial().DontShowTutor());
    EXPECT_FALSE(Shown(Tutorial()._craftBtnHint));
    // The step was still read: a late close saves the one after it.
    Tutorial().SaveCurrentProgress();
    EXPECT_EQ(Saved(), 26);
}

// A language change rewrites the shown bubble; the step's lock and routine are not run again.
TEST_F(TutorialOnTheIsland, ALanguageChangeRewritesTheBubbleWithoutRunningTheStepAgain) {
    LoadAtStep(7);
    Button& craft = ButtonOf(Tutorial()._craftBtnHint);
    EXPECT_FALSE(craft.IsInteractable());
    RunFor(11.2f);
    ASSERT_TRUE(Shown(Tutorial()._craftBtnHint));
    EXPECT_TRUE(craft.IsInteractable());
    Localization::SetLanguage("es");
    EXPECT_EQ(TextOf(Tutorial()._craftBtnHint), StepText(7));
    EXPECT_NE(TextOf(Tutorial()._craftBtnHint), "");
    EXPECT_TRUE(craft.IsInteractable()) << "the step's lock is not run again";
    Localization::SetLanguage("en");
}

// The crystal's step saves the next one at once; its bubble still takes the new language's words for its own step.
TEST_F(TutorialOnTheIsland, ALanguageChangeRewritesTheCrystalsBubbleThoughItsStepIsSaved) {
    LoadAtStep(24);
    ASSERT_TRUE(Shown(Tutorial()._crystalHint));
    ASSERT_EQ(Saved(), 25);
    Localization::SetLanguage("es");
    EXPECT_EQ(TextOf(Tutorial()._crystalHint), StepText(24));
    EXPECT_NE(TextOf(Tutorial()._crystalHint), "");
    Localization::SetLanguage("en");
    EXPECT_EQ(TextOf(Tutorial()._crystalHint), StepText(24));
}

// A quit in the 5 s after the first rescue was won leaves step 21 with the captive free: the next start goes on.
TEST_F(TutorialOnTheIsland, AStartAtTheRescueStepWithTheFirstCaptiveFreeGoesOnToTheNextStep) {
    Prefs::SetInt(std::string(SavingCharacterHandler::kCharacterSavedKeyPrefix) + "0", 1);
    LoadAtStep(21);
    EXPECT_EQ(Saved(), 22);
    EXPECT_TRUE(Shown(Tutorial()._craftBtnHint));
    EXPECT_FALSE(InstanceCollection::Instance->DayNightModel()->EventCalled());
    RunFor(25);
    EXPECT_FALSE(InstanceCollection::Instance->SavingCharactersContainer()->IsRescueRunning())
        << "the next prison is not stormed";
}

// A lost first rescue leaves the tutorial at 21, which only a won rescue ends: its countdown runs again. Later losses
// leave the clock alone.
TEST_F(TutorialOnTheIsland, ALostFirstRescueStartsItsCountdownAgain) {
    LoadAtStep(21);
    InstanceCollection& registry = *InstanceCollection::Instance;
    DayNightModel& clock = *registry.DayNightModel();
    SavingCharacterHandler& prison = *registry.SavingCharactersContainer()->SavingCharacterHandlers().at(0);
    RunFor(DayNightModel::kFirstEventSeconds + 0.5f);
    ASSERT_TRUE(clock.EventCalled());
    ASSERT_TRUE(prison.IsRunning());
    // What the prison hears when its last rescuer is lost.
    prison.ResetEventProperties();
    EXPECT_FALSE(clock.EventCalled());
    EXPECT_GT(clock.FirstTimer(), DayNightModel::kFirstEventSeconds - 0.1f);
    RunFor(1);
    EXPECT_LT(clock.FirstTimer(), DayNightModel::kFirstEventSeconds - 0.9f) << "counting down";

    Prefs::SetInt(TutorList::kCurrentStepKey, 22);
    RunFor(1);
    const float timer = clock.FirstTimer();
    prison.ResetEventProperties();
    EXPECT_EQ(clock.FirstTimer(), timer);
}

}  // namespace

/// The script alone, on a save at step 5.
class TutorListAlone : public EngineTest {};

// The step is read when the script is made: a close before its start saves the step after the saved one.
TEST_F(TutorListAlone, ReadsItsStepAtCreationAndNeverSavesBeyondTheLast) {
    Prefs::SetInt(TutorList::kCurrentStepKey, 5);
    SceneObject& object = Root().AddChild("tutorial");
    TutorList& tutorial = object.Add<TutorList>();
    tutorial.SaveCurrentProgress();
    EXPECT_EQ(Prefs::GetInt(TutorList::kCurrentStepKey), 6);
    for (int i = 0; i < 30; ++i) tutorial.SaveCurrentProgress();
    EXPECT_EQ(Prefs::GetInt(TutorList::kCurrentStepKey), TutorList::kLastStep);
    tutorial.DontSaveAndShowNext();
    EXPECT_EQ(tutorial.CurrentStep(), TutorList::kLastStep);
}
