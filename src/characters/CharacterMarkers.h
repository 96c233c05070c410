#pragma once

#include "platform/scene/Component.h"

// Markers on the parts of a character template; they carry no behaviour.

/// The child that shows the summon sign of temporary and shop characters.
class SummonSign : public Component {};

/// Held by the character as its action holder.
class UnitActionHolder : public Component {};

class ImYourChild : public Component {};

/// Points at a scene object; nothing reads it.
class WhatObjToGo : public Component {
public:
    Ref<SceneObject> resourceObj;
};

/// The feet of a model.
class RightFoot : public Component {};
class LeftFoot : public Component {};

/// On the template of a rewarded character; it carries nothing.
class RewardedLeaveState : public Component {};
