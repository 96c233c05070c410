#pragma once

#include "platform/scene/Component.h"

/// The night-skip button: shown for `showingTime` seconds each time its object is enabled (every night), paid through
/// the reward dispatcher, which then calls `Skip`.
class SkipNight : public Component {
public:
    float showingTime = 30;  // seconds of game time
    Ref<SceneObject> btn;

    /// Ends the current night at once (to 11 s before dawn) and hides the button.
    void Skip();
    void HideBtn();

private:
    void OnEnable() override;
    Routine HideLater();
};
