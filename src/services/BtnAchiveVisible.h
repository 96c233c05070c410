#pragma once

#include <string>

#include "platform/scene/Component.h"

class Button;

/// The HUD button that opens the achievements window, hidden until the end of the tutorial, and the gem balance
/// beside it, which shows up with the button or with the first gems after it. Both stay revealed once they were.
class BtnAchiveVisible : public Component {
public:
    /// The key of the achievements button's revealed state.
    static constexpr const char* kAchievementsButtonKey = "btn_achive";
    /// Follows the button's key to name the balance's.
    static constexpr const char* kBalanceSuffix = "_balance";

    // Set by the scene.
    std::string _adsBtnId = kAchievementsButtonKey;
    Ref<::Button> _button;
    Ref<SceneObject> _balance;

    void ShowAchiveBtn();
    void HideAchiveBtn();
    /// The amount is not used: any gem event reveals the balance.
    void ShowBalance(int gems = 0);
    void HideBalance();

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    Routine RevealBalanceLater();
    std::string BalanceKey() const { return _adsBtnId + kBalanceSuffix; }
};
