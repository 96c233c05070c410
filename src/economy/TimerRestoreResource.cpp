#include "economy/TimerRestoreResource.h"

#include <algorithm>

#include "economy/CollectableResource.h"
#include "platform/storage/Prefs.h"

void TimerRestoreResource::OnEnable() {
    _collectable = Object().Find<CollectableResource>();
    if (CollectableResource* node = _collectable) node->_isEmpty.Add(this, &TimerRestoreResource::StartRestore);
}

void TimerRestoreResource::OnDisable() {
    if (CollectableResource* node = _collectable) node->_isEmpty.Remove(this, &TimerRestoreResource::StartRestore);
}

void TimerRestoreResource::StartRestore() {
    // The boost in force now shortens the whole wait; a factor below 1 in the save would only lengthen it.
    const int factor = std::max(1, Prefs::GetInt(kSpeedFactorKey, 1));
    StartRoutine(Restore(_restoreTime / static_cast<float>(factor)));
}

Routine TimerRestoreResource::Restore(float seconds) {
    co_await Seconds{seconds};
    if (CollectableResource* node = _collectable) node->RestoreResources();
}
