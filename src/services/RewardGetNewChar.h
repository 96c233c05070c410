#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

class JusTimer;
class RewardSummonView;

/// The summon boost (reward code 1): half as many temporary characters as the player has, at least one, come through
/// the portal and work until the countdown ends; then they finish their tasks and leave. Its first use is free and
/// short; the button pays through the reward dispatcher.
class RewardGetNewChar : public Component {
public:
    static inline Ref<RewardGetNewChar> instance;
    /// Reads 1 (the default) until the first summon starts.
    static constexpr const char* FIRST_VIEW = "FIRST_VIEW_newchar";

    // Set by the scene.
    Ref<RewardSummonView> _view;
    Ref<::JusTimer> _jusTimer;
    /// Set by the turbo's view while the turbo runs.
    bool IsTurboActive = false;
    /// Raised when the last summoned character has gone.
    Event<> AllCharsReleased;
    /// Summoned characters still to go.
    int factSummoned = 0;
    /// No temporary character of a summon or a turbo is left, as at a scene's start.
    bool _isAllGone = true;

    RewardSummonView* View() const { return _view; }
    ::JusTimer* JusTimer() const { return _jusTimer; }

    /// Summons the temporary characters; paid by the reward dispatcher.
    void GetReward();
    /// The run has ended: the temporary characters finish their tasks and leave.
    void DisableReward();
    /// Shows the ticket mark and puts the button back to idle when nothing holds it.
    void CheckTicketsAndConnection();
    /// A character has left through the portal; the last one puts the button back to idle.
    void TryTurnBtn();
    /// Shows the count a summon would bring, from the saved roster.
    void CountCharsByPrefs();
    /// Shows the count a summon would bring, from the roster's permanent free characters.
    void CountCharsByContainer();

    /// How many a summon brings for `permanent` characters: half, at least one.
    static int SummonCount(int permanent);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
};
