/*
 * Trades a tap on the pier for a ship run that ends in a chest, then holds further taps until the
 * cooldown is over. Buy subscribes to the ship's drop, sends the ship off and starts the timer;
 * ReleaseDrop answers the drop, and the timer's finish event brings UpdateView back to the tap
 * bubble.
 */
#include "events/PierStation.h"

#include "events/Chest.h"
#include "events/Transport.h"
#include "frame/PopUp.h"
#include "platform/text/Localization.h"
#include "services/TimerShopItem.h"

namespace {

// The tap bubble's text at levels 1, 2 and 3.
constexpr const char* kTapTexts[] = {"Main/tooltip_tapForWoodChest", "Main/tooltip_tapForSilverChest",
                                     "Main/tooltip_tapForGoldenChest"};

}  // namespace

void PierStation::SetUp() {
    if (TimerShopItem* timer = _timerShop.Get()) timer->IsTimerFinished.Add(this, &PierStation::UpdateView);
    LoadLvl();
    UpdateView();
}

void PierStation::LoadLvl() {
    ReadLevel();
    UpdateView();
}

void PierStation::UpdateView() {
    // Level 0 means the pier is not built, so the hints stay as they are.
    if (_currentLvl <= 0) return;
    if (IsCoolingDown()) {
        HideBubble(_tapHint.Get());
        ShowObject(_timerHint.Get(), true);
        SetTappable(false);
        return;
    }
    if (PopUp* bubble = _tapHint.Get()) {
        if (_currentLvl <= 3) {
            bubble->Show(Localization::Get(kTapTexts[_currentLvl - 1]));
        } else {
            // Above level 3 there is no text in kTapTexts, so the bubble appears with the text it
            // already has.
            bubble->Object().SetActive(true);
        }
    }
    HideBubble(_timerHint.Get());
    SetTappable(true);
}

void PierStation::Buy() {
    if (_currentLvl <= 0 || IsCoolingDown()) return;
    if (ShipTransport* ship = _ship.Get()) {
        // Added before the ship moves, so the drop cannot be missed.
        ship->IsDropped.Add(this, &PierStation::ReleaseDrop);
        ship->StartMove();
    }
    if (TimerShopItem* timer = _timerShop.Get()) timer->TimerStart();
    UpdateView();
}

void PierStation::ReleaseDrop(Transport& transport) {
    // Every Buy adds the handler again, so it must come off here or the next drop would release
    // two chests.
    transport.IsDropped.Remove(this, &PierStation::ReleaseDrop);
    Chest* chest = ChestOfLevel();
    if (chest && _landPosNormalDrop) chest->Release(transport.Object(), *_landPosNormalDrop, _timeForGrounding);
}

Chest* PierStation::ChestOfLevel() const {
    switch (_currentLvl) {
        case 1: return _wood.Get();
        case 2: return _silver.Get();
        case 3: return _gold.Get();
        default: return nullptr;
    }
}
