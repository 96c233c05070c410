/*
 * Small components that show or hide scene objects on being enabled, after a delay, or on contact.
 */
#include "frame/EffectTimers.h"

#include "events/Flyingaircraft.h"
#include "platform/physics/Collider.h"
#include "platform/storage/Prefs.h"

namespace {

constexpr float kDeactivateSeconds = 2;

}  // namespace

void ParticleDeactivator::OnEnable() {
    // Without this, a showing 1.5 s into a 2 s wait would be hidden after only 0.5 s.
    _pending.Kill();
    _pending = After(_delay, [this] { Object().SetActive(false); });
}

void OnEnableDeactivate::OnEnable() { StartRoutine(HideLater()); }

Routine OnEnableDeactivate::HideLater() {
    co_await Seconds{kDeactivateSeconds};
    Object().SetActive(false);
}

void OnEnableActivate::OnEnable() {
    // The flag is read at enabling only; a later change shows at the next enabling.
    if (Prefs::GetInt("outsideObject_" + std::to_string(_id)) == 1 && _target) _target->SetActive(true);
}

void DisableObject::OnTriggerEnter(Collider& other) {
    if (other.Object().Find<Flyingaircraft>()) other.Object().SetActive(false);
}
