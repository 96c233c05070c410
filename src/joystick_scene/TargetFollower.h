#pragma once

#include "platform/scene/Component.h"

class KestEnemyMover;

/// Chases or faces a target of the joystick scene, looking again every `_updateDelay` seconds rather than every
/// frame. The hero only faces; an enemy also follows through its mover.
class TargetFollower : public Component {
public:
    // Set by the scene.
    float _updateDelay = 0.1f;  // seconds

    void Init(KestEnemyMover& mover);
    void Follow(SceneObject& target);
    void Look(SceneObject& target);
    void StopFollowing();
    void StopLooking();

    bool IsFollowing() const { return _isFollow; }
    bool IsLooking() const { return _isLook; }

private:
    void OnUpdate() override;
    void Aim(SceneObject& target);

    Ref<KestEnemyMover> _mover;
    Ref<SceneObject> _target;
    bool _isFollow = false;
    bool _isLook = false;
    float _currentUpdateDelay = 0;
};

/// Turns `object` about the upright axis to face `point` at its own height.
void FaceAtOwnHeight(SceneObject& object, Vec3 point);
