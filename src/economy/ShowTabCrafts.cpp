/*
 * Shrinks both craft lists from below once the saved day reaches _dayTabsShow, at the start or, if
 * that is too early, at the end of a later day. Repeating the move changes nothing, so the handler
 * can stay subscribed.
 */
#include "economy/ShowTabCrafts.h"

#include "frame/DayNightModel.h"
#include "frame/EventManager.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/UiRect.h"

namespace {

int Day() { return Prefs::GetInt(DayNightModel::kDaysCounterKey, 1); }

/// Moves the lower-left corner of a list to `offset` from its parent's, keeping its upper-right corner.
void MoveLowerLeft(const Ref<UiRect>& list, Vec2 offset) {
    if (!list) return;
    // With pivot 0.5, position 0 and size delta 0 on an axis, offset 50 gives size -50 and
    // position 25; the upper edge stays at 25 - 25 = 0.
    const Vec2 upperRight = list->AnchoredPosition() + list->SizeDelta() * (Vec2{1} - list->Pivot());
    const Vec2 size = upperRight - offset;
    list->SetSize(size);
    list->SetPosition(offset + size * list->Pivot());
}

}  // namespace

void ShowTabCrafts::OnStart() {
    const bool early = Day() < _dayTabsShow;
    ShowHideCraftTabs();
    if (early && EventManager::Instance)
        EventManager::Instance->OnDayFinished.Add(this, &ShowTabCrafts::ShowHideCraftTabs);
}

void ShowTabCrafts::ShowHideCraftTabs() {
    if (Day() < _dayTabsShow) return;
    MoveLowerLeft(_crafts, _listOffsetWithTabs);
    MoveLowerLeft(_uniqueCrafts, _listOffsetWithTabs);
}
