#pragma once

#include "platform/scene/Component.h"

/// The tutorial's script of steps.
class TutorList : public Component {
public:
    // Saves the next step without showing it; comes with the tutorial.
    void SaveCurrentProgress() {}
    // Moves to the next step without saving it and shows that step's hint; comes with the tutorial.
    void DontSaveAndShowNext() {}
};
