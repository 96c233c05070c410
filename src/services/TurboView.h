#pragma once

#include "platform/scene/Component.h"

class Button;
class OpenCloseTutor;
class PopUp;
class RewardGetNewChar;
class RewardGetTurbo;
class RewardX2Speed;
class Text;

/// The turbo button's face and the lock between the three boosts: the turbo cannot start while double speed or a
/// summon runs, and neither of those while the turbo runs. The turbo button is pressable only with enough gems and no
/// boost running.
class TurboView : public Component {
public:
    /// The text shown when the gems fall short of the price.
    static constexpr const char* kNotEnoughGemsKey = "Main/turbo_not_enough_gems";
    /// Seconds before that message closes itself.
    static constexpr int kMessageSeconds = 5;

    // Set by the scene.
    Ref<Text> _price;
    Ref<OpenCloseTutor> _tutorWindow;
    Ref<::Button> _button;
    Ref<PopUp> _popUp;
    Ref<SceneObject> _activeTimer;
    Ref<SceneObject> _prevewTimer;
    Ref<SceneObject> _parentTurbo;
    Ref<SceneObject> _skillName;
    Ref<SceneObject> _priceIcon;
    Ref<RewardX2Speed> _x2Btn;
    Ref<RewardGetNewChar> _smnBtn;
    Ref<RewardGetTurbo> _turbo;
    /// The turbo's price in gems, copied when the view is enabled.
    int PriceButton = 0;

    /// Settles the three buttons from which boosts run and the gems.
    void DefineStateTurboAndAdsButtons();
    /// Running: the countdown, the button held.
    void WorkingMode();
    /// The last turbo character has gone: the name, the length and the price again.
    void IdleMode();
    /// Makes the turbo button pressable when the gems suffice and no boost runs; never the other way.
    void EnableButton(int gems);
    /// The summon's characters have all gone: the summon may run again.
    void SmnBtnEnable();
    void TutorOpen();
    void SetPrice(int value);
    void DisableButton();
    void EnableParentTurbo();
    void DisableParentTurbo();
    /// Says that the gems fall short, for a few seconds.
    void ShowPopUp();

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    void Follow(bool follow);
    bool AnyTimerRuns() const;
    bool GemsSuffice() const;
};
