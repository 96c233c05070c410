/*
 * Runs one looping tween on the object's local height, held in _bob so that a restart can kill the
 * old one.
 */
#include "frame/CrystalBob.h"

namespace {

constexpr float kTopHeight = 1;  // metres, local
constexpr float kHalfSeconds = 2;

}  // namespace

void CrystalBob::StartAnimation() {
    _bob.Kill();
    _bob = Tweens::LocalMoveY(Object(), kTopHeight, kHalfSeconds)
               .SetEase(Ease::Linear)
               .SetLoops(kForever, LoopKind::BackAndForth);
}

void CrystalBob::StopAnimation() { _bob.Kill(); }
