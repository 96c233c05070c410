#pragma once

#include "economy/ResourceType.h"
#include "platform/scene/Component.h"

class Animator;
class HandToolController;

/// Drives the hero's animator: the stick's deflection and pace, gathering by resource type, the sword fight and the
/// fall out of the portal, with the tool that each shows.
class KestCharacterAnimator : public Component {
public:
    // Set by the scene.
    Ref<Animator> _animator;
    Ref<HandToolController> _handToolController;

    void Init(SceneObject& particleHandler);
    void StartCollecting(ResourceType type);
    void StopCollecting(bool deactivateTool);
    void PlayFightAnimation(bool state);
    void PlayFallAnimation();
    void SetInputMagnitude(float value);
    void SetMoveSpeed(float value);
};
