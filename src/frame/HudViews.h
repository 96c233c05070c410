#pragma once

#include <array>
#include <string>

#include "platform/scene/Component.h"
#include "platform/timing/Tween.h"

class Button;
class OpenCloseSelf;
class Text;

/// The character count of the heads-up display: the roster's free characters, temporary ones included.
class UnitBalanceView : public Component {
public:
    /// Seconds of game time after enabling before it listens to the roster's changes.
    static constexpr float kListenDelay = 0.3f;

    Ref<Text> _text;

    /// Writes the count and lets the summon offer recount.
    void ChangeViewAmount();

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void Listen();

    bool _listening = false;
    Tween _delay;
};

/// Nudges one or two buttons every 25 s of game time to draw the player's eye.
class CallAnimationByTimer : public Component {
public:
    static constexpr float kPeriod = 25;
    /// Units the button rises in a nudge, and the nudge's seconds and passes.
    static constexpr float kLift = 20;
    static constexpr float kNudgeSeconds = 1;
    static constexpr int kNudgePasses = 5;

    Ref<Button> _first;
    Ref<Button> _second;
    // Kept with their values; nothing reads them.
    float _minDelay = 10;
    float _maxDelay = 30;

    std::array<Button*, 2> Buttons() const { return {_first.Get(), _second.Get()}; }
    /// One nudge now, as the cycle does.
    void Nudge();

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine Cycle();
    Tween NudgeOne(Button& button, Tween& running);

    Tween _firstNudge;
    Tween _secondNudge;
};

/// The settings window's rate-us panel and its language sub-window.
class SettingsWindow : public Component {
public:
    /// Not 0 once the player has rated the game.
    static constexpr const char* kGameRatedKey = "game_rated";

    Ref<SceneObject> _rateUsPanel;
    Ref<OpenCloseSelf> _languageWindow;

    void OpenWindowUI();
    void CloseWindowUI();
    void HideRateUs();

private:
    void OnStart() override;
};

/// Marks the button of the current language with the selected colour; a press chooses its language.
class LangButtonColor : public Component {
public:
    Ref<Button> _button;
    /// The two-letter code of its language.
    std::string _language;

    void Choose();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Mark();
};
