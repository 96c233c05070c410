/*
 * Polls the camera to show or hide the button, and sends the camera home on a click.
 */
#include "frame/BackHomeButton.h"

#include "frame/PanZoomPersp.h"
#include "platform/ui/Button.h"

void BackHomeButton::OnEnable() {
    if (button) button->_onClick.Add(this, &BackHomeButton::BackHome);
    StartRoutine(Check());
}

void BackHomeButton::OnDisable() {
    if (button) button->_onClick.Remove(this, &BackHomeButton::BackHome);
}

Routine BackHomeButton::Check() {
    for (;;) {
        // Waiting comes first, so enabling leaves the button as it was until the first check.
        co_await Seconds{kCheckSeconds};
        if (panZoom && button) button->Object().SetActive(!panZoom->OnDefaultPoint());
    }
}

void BackHomeButton::BackHome() {
    if (panZoom) panZoom->SeeToHome();
    // Hides at once instead of at the next check.
    if (button) button->Object().SetActive(false);
}
