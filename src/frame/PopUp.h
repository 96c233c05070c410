#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/timing/Routine.h"

class Text;

/// A small hint bubble with a text, on its own object. Hiding it moves the tutorial on, unless it is no tutorial step.
class PopUp : public Component {
public:
    // Set by the scene.
    Ref<Text> _text;
    /// Hiding saves the tutorial's next step (true) or shows it unsaved (false).
    bool _needToSave = true;
    /// Not a tutorial step: hiding leaves the tutorial alone.
    bool _noTutor = false;

    /// Writes the text, when the bubble has a text, and shows the bubble.
    void Show(const std::string& text);
    void Hide();
    /// Hides the bubble without touching the tutorial.
    void HideOnAddHintObject();

    /// Routines for the caller to run on its own component: after that many seconds of game time the bubble hides,
    /// without or with the tutorial's step. A bubble destroyed meanwhile is left alone.
    static Routine CloseSelfAfter(Ref<PopUp> popUp, int seconds);
    static Routine CloseSelfAfterAndHide(Ref<PopUp> popUp, int seconds);
};
