/*
 * Replays the linked animation on enabling, except the first time, which only clears the flag.
 */
#include "frame/AnimationResource.h"

#include "platform/animation/Animator.h"

void AnimationResource::OnEnable() {
    if (_firstRun) {
        _firstRun = false;
        return;
    }
    if (Animator* animator = animation) animator->Play();
}
