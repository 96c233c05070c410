#pragma once

#include "platform/scene/Component.h"

class Button;
class JusTimer;
class Text;

/// The face of a reward boost button: its marks (ticket, watch-video, free, no connection), its name, the length of
/// the next run and the running countdown, in one of four modes.
class RewardBoostView : public Component {
public:
    // Set by the scene.
    Ref<::Button> _button;
    Ref<SceneObject> _priceTickets;
    Ref<SceneObject> _priceAds;
    Ref<SceneObject> _freeIcon;
    Ref<SceneObject> _skillName;
    Ref<SceneObject> _activeTimer;
    Ref<SceneObject> _prevewTimer;
    Ref<SceneObject> _noConnectIcon;

    /// At a scene's start: a free first run and its mark while `firstViewKey` reads 1 (the default), else the base
    /// length and the idle face. True while the first use is still to come.
    bool StartScene(JusTimer& timer, const char* firstViewKey);
    /// The boost's first run has started: `firstViewKey` reads 0 from now on.
    static void MarkFirstRun(const char* firstViewKey);

    /// The first use is free: the free mark instead of the length.
    void FirstView();
    /// Ready: the name and the length.
    void IdleMode();
    /// Running: the countdown, the button held.
    void WorkingMode();
    /// No price mark at all.
    void SetNoAdsView();
    virtual void ShowTicketIcon() = 0;
    void CloseTicketIcon();
    void ShowNoConnectIcon();
    void CloseNoConnectIcon();
    void DisableButton();

protected:
    void SetInteractable(bool interactable);
};

/// The double-speed button's face; with a ticket it shows no price mark.
class RewardX2View : public RewardBoostView {
public:
    void ShowTicketIcon() override { SetNoAdsView(); }
};

/// The summon button's face, with the number of characters a summon brings.
class RewardSummonView : public RewardBoostView {
public:
    // Set by the scene.
    Ref<Text> _counterChars;

    void ShowTicketIcon() override;
    /// Writes "+n".
    void UpdateCharCounter(int summonedChars);
};
