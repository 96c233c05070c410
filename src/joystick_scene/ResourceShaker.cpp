/*
 * Each call restarts a rotation shake that begins and ends at the given rest rotation.
 */
#include "joystick_scene/ResourceShaker.h"

void ResourceShaker::Shake(SceneObject* model, Quat startRotation) {
    if (!model) return;
    // A hit during a shake would otherwise start from a tilted pose.
    model->SetLocalRotation(startRotation);
    _shakeTween.Kill();
    Ref<SceneObject> shaken = model;
    _shakeTween = Tweens::ShakeRotation(*model, Vec3{_strength}, _duration, _vibro)
                      .LinkTo(*this)
                      .OnComplete([shaken, startRotation] {
                          if (SceneObject* rested = shaken) rested->SetLocalRotation(startRotation);
                      });
}
