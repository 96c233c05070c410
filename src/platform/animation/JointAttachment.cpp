#include "platform/animation/JointAttachment.h"

#include "platform/animation/Animator.h"

void JointAttachment::OnLateUpdate() {
    if (!_animator.Get() && Object().Parent()) _animator = Object().Parent()->FindInParents<Animator>();
    Animator* animator = _animator.Get();
    // Until the renderer or the scene gives the animator its model there is no joint to follow.
    if (!animator || !animator->Model()) return;
    const JointPose joint = animator->JointWorldPose(_joint);
    Object().SetPosition(joint.position);
    Object().SetRotation(joint.rotation);
}
