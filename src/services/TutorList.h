#pragma once

#include <string>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

class BtnAchiveVisible;
class PopUp;

/// The tutorial's script: 27 steps, 0 to 26, that lead a new player by hint bubbles on the HUD's buttons and on the
/// craft window's blocks. The script never moves on by itself: what a hint points at closes the hint or calls the
/// script. It locks and unlocks the craft and food buttons, and finishes the tutorial at step 25.
class TutorList : public Component {
public:
    /// 0 until the tutorial is over.
    static constexpr const char* kTutorialDoneKey = "TUTORIAL_DONE";
    /// The tutorial's current step.
    static constexpr const char* kCurrentStepKey = "CURRENT_ID_TUTOR";
    /// The text of a step's hint, by step number.
    static constexpr const char* kHintTextKey = "Tutor/tutortxt_{0}";
    /// The craft button's hint a moment after the end.
    static constexpr const char* kAfterTutorialTextKey = "Tutor/tutor_after_1";
    /// The step at which the tutorial is over; the saved step can still move one further, and never beyond.
    static constexpr int kFinishStep = 25;
    static constexpr int kLastStep = 26;

    // Set by the scene. The craft and food buttons are the nearest buttons among the parents of their hints.
    Ref<PopUp> _craftBtnHint;
    Ref<PopUp> _foodBtnHint;
    Ref<PopUp> _adsSpeedBtnHint;
    Ref<PopUp> _adsSummonBtnHint;
    /// Its parent is shown only during the food step.
    Ref<PopUp> _foodStorageHint;
    Ref<PopUp> _speedEnchanceHint;
    Ref<PopUp> _gameEventsHint;
    Ref<PopUp> _crystalHint;
    Ref<PopUp> _achiveBtnHint;
    Ref<BtnAchiveVisible> _achiveBtnVisible;
    /// The pointer at the food window's close button, made once at step 15 under `_foodCloseBtn`.
    Template<PopUp> _hintCloseFood;
    Ref<SceneObject> _foodCloseBtn;
    /// True once the tutorial is over; nothing is shown then.
    bool _dontShowTutor = false;

    // The hints of the craft blocks, raised with the step's text.
    Event<std::string> ShowWorkBenchHint;
    Event<std::string> ShowAxeHint;
    Event<std::string> ShowPickaxeHint;
    Event<std::string> ShowTreeStorage;
    Event<std::string> ShowFoodStorage;
    Event<std::string> ShowEnchanceUpgrade;
    Event<std::string> ShowBackPack;
    Event<std::string> ShowStoneStorage;
    Event<std::string> ShowWeaponClub;
    Event<std::string> ShowFarTower;
    Event<std::string> NeverHint;

    /// Performs the current step: shows its hint, locks or unlocks buttons, starts its routine.
    void ShowCurrentHint();
    /// The current step, unless the tutorial is over. Callers move the step on first.
    void ShowNextHint();
    /// Adds one to the step and saves it; shows nothing.
    void SaveCurrentProgress();
    /// Adds one to the step in memory only and shows it at once; a restart shows the saved step again.
    void DontSaveAndShowNext();
    /// The hint event of a craft block by its craft name; `NeverHint` for any other name.
    Event<std::string>& GetEvent(const std::string& craftName);
    /// Shows the bubble with the current step's text.
    void ShowCurrentPopUp(PopUp& popUp);
    /// Raises a craft block's hint with the current step's text.
    void InvokeEvent(Event<std::string>& hint);
    void EnableButton(PopUp& popUp);
    void DisableButton(PopUp& popUp);
    /// Marks the tutorial over without touching the step.
    void LastTutorialShowed();
    /// The craft window has opened: the current step's block hint shows again on its block, which was closed when
    /// the step was first shown, as after a restart.
    void RepeatBlockHint();

    bool DontShowTutor() const { return _dontShowTutor; }
    int CurrentStep() const { return _currentId; }
    /// The step whose hint was shown last; -1 before the first.
    int LastShownStep() const { return _lastIdShowed; }

private:
    void OnCreate() override;
    void OnStart() override;

    void UpdateLangText();
    void PerformStep(int step);
    /// The block hint of a step, when it has one.
    Event<std::string>* BlockHintOf(int step);
    /// The bubble at a boost's button, which the boost's button closes; the craft button waits meanwhile. A map
    /// without that button passes the step.
    void ShowBoostHint(Ref<PopUp>& hint);
    /// Saves the next step and shows it.
    void PassStep();
    void Finish();
    void SetStep(int step);
    Routine ShowCraftHintLater(float seconds, std::string key);
    Routine HideLater(Ref<PopUp> popUp, float seconds);
    Routine MoveOnFromCrystal();

    int _lastIdShowed = -1;
    int _currentId = 0;
    Ref<PopUp> _closeFoodHint;
};
