#pragma once

#include "platform/scene/Component.h"

class JusTimer;
class TurboView;

/// The turbo, bought for gems: triple speed and five temporary characters for the length of its countdown. It cannot
/// start while double speed or a summon runs. Its button is revealed as the tutorial ends.
class RewardGetTurbo : public Component {
public:
    /// The turbo of the running map; the tutorial reveals its button through it.
    static inline Ref<RewardGetTurbo> instance;
    /// Reads 1 once the turbo button has been revealed.
    static constexpr const char* TURBO_VISIBLE = "TURBO_VISIBLE";
    /// Reads 1 once the turbo's help panel has been opened.
    static constexpr const char* TURBO_TUTOR_SHOWED = "TURBO_TUTOR_SHOWED";
    /// The characters' speed factor during the turbo.
    static constexpr int kSpeedFactor = 3;
    /// Temporary characters that the turbo brings.
    static constexpr int kCharacters = 5;
    /// The device's buzz as the turbo starts.
    static constexpr const char* kHaptic = "Warning";

    // Set by the scene.
    int _priceBonus = 24;  // gems
    Ref<::JusTimer> _timer;
    Ref<TurboView> _view;

    int Price() const { return _priceBonus; }
    ::JusTimer* JusTimer() const { return _timer; }
    /// Turbo characters still to go.
    int SummonedChars() const { return _summonedChars; }

    /// The turbo button: starts the turbo when the gems suffice, else says why.
    void GetReward();
    /// Reveals the turbo button for good; called as the tutorial ends.
    void ShowBtn();
    void SetPriceText();
    /// Opens the help panel, once ever.
    void TryShowTutor();
    /// The run has ended: normal speed, the turbo characters leave.
    void DisableReward();
    /// A character has left through the portal; the last turbo character puts the button back to idle.
    void TurnBtn();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    int _summonedChars = 0;
};
