#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/timing/Tween.h"

class UiRect;

/// A little burst of icons from a point of the interface, for a moment of reward or spending: each icon flies out on
/// its own heading, swells, fades and is gone, and the burst hides itself when they are. It plays from the start each
/// time it is shown.
class IconBurst : public Component {
public:
    // Set by the scene.
    std::vector<Ref<UiRect>> _icons;  // each on an object with a `Group`, centred on the burst
    float _seconds = 0.9f;            // real time, so that it plays also while the game is held
    float _distance = 100;            // interface units the farthest icons fly
    float _fromDegrees = 0;           // the headings the icons fan over, anticlockwise from the right
    float _toDegrees = 360;

    /// Shows the burst, or plays it again from the start when it is already showing.
    void Show();
    bool IsPlaying() const { return _play.IsActive(); }

private:
    void OnEnable() override { Play(); }
    void Play();
    /// Places every icon where it is at `share` (0 to 1) of the burst.
    void Pose(float share);

    Tween _play;
};
