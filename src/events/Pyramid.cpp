/*
 * Runs the pyramid as a cycle of three states: ready, summoning and waiting for the cooldown. Buy
 * sends the natives to work, OnUpdate counts the summoning down and stores the rest,
 * FinishSummoning starts the shop timer, and TimerFinished makes the pyramid ready again.
 * UpdateView draws the hints from _state alone, so the state has to change before it is called.
 * Initialise enters the cycle, either at set-up or after the first building is complete, and picks
 * up a summoning or cooldown that was still running.
 */
#include "events/Pyramid.h"

#include "characters/CharactersContainer.h"
#include "economy/BuildingBase.h"
#include "frame/ActionMessage.h"
#include "frame/InstanceCollection.h"
#include "frame/PopUp.h"
#include "platform/storage/Prefs.h"
#include "platform/text/Localization.h"
#include "platform/timing/Time.h"
#include "services/TimerShopItem.h"

namespace {

// The tap bubble's text at levels 1, 2 and 3.
constexpr const char* kTapTexts[] = {"Main/tooltip_tapPyramidLvl1", "Main/tooltip_tapPyramidLvl2",
                                     "Main/tooltip_tapPyramidLvl3"};

CharactersContainer* Roster() {
    InstanceCollection* registry = InstanceCollection::Instance.Get();
    return registry ? registry->CharactersContainer().Get() : nullptr;
}

void TellNativesAreReady() {
    InstanceCollection* registry = InstanceCollection::Instance.Get();
    if (ActionMessage* banner = registry ? registry->ActionMessage().Get() : nullptr) {
        banner->ShowMessage(ActionType::AborigineEnable);
    }
}

}  // namespace

void Pyramid::OnEnable() {
    UniqueStation::OnEnable();
    if (TimerShopItem* timer = _timerShop.Get()) timer->IsTimerFinished.Add(this, &Pyramid::TimerFinished);
}

void Pyramid::OnDisable() {
    UniqueStation::OnDisable();
    if (TimerShopItem* timer = _timerShop.Get()) timer->IsTimerFinished.Remove(this, &Pyramid::TimerFinished);
    if (BuildingBase* site = _build.Get()) site->B_OnBuildingComplete.Remove(this, &Pyramid::FirstBuilt);
    // Pairs with SetUp, which adds this handler whether or not the pyramid is built.
    Localization::LanguageChanged().Remove(this, &Pyramid::UpdateView);
}

void Pyramid::SetUp() {
    ReadLevel();
    if (_currentLvl <= 0) {
        // At level 0 there is nothing to run yet, so Initialise waits for the building to
        // complete.
        if (BuildingBase* site = _build.Get()) site->B_OnBuildingComplete.Add(this, &Pyramid::FirstBuilt);
    } else {
        Initialise();
    }
    Localization::LanguageChanged().Add(this, &Pyramid::UpdateView);
}

void Pyramid::FirstBuilt() {
    // Comes off first so that Initialise runs once for this building; a second run would add
    // another UpdateView handler to the timer and spawn the natives again.
    if (BuildingBase* site = _build.Get()) site->B_OnBuildingComplete.Remove(this, &Pyramid::FirstBuilt);
    Initialise();
}

void Pyramid::Initialise() {
    _currentDurationTimer = _defaultDuration;
    // Read again because after a first build _currentLvl still holds the 0 that SetUp saw, and
    // SpawnNatives needs the new level.
    ReadLevel();
    if (TimerShopItem* timer = _timerShop.Get()) timer->IsTimerFinished.Add(this, &Pyramid::UpdateView);
    _state = PyramidStates::ReadyToSummon;
    _initialised = true;
    SpawnNatives();
    const float saved = Prefs::GetFloat(kTimeElapsedKey);
    // A positive rest means a summoning was cut short. A saved 12.5 puts the natives back to work
    // with 12.5 seconds to go; 0 is what FinishSummoning leaves. The natives must have been
    // spawned before this.
    if (saved > 0) {
        _currentDurationTimer = saved;
        SetNativesToWork();
    }
    // A running cooldown outranks the state chosen so far.
    if (IsCoolingDown()) {
        _state = PyramidStates::WaitingSummon;
    } else if (_state == PyramidStates::ReadyToSummon) {
        TellNativesAreReady();
    }
    UpdateView();
}

