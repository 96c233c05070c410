/*
 * Has every view in the list redraw itself whenever this component is enabled, skipping empty
 * references.
 */
#include "economy/UnblockButtonsFood.h"

#include "economy/UpgradeFoodStatsView.h"

void UnblockButtonsFood::OnEnable() {
    for (const Ref<UpgradeFoodStatsView>& view : _foodsBtns) {
        if (UpgradeFoodStatsView* shown = view) shown->LocalUpdateView();
    }
}
