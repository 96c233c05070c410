/*
 * Follow and Look store a target and raise a flag, and OnUpdate acts on the raised flags at
 * intervals. Both modes share one target and one timer, so starting either redirects the other,
 * and stopping either clears the target for both.
 */
#include "joystick_scene/TargetFollower.h"

#include "joystick_scene/KestEnemyMover.h"
#include "platform/timing/Time.h"

void FaceAtOwnHeight(SceneObject& object, Vec3 point) {
    const Vec3 at = object.Position();
    // A point straight above or below gives no direction to turn to.
    if (Length(Flat(point - at)) < 1e-4f) return;
    object.LookAt(Vec3{point.x, at.y, point.z});
}

void TargetFollower::Init(KestEnemyMover& mover) { _mover = mover; }

void TargetFollower::Aim(SceneObject& target) {
    _target = target;
    // The first reaction comes a full delay after the call, 0.1 seconds by default.
    _currentUpdateDelay = _updateDelay;
}

void TargetFollower::Follow(SceneObject& target) {
    Aim(target);
    _isFollow = true;
}

void TargetFollower::Look(SceneObject& target) {
    Aim(target);
    _isLook = true;
}

void TargetFollower::StopFollowing() {
    _target = nullptr;
    _isFollow = false;
}

void TargetFollower::StopLooking() {
    _target = nullptr;
    _isLook = false;
}

void TargetFollower::OnUpdate() {
    if (!_isFollow && !_isLook) return;
    _currentUpdateDelay -= Time::Delta();
    if (_currentUpdateDelay > 0) return;
    _currentUpdateDelay = _updateDelay;
    SceneObject* target = _target;
    if (!target) return;
    if (_isFollow) {
        if (KestEnemyMover* mover = _mover) mover->SetDestination(target->Position());
    }
    if (_isLook) FaceAtOwnHeight(Object(), target->Position());
}
