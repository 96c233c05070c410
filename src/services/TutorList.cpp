/*
 * Runs the tutorial as a numbered step kept in the preferences: the step is read on creation,
 * shown on start, then moved on by callers or by a step's own routine. PerformStep turns the
 * number into an action, either raising a craft block's event or showing a bubble and setting
 * button locks. _currentId is the step to do and _lastIdShowed the one last put on screen; they
 * differ once progress is saved ahead of the next hint, and the code that repeats hints relies on
 * that difference.
 */
#include "services/TutorList.h"

#include <algorithm>

#include "economy/TaskSystemBase.h"
#include "events/SavingCharacterHandler.h"
#include "events/SavingCharactersContainer.h"
#include "frame/AllAnalytics.h"
#include "frame/DayNightModel.h"
#include "frame/EventManager.h"
#include "frame/InstanceCollection.h"
#include "frame/PopUp.h"
#include "platform/core/Format.h"
#include "platform/storage/Prefs.h"
#include "platform/text/Localization.h"
#include "platform/ui/Button.h"
#include "services/BtnAchiveVisible.h"
#include "services/RewardGetTurbo.h"

namespace {

// Seconds of the steps' routines.
constexpr float kCraftHintDelayAtStep7 = 11;
constexpr float kEventHintSeconds = 20;
constexpr float kCrystalHintSeconds = 10;
constexpr float kAfterTutorialDelay = 5;

InstanceCollection* Registry() { return InstanceCollection::Instance; }

// A missing registry or task system counts as no construction, so the hint is then shown at once.
bool SiteUnderConstruction() {
    const InstanceCollection* registry = Registry();
    const TaskSystemBase* tasks = registry ? registry->TaskSystem().Get() : nullptr;
    return tasks && tasks->building;
}

bool FirstCaptiveFree() {
    return Prefs::GetInt(std::string{SavingCharacterHandler::kCharacterSavedKeyPrefix} + "0", 0) == 1;
}

void FirstCaptiveCallsForHelp() {
    const InstanceCollection* registry = Registry();
    SavingCharactersContainer* rescues = registry ? registry->SavingCharactersContainer().Get() : nullptr;
    // The empty list is ruled out first because front() on an empty container is undefined.
    if (!rescues || rescues->SavingCharacterHandlers().empty()) return;
    if (SavingCharacterHandler* first = rescues->SavingCharacterHandlers().front().Get()) first->SayTutorPhrase(0);
}

std::string StepText(int step) { return Localization::Get(Format(TutorList::kHintTextKey, step)); }

// The search begins at the bubble's parent, so a button on the bubble itself is not considered.
Button* ButtonOf(PopUp& popUp) {
    SceneObject* parent = popUp.Object().Parent();
    return parent ? parent->FindInParents<Button>() : nullptr;
}

// Despite the name, true unlocks the button and false locks it.
void Lock(Ref<PopUp>& popUp, bool interactable) {
    if (PopUp* hint = popUp) {
        if (Button* button = ButtonOf(*hint)) button->SetInteractable(interactable);
    }
}

void Hide(Ref<PopUp>& popUp) {
    if (PopUp* hint = popUp) hint->HideOnAddHintObject();
}

void ShowParent(Ref<PopUp>& popUp, bool shown) {
    if (PopUp* hint = popUp) {
        if (SceneObject* parent = hint->Object().Parent()) parent->SetActive(shown);
    }
}

}  // namespace

void TutorList::OnCreate() {
    // Read before anything can move the step on, so that an early advance saves the step that follows this one.
    _currentId = std::clamp(Prefs::GetInt(kCurrentStepKey, 0), 0, kLastStep);
}

void TutorList::OnStart() {
    if (_dontShowTutor) return;
    if (Prefs::GetInt(kTutorialDoneKey, 0) == 1) {
        _dontShowTutor = true;
        Object().SetActive(false);
        return;
    }
    // Reached only while the tutorial is unfinished. The link outlives Finish, so a language
    // change can still update the bubbles left on screen.
    Localization::LanguageChanged().Add(this, &TutorList::UpdateLangText);
    // With a site under construction, the craft's finish shows the step.
    if (!SiteUnderConstruction()) ShowCurrentHint();
}

void TutorList::UpdateLangText() {
    // A step that has already saved the next one (the crystal's, the awards') still shows its own words.
    const int step = _lastIdShowed;
    if (step < 0) return;
    if (Event<std::string>* hint = BlockHintOf(step)) {
        // With step 3 shown and step 4 already saved, the block's hint is done with and is not
        // raised again.
        if (step == _currentId) hint->Raise(StepText(step));
        return;
    }
    // Only the bubbles still shown change their words; the step's locks and routines are not run again.
    for (Ref<PopUp>* shown : {&_craftBtnHint, &_foodBtnHint, &_adsSpeedBtnHint, &_adsSummonBtnHint, &_foodStorageHint,
                              &_speedEnchanceHint, &_gameEventsHint, &_crystalHint, &_achiveBtnHint}) {
        PopUp* popUp = *shown;
        if (!popUp || !popUp->Object().IsActiveSelf()) continue;
        // After the end the craft bubble holds the closing text, which belongs to no step number.
        const bool afterTutorial = _dontShowTutor && popUp == _craftBtnHint.Get();
        popUp->Show(afterTutorial ? Localization::Get(kAfterTutorialTextKey) : StepText(step));
    }
}

