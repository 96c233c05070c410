#pragma once

#include "platform/scene/Component.h"

class Text;

/// A plain frame-rate counter: the frames of each real second, shown in its text when it has one.
class FPSCounter : public Component {
public:
    /// The frames counted in the last whole second; 0 before the first.
    int FramesPerSecond() const { return _shown; }

    Ref<Text> _text;

private:
    void OnUpdate() override;

    float _elapsed = 0;  // real seconds of the second being counted
    int _frames = 0;
    int _shown = 0;
};

/// Shows the application's version, or nothing when the build has none.
class VersionApp : public Component {
public:
    Ref<Text> _text;

private:
    void OnStart() override;
};
