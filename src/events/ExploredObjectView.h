#pragma once

#include "platform/scene/Component.h"

class Text;

/// The sign over an explorer site: the day on which it opens while it is closed, and the tap hint with its sparkle
/// while it is open.
class ExploredObjectView : public Component {
public:
    // Set by the scene.
    Ref<Text> _numDay;
    Ref<SceneObject> _counter;  // holds the day
    Ref<SceneObject> _toolTip;
    Ref<SceneObject> _touchFX;

    void ReadyToOpen();
    void StartRaidView();
    void FinishRaidView();
    void UpdateCounter(int day);
};
