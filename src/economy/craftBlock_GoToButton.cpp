/*
 * Shows a tutorial bubble for the two axe crafts while the saved axe level is 1 and the tutorial
 * is done. Once the level is above 1 the component switches itself off.
 */
#include "economy/craftBlock_GoToButton.h"

#include "economy/CraftBlock.h"
#include "frame/PopUp.h"
#include "platform/storage/Prefs.h"
#include "platform/text/Localization.h"
#include "platform/ui/UiRect.h"
#include "services/TutorList.h"

namespace {

/// Where the strong axe's bubble stands on its block, in units.
constexpr Vec2 kHintPlace{100, 70};

int AxeLevel() { return Prefs::GetInt(craftBlock_GoToButton::kAxeLevelKey); }

}  // namespace

void craftBlock_GoToButton::OnEnable() {
    if (AxeLevel() > 1) {
        SetEnabled(false);
        return;
    }
    if (!_craftBlock || Prefs::GetInt(TutorList::kTutorialDoneKey) != 1 || AxeLevel() != 1) return;
    if (_craftBlock->CraftName == "tool_strong_axe") {
        // The bubble is made from the template once and kept, so later openings show the same one
        // again instead of stacking copies.
        if (!_hint && _popUpTemplate) {
            PopUp& made = _popUpTemplate(_craftBlock->Object());
            if (UiRect* rect = made.Object().Find<UiRect>()) rect->SetPosition(kHintPlace);
            _hint = made;
        }
        if (_hint) _hint->Show(Localization::Get("Tutor/tutor_after_2"));
    } else if (_craftBlock->CraftName == "tool_axe" && _mainHintOnBtn) {
        _mainHintOnBtn->Show(Localization::Get("Tutor/tutor_after_3"));
    }
}

void craftBlock_GoToButton::OnDisable() {
    if (_hint) _hint->Hide();
    // An axe level gained while this was enabled is noticed here, without waiting for the next
    // OnEnable.
    if (AxeLevel() > 1) SetEnabled(false);
}