void TutorList::ShowCurrentHint() {
    if (_dontShowTutor) return;
    // Recorded before the step is performed, so that code reached from the step's hint already
    // reads the new value.
    _lastIdShowed = _currentId;
    PerformStep(_currentId);
    if (DayNightModel* clock = Registry() ? Registry()->DayNightModel().Get() : nullptr) {
        clock->AddTimeToSliderDuringTutor(_currentId);
    }
}

void TutorList::ShowNextHint() {
    if (!_dontShowTutor) ShowCurrentHint();
}

void TutorList::SaveCurrentProgress() { SetStep(_currentId + 1); }

void TutorList::DontSaveAndShowNext() {
    _currentId = std::min(_currentId + 1, kLastStep);
    ShowCurrentHint();
}

void TutorList::SetStep(int step) {
    // From 25 the step goes to 26, and from 26 it stays there.
    _currentId = std::min(step, kLastStep);
    Prefs::SetInt(kCurrentStepKey, _currentId);
}

// The comparison is exact and case-sensitive. An unknown name gets a real event, so a caller can
// subscribe without a null test.
Event<std::string>& TutorList::GetEvent(const std::string& craftName) {
    if (craftName == "workbench") return ShowWorkBenchHint;
    if (craftName == "tool_axe") return ShowAxeHint;
    if (craftName == "tool_pickaxe") return ShowPickaxeHint;
    if (craftName == "tree_storage") return ShowTreeStorage;
    if (craftName == "food_storage") return ShowFoodStorage;
    if (craftName == "enchance_upgrade") return ShowEnchanceUpgrade;
    if (craftName == "equipment_backpack") return ShowBackPack;
    if (craftName == "stone_storage") return ShowStoneStorage;
    if (craftName == "weapon_club") return ShowWeaponClub;
    if (craftName == "far_tower_0") return ShowFarTower;
    return NeverHint;
}

// A step listed here is handled entirely by its event and does not reach the switch in
// PerformStep, apart from the clean-up at step 16. A block's event must be the one GetEvent
// returns for its craft name, or the block will not hear its step.
Event<std::string>* TutorList::BlockHintOf(int step) {
    switch (step) {
        case 1: return &ShowWorkBenchHint;
        case 3: return &ShowAxeHint;
        case 6: return &ShowPickaxeHint;
        case 8: return &ShowTreeStorage;
        case 11: return &ShowFoodStorage;
        case 16: return &ShowBackPack;
        case 18: return &ShowStoneStorage;
        case 20: return &ShowWeaponClub;
        case 23: return &ShowFarTower;
        default: return nullptr;
    }
}

void TutorList::ShowCurrentPopUp(PopUp& popUp) { popUp.Show(StepText(_currentId)); }

void TutorList::InvokeEvent(Event<std::string>& hint) { hint.Raise(StepText(_currentId)); }

void TutorList::EnableButton(PopUp& popUp) {
    if (Button* button = ButtonOf(popUp)) button->SetInteractable(true);
}

void TutorList::DisableButton(PopUp& popUp) {
    if (Button* button = ButtonOf(popUp)) button->SetInteractable(false);
}

void TutorList::LastTutorialShowed() {
    Prefs::SetInt(kTutorialDoneKey, 1);
    if (AllAnalytics* analytics = AllAnalytics::instance) analytics->TutorialCompleted("true");
    _dontShowTutor = true;
}

void TutorList::RepeatBlockHint() {
    // The hint repeats only while its step is both shown and current; once progress is saved,
    // opening the window again raises nothing.
    if (_dontShowTutor || _lastIdShowed != _currentId) return;
    if (Event<std::string>* hint = BlockHintOf(_currentId)) InvokeEvent(*hint);
}