void Pyramid::SpawnNatives() const {
    CharactersContainer* roster = Roster();
    SceneObject* exit = _exitPoint.Get();
    if (roster && exit) roster->SpawnAborigines(Object(), *exit, _currentLvl);
}

void Pyramid::SetNativesToWork() {
    if (CharactersContainer* roster = Roster()) roster->ActivateAborigines();
    _state = PyramidStates::Summoning;
}

void Pyramid::Buy() {
    if (!_initialised || _state != PyramidStates::ReadyToSummon) return;
    SetNativesToWork();
    UpdateView();
}

void Pyramid::OnUpdate() {
    if (_state != PyramidStates::Summoning) return;
    _currentDurationTimer -= Time::Delta();
    // Stored on every update, so at most the last frame's time is lost when the game closes.
    Prefs::SetFloat(kTimeElapsedKey, _currentDurationTimer);
    UpdateView();
    if (_currentDurationTimer <= 0) FinishSummoning();
}

void Pyramid::FinishSummoning() {
    Prefs::SetFloat(kTimeElapsedKey, 0);
    if (CharactersContainer* roster = Roster()) roster->FinishTaskAndGoAway(true);
    if (TimerShopItem* timer = _timerShop.Get()) timer->TimerStart();
    _state = PyramidStates::WaitingSummon;
    // Refilled here because Buy does not set the duration; the next summoning starts from this
    // value.
    _currentDurationTimer = _defaultDuration;
    UpdateView();
}

// Does not redraw the hints: Initialise has put UpdateView on the same event, and it needs the
// state set here.
void Pyramid::TimerFinished() {
    _state = PyramidStates::ReadyToSummon;
    TellNativesAreReady();
}

void Pyramid::UpgradeLvl() {
    ReadLevel();
    Prefs::SetInt(kLevelKey, _currentLvl);
    SpawnNatives();
    // The natives just spawned have to be set to work too. The remaining time is not touched, so
    // an upgrade neither restarts nor shortens the summoning.
    if (_state == PyramidStates::Summoning) SetNativesToWork();
    UpdateView();
}

void Pyramid::UpdateView() {
    switch (_state) {
        case PyramidStates::ReadyToSummon:
            // The range guards the index into kTapTexts: level 2 reads entry 1, and level 0 has
            // none.
            if (_currentLvl >= 1 && _currentLvl <= 3) {
                if (PopUp* bubble = _tapHint.Get()) bubble->Show(Localization::Get(kTapTexts[_currentLvl - 1]));
            }
            ShowObject(_timerHint.Get(), false);
            ShowObject(_workingHint.Get(), false);
            // A language change can bring this call before the pyramid is initialised, when a tap
            // must do nothing.
            SetTappable(_initialised);
            break;
        case PyramidStates::Summoning:
            // Shown again on each update while summoning, which keeps the countdown in the text
            // current.
            if (PopUp* bubble = _workingHint.Get()) bubble->Show(WorkingText());
            ShowObject(_tapHint.Get(), false);
            ShowObject(_timerHint.Get(), false);
            SetTappable(false);
            break;
        case PyramidStates::WaitingSummon:
            ShowObject(_tapHint.Get(), false);
            ShowObject(_workingHint.Get(), false);
            ShowObject(_timerHint.Get(), true);
            SetTappable(false);
            break;
    }
}

std::string Pyramid::WorkingText() const {
    return Localization::Get("Main/tooltip_activeTxtPyramid") + " <color=#05E000>" +
           _timeWatcher.CompileTimerStringShort(_currentDurationTimer) + "</color>";
}
