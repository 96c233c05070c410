#pragma once

#include "platform/scene/Component.h"

/// The tutorial's script of steps.
class TutorList : public Component {
public:
    /// 0 until the tutorial is over.
    static constexpr const char* kTutorialDoneKey = "TUTORIAL_DONE";
    /// The tutorial's current step.
    static constexpr const char* kCurrentStepKey = "CURRENT_ID_TUTOR";

    // Saves the next step without showing it; comes with the tutorial.
    void SaveCurrentProgress() {}
    // Moves to the next step without saving it and shows that step's hint; comes with the tutorial.
    void DontSaveAndShowNext() {}
    // Shows the hint of the current step; the hints themselves come with the tutorial. At the first rescue's step the
    // first captive calls for help.
    void ShowNextHint();
};
