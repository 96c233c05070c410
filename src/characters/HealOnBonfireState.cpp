/*
 * Healing starts when the character reaches its place, not when the state is entered. Heal then
 * repeats itself through a timer, one step at a time, until health is full, and finally hands the
 * character back to its earlier task. Exit cancels whatever is still pending.
 */
#include "characters/HealOnBonfireState.h"

#include "characters/Character.h"
#include "characters/CharacterEffect.h"
#include "characters/CharacterStats.h"
#include "characters/HealOnSaveZoneState.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleEffect.h"

HealOnBonfireState::HealOnBonfireState(Character& character, CharacterStats& stats, ParticleEffect* healingParticle)
    : _character(character),
      _stats(stats),
      _healingParticle(healingParticle),
      _bodyCollider(character.Object().Find<Collider>()) {}

void HealOnBonfireState::Enter() {
    _character.IsEnableToContinueTask = false;
    // While this is false, a healing step in a zone adds no health and ends the zone healing, so
    // the two do not add up.
    _character.IsEnableToHealOnSafeZone = false;
    _isHealingActive = false;
    if (Collider* body = _bodyCollider) body->SetEnabled(false);
    _character.OnReached.Remove(this, &HealOnBonfireState::Heal);
    _character.OnReached.Add(this, &HealOnBonfireState::Heal);
}

void HealOnBonfireState::Exit() {
    if (Collider* body = _bodyCollider) body->SetEnabled(true);
    _character.OnReached.Remove(this, &HealOnBonfireState::Heal);
    _healTimer.Kill();
    if (ParticleEffect* particle = _healingParticle) particle->Stop();
}

// Runs on arrival, on each timer tick and from the heal spell. The first call drops the arrival
// handler, so later arrivals cannot add steps.
void HealOnBonfireState::Heal() {
    if (!_isHealingActive) {
        _character.OnReached.Remove(this, &HealOnBonfireState::Heal);
        _isHealingActive = true;
        if (ParticleEffect* particle = _healingParticle) particle->Play();
    }
    _character.CurrentHealth += HealingStep(_character, _stats);
    const auto full = static_cast<float>(_character.DefaultHealth);
    if (_character.CurrentHealth < _character.DefaultHealth) {
        _character.OnHealthChanged.Raise(full, static_cast<float>(_character.CurrentHealth));
        // The buff multiplies the delay, so a smaller value heals faster: a delay of 2 with a buff
        // of 0.5 waits 1 second.
        const float effect = _character.Effect ? _character.Effect->HealingSpeedBuff : 1.f;
        _healTimer.Kill();
        _healTimer = Tweens::Delay(_character.Object(), _stats.CurrentHealingDelayOnBoneFire * effect, [this] {
                         Heal();
                     }).LinkTo(*this);
        return;
    }
    // The last step may overshoot, for example 95 + 10 with a maximum of 100, so health is cut
    // back to the maximum before it is reported.
    _character.CurrentHealth = _character.DefaultHealth;
    _character.OnHealthChanged.Raise(full, full);
    _character.IsAlive = _character.EnableToSearch = true;
    if (ParticleEffect* particle = _healingParticle) particle->Stop();
    _character.IsEnableToContinueTask = true;
    _character.IsEnableToHealOnSafeZone = true;
    _character.ContinuePreviousTask();
    _healTimer.Kill();
}

// Takes the next step at once in place of the waiting one; if health is still not full, a whole
// new delay starts from here.
void HealOnBonfireState::ApplyHealSpell() {
    _healTimer.Kill();
    Heal();
}
