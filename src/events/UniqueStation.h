#pragma once

#include <string>
#include <string_view>

#include "frame/IClickable.h"
#include "services/BtnShopAbstract.h"

class BuildingBase;
class Collider;
class PopUp;
class TimerShopItem;

/// What the three unique stations share. A station is a buy card that the player taps instead of a button: once its
/// craft is built it offers a free use, then rests for the cool-down of its timer. Its level is its craft's level.
class UniqueStation : public BtnShopAbstract, public IClickable {
public:
    /// Seconds after the scene starts before a station reads its level: the crafts have restored theirs by then.
    static constexpr float kStartDelay = 2;

    // Set by the scene.
    Ref<PopUp> _tapHint;
    Ref<PopUp> _timerHint;
    Ref<Collider> _collider;
    Ref<TimerShopItem> _timerShop;
    Ref<BuildingBase> _build;  // the station's construction site, if any

    int CurrentLvl() const { return _currentLvl; }

    bool ClickableOnlyWithActiveUI() const override { return true; }
    void Click() override { Buy(); }

    /// Refreshes the bubbles and the tap collider.
    virtual void UpdateView() = 0;
    /// While the station is being upgraded it takes no taps and shows no bubble, until the next refresh.
    void DisableWhileBuilding();

protected:
    // In place of the card's steps: a station is bought by a tap, not by a button.
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

    /// The saved key of the station's level.
    virtual std::string_view LevelKey() const = 0;
    /// What the station does once the start delay has passed.
    virtual void SetUp() = 0;
    /// The construction site has finished a level.
    virtual void OnBuilt() = 0;

    void ReadLevel();
    void SetTappable(bool tappable);
    /// Shows or hides a bubble's object, leaving its text.
    static void ShowObject(PopUp* bubble, bool shown);
    static void HideBubble(PopUp* bubble);
    bool IsCoolingDown() const;

    int _currentLvl = 0;

private:
    Routine SetUpLater();
};
