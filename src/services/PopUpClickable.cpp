/*
 * Watches touches each frame while the saved tutorial step equals kStep, and hides the hint once a
 * touch lands on a pop-up. The closed mark lives in memory only.
 */
#include "services/PopUpClickable.h"

#include "frame/PopUp.h"
#include "platform/input/Input.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiRect.h"
#include "services/TutorList.h"

void PopUpClickable::OnUpdate() {
    // The touch lookup comes last, so it runs only at that step and while the hint is not yet
    // closed.
    if (_isClosed || Prefs::GetInt(TutorList::kCurrentStepKey, 0) != kStep || !TouchesABubble()) return;
    if (SceneObject* hint = _hintObect) hint->SetActive(false);
    _isClosed = true;
}

bool PopUpClickable::TouchesABubble() const {
    const std::vector<Touch>& touches = Input::Touches();
    if (touches.empty()) return false;
    // The first finger down is the primary pointer.
    for (const UiRect* element : Ui::ElementsAt(touches.front().position)) {
        // The touched element may be a child of the bubble, hence the search through its parents.
        if (element->Object().FindInParents<PopUp>()) return true;
    }
    return false;
}
