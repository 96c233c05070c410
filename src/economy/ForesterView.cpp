/*
 * Keeps two displays apart: the tooltip follows the warehouse's state, the label follows its
 * amounts. A reference that isn't set only skips its own part.
 */
#include "economy/ForesterView.h"

#include "economy/ForesterWarehouseManager.h"
#include "frame/PopUp.h"
#include "platform/core/Format.h"
#include "platform/text/Localization.h"
#include "platform/ui/Text.h"

void ForesterView::UpdateViewByState(ForesterWarehouseState state) {
    switch (state) {
        case ForesterWarehouseState::CollectingTrees:
        case ForesterWarehouseState::GoingToBase: HideTooltip(); break;
        case ForesterWarehouseState::WaitingToTap:
            if (PopUp* popUp = _popUp) popUp->Show(Localization::Get("Main/tooltip_foresterTap"));
            break;
        // Leaves the tooltip as it is, unlike the two working states, which hide it.
        case ForesterWarehouseState::Idle: break;
    }
}

void ForesterView::UpdateQuantityStorage(int amount, int capacity) {
    // The manager's capacity is 0 at level 0 or without a wood storage; the label then keeps its
    // previous text and visibility.
    if (capacity <= 0) return;
    if (SceneObject* balance = _storageBalance) balance->SetActive(true);
    if (Text* label = _txtQuantity) {
        if (SceneObject* parent = label->Object().Parent()) parent->SetActive(true);
        label->SetText(Format("{0}/{1}", amount, capacity));
    }
}

void ForesterView::HideQuantity() {
    if (SceneObject* balance = _storageBalance) balance->SetActive(false);
}

void ForesterView::HideTooltip() {
    if (PopUp* popUp = _popUp) popUp->Hide();
}
