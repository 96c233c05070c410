#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

class Button;
class PopUp;

/// Brings an ad-priced reward button back after its wait. It holds nothing; the button enables it when used.
class TimerRestoreX2Btns : public Component {};

/// The base of an ad-priced reward button: a click asks for the reward; once bought the button rests.
class YouTubeReward : public Component {
public:
    // Set by the scene.
    Ref<::Button> _button;
    bool _enableByTimerEnd = true;
    Ref<PopUp> _popUp;
    Ref<SceneObject> _priceTickets;
    Ref<SceneObject> _priceAds;

    Event<> IsBought;
    Event<> IsDisabled;

    const Ref<::Button>& Button() const { return _button; }
    bool EnableByTimerEnd() const { return _enableByTimerEnd; }

    virtual void GetReward() = 0;
    virtual void DisableReward() = 0;
    /// The button can be pressed again.
    virtual void EnableObject();
    void EventDisable();
    /// The reward is taken: the button rests until its timer brings it back.
    void DisableObject();
    void DisablePopUp();

protected:
    void OnStart() override;
};
