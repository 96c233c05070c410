/*
 * Sends the station's copter off on a tap and lets a food crate fall when the copter reports its
 * drop. `Buy` hooks `ReleaseDrop` to the copter for that one flight and starts the shop timer.
 * `UpdateView` turns the level and the cooldown into hints and tappability, and runs again when
 * the timer finishes, the language changes or the level is loaded. At level 0 or below, `Buy` does
 * nothing.
 */
#include "events/CopterStationModel.h"

#include "economy/ResourceStorage.h"
#include "economy/ResourceType.h"
#include "economy/ResourcesInstance.h"
#include "events/AirDrop.h"
#include "events/GenerateTableDrop.h"
#include "events/Transport.h"
#include "frame/PopUp.h"
#include "platform/text/Localization.h"
#include "services/TimerShopItem.h"

void CopterStationModel::SetUp() {
    if (TimerShopItem* timer = _timerShop.Get()) timer->IsTimerFinished.Add(this, &CopterStationModel::UpdateView);
    LoadLvl();
    UpdateView();
    Localization::LanguageChanged().Add(this, &CopterStationModel::UpdateView);
}

void CopterStationModel::OnDisable() {
    UniqueStation::OnDisable();
    // The language signal is shared by the whole program, so the station must take its handler off
    // when it goes.
    Localization::LanguageChanged().Remove(this, &CopterStationModel::UpdateView);
}

void CopterStationModel::LoadLvl() {
    ReadLevel();
    UpdateView();
}

void CopterStationModel::UpdateView() {
    if (_currentLvl <= 0) {
        HideBubble(_tapHint.Get());
        return;
    }
    // Above level 0 the two hints take turns: the timer's shows during the cooldown, the tap's
    // once the copter is ready.
    if (IsCoolingDown()) {
        ShowObject(_timerHint.Get(), true);
        HideBubble(_tapHint.Get());
        SetTappable(false);
        return;
    }
    if (PopUp* bubble = _tapHint.Get()) bubble->Show(Localization::Get("Main/tooptip_tapCopter"));
    HideBubble(_timerHint.Get());
    SetTappable(true);
}

void CopterStationModel::Buy() {
    // Tests the same two conditions as the view, so a call during the cooldown starts no second
    // flight.
    if (_currentLvl <= 0 || IsCoolingDown()) return;
    if (::Copter* copter = _copter.Get()) {
        copter->StartMove();
        // Serves one flight; `ReleaseDrop` takes it off again.
        copter->IsDropped.Add(this, &CopterStationModel::ReleaseDrop);
    }
    if (TimerShopItem* timer = _timerShop.Get()) timer->TimerStart();
    UpdateView();
}

void CopterStationModel::ReleaseDrop(Transport& transport) {
    // Removed before anything else, so that handlers do not pile up over the flights and each drop
    // gives one crate.
    transport.IsDropped.Remove(this, &CopterStationModel::ReleaseDrop);
    SceneObject* landing = _landPosNormalDrop.Get();
    if (_airDropNormal && landing) {
        // The amount grows in step with the level: a table amount of 20 at level 3 gives 60.
        // Without a table it is 0, and the crate still falls.
        const int amount = _currentLvl * (_dropList ? _dropList->GetAmountReward(ResourceType::Food) : 0);
        ResourcesInstance* storages = ResourcesInstance::Instance.Get();
        ResourceStorage* food = storages ? storages->GetConcreteStorage(ResourceType::Food) : nullptr;
        // The copy lies beside the landing point, so that it goes with the scene like the point.
        AirDrop& crate = _airDropNormal(landing->Parent() ? *landing->Parent() : *landing);
        crate.TimeForGround = _timeForGrounding;
        crate.AirDropType = AirDropType::CopterStation;
        crate.startPos = transport.Pos();
        crate.endPos = landing->Position();
        crate.AirdropRewards = {AirDropReward(food ? food->Icon() : std::string{}, amount, ResourceType::Food)};
        // Shown last, when its route, fall time and reward are all in place.
        crate.Object().SetActive(true);
    }
    UpdateView();
}
