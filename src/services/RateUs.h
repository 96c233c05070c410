#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"

class Button;
class OpenCloseSelf;
class SettingsWindow;

/// The rate-us window: asks the player for one to five stars. Five stars open the store page; any rating, once sent,
/// keeps the window from asking again.
class RateUs : public Component {
public:
    /// Followed by the request number: 1 once that request has opened the window.
    static constexpr std::string_view kShownKey = "rate_us_shown_";
    static constexpr float kAskDelay = 3;  // seconds of game time after the request
    static constexpr int kStoreStars = 5;

    // Set by the scene.
    std::string _linkAndroid;
    std::vector<Ref<SceneObject>> _star;
    Ref<Button> _rate;
    Ref<OpenCloseSelf> _closeSelf;
    Ref<SettingsWindow> _settings;
    bool _iosBuild = false;  // the store page is only opened from other builds

    /// Opens the window for the `request`-th ask, unless the game was rated, that ask was shown, or the window is
    /// already on its way or open.
    void ShowRateUs(int request);
    /// Bound to the star buttons.
    void SetStars(int n);
    /// Bound to the send button.
    void BtnGoRateUs();
    void ActivateRateBtn();

    int StarsAmount() const { return _starsAmount; }
    static std::string ShownKey(int request);

private:
    Routine AskAfterDelay(int request);
    bool IsOpen() const;

    int _starsAmount = 0;
    bool _asking = false;  // a request is waiting to open the window
};
