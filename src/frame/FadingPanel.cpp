/*
 * Runs one opacity tween at a time on the panel's group and opens the group to input when it
 * completes.
 */
#include "frame/FadingPanel.h"

#include "platform/ui/Group.h"
#include "platform/ui/UiRect.h"

void FadingPanel::Fade(float endValue, float duration) {
    // Stopped before the group is checked, so a missing group still ends the running fade.
    _fade.Kill();
    Group* group = _group;
    if (!group) return;
    Ref<Group> target = group;
    const auto apply = [this, target](float alpha) {
        target->_alpha = alpha;
        if (UiRect* rect = target->Object().Find<UiRect>()) rect->MarkDirty();
    };
    _fade = Tweens::To(
                *this, [target] { return target->_alpha; }, endValue, duration, apply)
                .OnComplete([target] {
                    target->_interactable = true;
                    target->_blocksInput = true;
                });
}
