/*
 * Gives the stations their delayed start, their construction hooks and their bubble helpers.
 * Enabling adds two handlers to the building site and disabling removes the same two, so they do
 * not pile up. SetUp, supplied by the derived station, runs once the start delay has passed.
 */
#include "events/UniqueStation.h"

#include "economy/BuildingBase.h"
#include "frame/PopUp.h"
#include "platform/physics/Collider.h"
#include "platform/storage/Prefs.h"
#include "services/TimerShopItem.h"

void UniqueStation::OnEnable() {
    if (BuildingBase* site = _build.Get()) {
        site->B_OnBuildingComplete.Add(this, &UniqueStation::OnBuilt);
        site->B_OnGatheringStart.Add(this, &UniqueStation::DisableWhileBuilding);
    }
}

void UniqueStation::OnDisable() {
    if (BuildingBase* site = _build.Get()) {
        site->B_OnBuildingComplete.Remove(this, &UniqueStation::OnBuilt);
        site->B_OnGatheringStart.Remove(this, &UniqueStation::DisableWhileBuilding);
    }
}

void UniqueStation::OnStart() { StartRoutine(SetUpLater()); }

Routine UniqueStation::SetUpLater() {
    co_await Seconds{kStartDelay};
    SetUp();
}

// Takes a copy of the saved level; a later change to the key shows only after another call.
void UniqueStation::ReadLevel() { _currentLvl = Prefs::GetInt(LevelKey()); }

void UniqueStation::DisableWhileBuilding() {
    SetTappable(false);
    HideBubble(_tapHint.Get());
    HideBubble(_timerHint.Get());
}

void UniqueStation::SetTappable(bool tappable) {
    if (Collider* collider = _collider.Get()) collider->SetEnabled(tappable);
}

void UniqueStation::ShowObject(PopUp* bubble, bool shown) {
    if (bubble) bubble->Object().SetActive(shown);
}

void UniqueStation::HideBubble(PopUp* bubble) {
    if (bubble) bubble->Hide();
}

// A station without a timer counts as rested.
bool UniqueStation::IsCoolingDown() const { return _timerShop && _timerShop->IsActive(); }