void TutorList::PerformStep(int step) {
    auto show = [this](Ref<PopUp>& popUp) {
        if (PopUp* hint = popUp) ShowCurrentPopUp(*hint);
    };
    if (Event<std::string>* hint = BlockHintOf(step)) {
        // The pointer made at step 15 has served its purpose once the backpack step begins.
        if (step == 16 && _closeFoodHint) _closeFoodHint->Object().Destroy();
        InvokeEvent(*hint);
        return;
    }
    switch (step) {
        case 0:
        case 2:
        case 17:
        case 19: show(_craftBtnHint); break;
        case 4: ShowBoostHint(_adsSpeedBtnHint); break;
        case 5:
        // These steps follow 4, 9 and 21, which lock the craft button, so it is unlocked again
        // here.
        case 10:
        case 22:
            show(_craftBtnHint);
            Lock(_craftBtnHint, true);
            break;
        case 7:
            // The craft button stays locked with no new bubble for 11 seconds; the routine then
            // shows the hint and unlocks it. The empty key selects the text of whichever step is
            // current by then.
            Lock(_craftBtnHint, false);
            StartRoutine(ShowCraftHintLater(kCraftHintDelayAtStep7, {}));
            break;
        case 9: ShowBoostHint(_adsSummonBtnHint); break;
        case 12:
            // The parent comes on first, since a bubble under an inactive parent cannot be seen.
            ShowParent(_foodStorageHint, true);
            show(_foodStorageHint);
            Lock(_craftBtnHint, false);
            Lock(_foodBtnHint, false);
            break;
        case 13:
            show(_foodBtnHint);
            Lock(_foodBtnHint, true);
            // Already locked at step 12, but locks are not saved, so a restart at step 13 has to
            // set this one again.
            Lock(_craftBtnHint, false);
            Hide(_foodStorageHint);
            ShowParent(_foodStorageHint, false);
            break;
        case 14:
            show(_speedEnchanceHint);
            Lock(_craftBtnHint, false);
            break;
        case 15:
            show(_craftBtnHint);
            if (!_closeFoodHint && _hintCloseFood && _foodCloseBtn) {
                // The template places the pointer beside the button.
                PopUp& pointer = Instantiate(_hintCloseFood, *_foodCloseBtn);
                pointer.Show(StepText(step));
                // Kept so that the pointer is made only once and step 16 can destroy it.
                _closeFoodHint = pointer;
            }
            Lock(_craftBtnHint, true);
            Hide(_speedEnchanceHint);
            break;
        case 21:
            // A quit in the moments after the first rescue was won leaves the step here with the captive free.
            if (FirstCaptiveFree()) return PassStep();
            show(_gameEventsHint);
            FirstCaptiveCallsForHelp();
            if (DayNightModel* clock = Registry() ? Registry()->DayNightModel().Get() : nullptr) {
                clock->StartFirstEvent();
            }
            // Only the bubble goes after 20 seconds; the step and the craft button's lock stay as
            // they are.
            StartRoutine(HideLater(_gameEventsHint, kEventHintSeconds));
            Lock(_craftBtnHint, false);
            break;
        case 24:
            show(_crystalHint);
            Lock(_craftBtnHint, false);
            StartRoutine(MoveOnFromCrystal());
            break;
        case kFinishStep: Finish(); break;
        default: break;
    }
}

void TutorList::ShowBoostHint(Ref<PopUp>& hint) {
    PopUp* popUp = hint;
    if (!popUp) return PassStep();
    ShowCurrentPopUp(*popUp);
    Lock(_craftBtnHint, false);
}

// Saves before showing, so the next step is the one performed. Without a speed bubble, step 4
// saves 5 and shows 5 at once.
void TutorList::PassStep() {
    SaveCurrentProgress();
    ShowCurrentHint();
}

void TutorList::Finish() {
    if (PopUp* hint = _achiveBtnHint) ShowCurrentPopUp(*hint);
    if (BtnAchiveVisible* button = _achiveBtnVisible) button->ShowAchiveBtn();
    if (RewardGetTurbo* turbo = RewardGetTurbo::instance) turbo->ShowBtn();
    if (EventManager* bus = EventManager::Instance) bus->TutorFinished();
    LastTutorialShowed();
    // Step 24 left the craft button locked, and this routine unlocks it five seconds after the
    // end.
    StartRoutine(ShowCraftHintLater(kAfterTutorialDelay, kAfterTutorialTextKey));
}

// The key is taken by value because the routine outlives the call that starts it, and a reference
// could dangle after the wait. The bubble is looked up only after the wait for the same reason.
Routine TutorList::ShowCraftHintLater(float seconds, std::string key) {
    co_await Seconds{seconds};
    PopUp* hint = _craftBtnHint;
    if (!hint) co_return;
    // The then-current step's text, or the text of `key`.
    hint->Show(key.empty() ? StepText(_currentId) : Localization::Get(key));
    EnableButton(*hint);
}

Routine TutorList::HideLater(Ref<PopUp> popUp, float seconds) {
    co_await Seconds{seconds};
    if (PopUp* hint = popUp) hint->HideOnAddHintObject();
}

Routine TutorList::MoveOnFromCrystal() {
    // Saved before the wait, so that a quit during the ten seconds resumes at step 25 and finishes
    // the tutorial instead of repeating the crystal.
    SaveCurrentProgress();
    co_await Seconds{kCrystalHintSeconds};
    Hide(_crystalHint);
    ShowCurrentHint();
}
