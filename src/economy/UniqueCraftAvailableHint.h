#pragma once

#include "platform/scene/Component.h"

/// The "new" label of the unique list: shown, with its banner message, once for each unique craft whose day has come.
class UniqueCraftAvailableHint : public Component {
public:
    // Set by the scene.
    Ref<SceneObject> _lable;

    /// Called by a scene button.
    void HideHint();

private:
    void OnStart() override;
    /// Shows the label of the first unique craft, in index order, whose day has come and whose label was not shown.
    void ShowLabel();
};
