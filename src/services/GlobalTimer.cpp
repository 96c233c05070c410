/*
 * Restores the shop timers first, then polls them in an endless routine that checks once at the
 * start and again after each pause.
 */
#include "services/GlobalTimer.h"

#include "services/TimerShopItem.h"

void GlobalTimer::OnStart() {
    InitShopTimers();
    StartRoutine(CheckAgainLater());
}

void GlobalTimer::InitShopTimers() {
    for (const Ref<TimerShopItem>& timer : _timers) {
        if (TimerShopItem* item = timer.Get()) item->Init();
    }
}

void GlobalTimer::CheckTimers() {
    SceneObject* label = _shopLabelNew.Get();
    if (!label) return;
    // One available card is enough, so the search stops at the first. With none available the
    // label is left as it is.
    for (const Ref<TimerShopItem>& timer : _timers) {
        const TimerShopItem* item = timer.Get();
        if (item && item->CheckEnableNewReward()) {
            label->SetActive(true);
            return;
        }
    }
}

Routine GlobalTimer::CheckAgainLater() {
    for (;;) {
        CheckTimers();
        co_await Seconds{static_cast<float>(_secondsForUpdateTimers)};
    }
}
