/*
 * Switches off both price marks of a button, passing over one that is unset.
 */
#include "services/ShowTicketIcon.h"

void ShowTicketIcon::HideMarks(const Ref<SceneObject>& ticket, const Ref<SceneObject>& youTube) {
    for (const Ref<SceneObject>* mark : {&ticket, &youTube}) {
        if (SceneObject* shown = mark->Get()) shown->SetActive(false);
    }
}
