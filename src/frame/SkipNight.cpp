#include "frame/SkipNight.h"

#include "frame/DayNightModel.h"
#include "frame/InstanceCollection.h"

void SkipNight::OnEnable() {
    // Shown again with every night, also after a skip or a time-out of the night before.
    if (btn) btn->SetActive(true);
    StartRoutine(HideLater());
}

Routine SkipNight::HideLater() {
    co_await Seconds{showingTime};
    HideBtn();
}

void SkipNight::Skip() {
    if (InstanceCollection* registry = InstanceCollection::Instance) {
        if (DayNightModel* clock = registry->DayNightModel()) clock->FinishCurrentDayTime();
    }
    HideBtn();
}

void SkipNight::HideBtn() {
    if (btn) btn->SetActive(false);
}
