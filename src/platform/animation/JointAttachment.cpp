#include "platform/animation/JointAttachment.h"

#include "platform/animation/Animator.h"
#include "platform/render/ModelRenderer.h"

void JointAttachment::OnLateUpdate() {
    if (!_animator.Get() && Object().Parent()) _animator = Object().Parent()->FindInParents<Animator>();
    Animator* animator = _animator.Get();
    if (!animator) return;
    // Without a display nothing has drawn the model yet, so it comes from the model's renderer.
    if (!animator->Model()) {
        const ModelRenderer* renderer = animator->Object().Find<ModelRenderer>();
        if (!renderer) return;
        animator->SetModel(renderer->Model());
    }
    const JointPose joint = animator->JointWorldPose(_joint);
    Object().SetPosition(joint.position);
    Object().SetRotation(joint.rotation);
}
