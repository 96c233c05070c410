#pragma once

#include <string>

#include "services/AdsLimit.h"

class PopUp;

/// The daily limit of the call-a-plane button: once the day's planes are spent it tells so once, for 5 seconds, and
/// then the button goes until the next day.
class PlaneBtn : public AdsLimit {
public:
    /// 1 once the limit's hint has been shown; a new day clears it.
    static constexpr const char* kHintShownKey = "hint_planeBtn";
    static constexpr int kHintSeconds = 5;

    // Set by the scene.
    Ref<PopUp> _hint;
    std::string _txtHint;  // a text key
    Ref<SceneObject> _btn;

    void ClearPref() override;

protected:
    void DoAfterLimit() override;

private:
    Routine HideButtonLater();
};
