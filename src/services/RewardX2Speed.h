#pragma once

#include "platform/scene/Component.h"

class JusTimer;
class RewardX2View;

/// The double-speed boost (reward code 0): while its countdown runs the characters move at twice their speed. Its
/// first use is free and short; the button pays through the reward dispatcher.
class RewardX2Speed : public Component {
public:
    /// Reads 1 (the default) until the first double-speed run starts.
    static constexpr const char* FIRST_VIEW = "FIRST_VIEW_x2speed";
    /// The characters' speed factor during this boost.
    static constexpr int kSpeedFactor = 2;

    // Set by the scene.
    Ref<::JusTimer> _jusTimer;
    Ref<RewardX2View> _view;
    /// Set by the turbo's view while the turbo runs.
    bool IsTurboActive = false;

    ::JusTimer* JusTimer() const { return _jusTimer; }
    RewardX2View* View() const { return _view; }

    /// Starts the boost; paid by the reward dispatcher.
    void GetReward();
    /// The run has ended: normal speed, the button idle.
    void DisableReward();
    /// Puts the button back to idle when nothing holds it.
    void CheckTicketsAndConnection();

    /// Saves the characters' speed factor (1 normal, 2 double speed, 3 turbo) and makes them take it over.
    static void SetSpeedFactor(int factor);

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
};
