#pragma once

#include "platform/scene/Component.h"

/// A chest that opens for keys, or for nothing when it is free.
class Chest : public Component {
public:
    // Shows the chest at `startPos` and moves it down to `endPos` in that many seconds; comes with the chests.
    void Release(const SceneObject& /*startPos*/, const SceneObject& /*endPos*/, float /*timeForGrounding*/) {}
};
