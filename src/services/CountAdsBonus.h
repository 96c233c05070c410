#pragma once

#include "platform/scene/Component.h"

class Button;
class Text;

/// The offer to collect the reached achievement levels at double gems: the sum it would pay, and its button, live only
/// when there is something to double.
class CountAdsBonus : public Component {
public:
    // Set by the scene.
    Ref<Text> _textFormula;
    Ref<::Button> _btn;
    Ref<SceneObject> _ticketIcon;
    Ref<SceneObject> _youTubeIcon;

    /// Shows "gems x 2 = twice the gems"; the button works only for gems other than 0.
    void CountGemsForX2Plane(int gems);
    /// Hides both price marks: the offer is free.
    void LoadTicketView();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
