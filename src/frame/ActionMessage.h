#pragma once

#include <string_view>

#include "platform/scene/Component.h"
#include "platform/timing/Tween.h"

class Group;
class Text;
class UiRect;

/// What became available; each has its own text.
enum class ActionType {
    CaveEnable = 0,
    PartyEnable = 1,
    ExcavationEnable = 2,
    ForesterFilled = 3,
    CopterEnable = 4,
    LighthouseEnable = 5,
    AborigineEnable = 6,
    LumberEnableToCraft = 7,
    CopterEnableToCraft = 8,
    LighthouseEnableToCraft = 9,
    PyramidEnableToCraft = 10,
};

/// The text key of a message; empty for a value outside the list.
std::string_view ActionTerm(ActionType type);

/// The notification banner of the heads-up display: it slides up into place, tells that something became available,
/// and fades out five seconds later. A new message restarts the slide, the fade and the wait.
class ActionMessage : public Component {
public:
    float _showDuration = 5;  // seconds of game time until the fade out
    float _fadeDuration = 0.2f;
    float _moveDuration = 0.4f;
    /// How far below its resting place the banner starts its slide, in units.
    float _height = 100;
    // Set by the scene: the banner's group on the banner's own object, and its text.
    Ref<Group> _container;
    Ref<Text> _text;

    void ShowMessage(ActionType type);
    void HideMessage();

private:
    void OnCreate() override;
    /// Takes the resting place from the banner, once it is wired.
    void Measure();
    UiRect* Banner() const;
    void SetAlpha(float alpha);

    float _restingHeight = 0;
    float _startHeight = 0;
    bool _measured = false;
    Tween _show;
    Tween _fade;
    Tween _slide;
};
