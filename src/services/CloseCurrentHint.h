#pragma once

#include <string>

#include "platform/scene/Component.h"

class CraftBlock;
class PopUp;
class TutorList;

/// Closes one tutorial bubble from the control that it points at. On a craft block it also shows the block's bubble
/// when the tutorial raises that block's hint, and brings the block into view.
class CloseCurrentHint : public Component {
public:
    // Set by the scene.
    Ref<PopUp> _popUp;
    /// Empty for a bubble on a HUD button.
    Ref<CraftBlock> _craftBlock;

    /// Shows the bubble with the text.
    void ShowPopUp(const std::string& text);
    /// Hides the bubble, and with it moves the tutorial on, when it is shown; a hidden bubble is left alone.
    void Close();
    /// `Close`, then the tutorial's next hint: the way on from the boost buttons.
    void ShowNextFromX2AndSummon();

private:
    void OnEnable() override;
    void OnDisable() override;

    bool IsShown() const;

    std::string _craftName;
    Ref<TutorList> _tutorList;
};
