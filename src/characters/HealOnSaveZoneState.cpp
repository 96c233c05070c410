/*
 * Heals in steps from the moment a zone is entered: each call of Heal adds one step and sets the
 * timer for the next, until health is full or the state is left. The step size computed here also
 * serves the bonfire. Because this state runs beside the current one, it checks that one before
 * putting the character back into the fights.
 */
#include "characters/HealOnSaveZoneState.h"

#include <cmath>

#include "characters/Character.h"
#include "characters/CharacterEffect.h"
#include "characters/CharacterStats.h"
#include "characters/GoToFinalPortalState.h"
#include "economy/BuffsForGems.h"
#include "events/EventBaseState.h"
#include "frame/InstanceCollection.h"
#include "platform/render/ParticleEffect.h"

// With a gem buff of 1.5, a zone value of 5 and a regeneration of 1, the product 7.5 gives a step
// of 8. Without a registry, buffs or a character effect, the factor concerned counts as 1.
int HealingStep(const Character& character, const CharacterStats& stats) {
    InstanceCollection* registry = InstanceCollection::Instance;
    BuffsForGems* buffs = registry ? registry->BuffsForGems().Get() : nullptr;
    const float multiplier = buffs ? buffs->_healingByZoneBuff : 1.f;
    const int regeneration = character.Effect ? character.Effect->HealthRegenBuff : 1;
    const auto value = static_cast<float>(stats.CurrentHealingValueOnSafeZone * regeneration);
    return static_cast<int>(std::ceil(multiplier * value));
}

namespace {

/// An event or the run into the final portal takes the character out of the fights on purpose; healing must not put
/// it back.
bool IsKeptOutOfFights(const Character& character) {
    // A character with no current state passes both casts as null and so is not kept out.
    BaseState* current = character.CurrentState();
    return dynamic_cast<EventBaseState*>(current) || dynamic_cast<GoToFinalPortalState*>(current);
}

}  // namespace

HealOnSaveZoneState::HealOnSaveZoneState(Character& character, CharacterStats& stats, ParticleEffect* healingParticle)
    : _character(character), _stats(stats), _healingParticle(healingParticle) {}

bool HealOnSaveZoneState::IsHealing() const { return _isHealing; }

void HealOnSaveZoneState::Enter() {
    // Must be set before Heal is called, which returns at once while it is false.
    _isHealing = true;
    _character.IsHealingOnSafeZone = true;
    if (ParticleEffect* particle = _healingParticle) particle->Play();
    Heal();
}

// Also called by Heal itself when healing ends, so it may run again when the character later
// leaves the zone; the second run only repeats the same resets.
void HealOnSaveZoneState::Exit() {
    _isHealing = false;
    _character.IsHealingOnSafeZone = false;
    _healTimer.Kill();
    if (ParticleEffect* particle = _healingParticle) particle->Stop();
}

void HealOnSaveZoneState::Heal() {
    if (!_isHealing) return;
    // The bonfire state switches this off while it is in charge. The step is then skipped and
    // healing in the zone ends below, without touching health or the fight flags.
    if (_character.IsEnableToHealOnSafeZone) {
        _character.CurrentHealth += HealingStep(_character, _stats);
        if (_character.CurrentHealth < _character.DefaultHealth) {
            _character.OnHealthChanged.Raise(static_cast<float>(_character.DefaultHealth),
                                             static_cast<float>(_character.CurrentHealth));
            const float effect = _character.Effect ? _character.Effect->HealingSpeedBuff : 1.f;
            _healTimer.Kill();
            _healTimer = Tweens::Delay(_character.Object(), _stats.CurrentHealingDelayOnSafeZone * effect, [this] {
                             Heal();
                         }).LinkTo(*this);
            return;
        }
        _character.CurrentHealth = _character.DefaultHealth;
        _character.OnHealthChanged.Raise(static_cast<float>(_character.DefaultHealth),
                                         static_cast<float>(_character.CurrentHealth));
        // Full health alone is not enough to fight again; during an event or the portal run, both
        // flags keep their values.
        if (!IsKeptOutOfFights(_character)) _character.IsAlive = _character.EnableToSearch = true;
    }
    Exit();
}

bool HealOnSaveZoneState::ApplyHealSpell() {
    if (!_isHealing) return true;
    // The waiting step is cancelled so that the spell's step replaces it and a single timer chain
    // remains.
    _healTimer.Kill();
    Heal();
    return false;
}
