#pragma once

/// The tutorial script. Its saved keys are read by the clock and others before it is built.
class TutorList {
public:
    /// 0 until the tutorial is over.
    static constexpr const char* kTutorialDoneKey = "TUTORIAL_DONE";
    /// The tutorial's current step.
    static constexpr const char* kCurrentStepKey = "CURRENT_ID_TUTOR";
};
