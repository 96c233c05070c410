#pragma once

#include "platform/scene/Component.h"

class AchiveModel;
class Image;
class Text;

/// The pop-up that announces a reached achievement level: its icon, and its title with the level.
class AchvePopUp : public Component {
public:
    // Set by the scene.
    Ref<Text> _textReward;
    Ref<Image> _icon;

    /// Writes "title level" and shows the pop-up.
    void SetAndTurnObject(const AchiveModel& model, int level);
    void DisableObject();
};
