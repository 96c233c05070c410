#pragma once

#include "platform/scene/Component.h"

class AchiveModel;
class Button;
class Image;
class Slider;
class Text;

/// One achievement's row in the achievements window: icon, title, level, description, progress and the button that
/// collects the reward level's gems.
class AchiveView : public Component {
public:
    // Set by the scene.
    Ref<Image> _icoAchive;
    Ref<Text> _title;
    Ref<Text> _levelTxt;
    Ref<Text> _progressTxt;
    Ref<Text> _description;
    Ref<Text> _rewardAmount;
    Ref<Slider> _slider;
    Ref<Text> _textGet;  // the caption on the reward button
    Ref<::Button> _rewardButton;
    Ref<SceneObject> _icoMax;  // the mark of a finished achievement

    /// Redraws the row from the model.
    void FillUI(const AchiveModel& model);
    /// The jump kind's progress: the raw value against the reward level's need.
    void FillJump(const AchiveModel& model);
    /// The button works, shows its face and its caption, or none of them.
    void SetStateRewardBtn(bool state);

private:
    void FillTexts(const AchiveModel& model, int level);
    void SetProgress(int progress, int need);
};
