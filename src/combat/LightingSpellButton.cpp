/*
 * Collects the active enemies, then strikes them through the callback given to Cast. The spell is
 * marked used before the damage is dealt, and the damage is a share of full health, so wounds
 * already taken do not lessen it.
 */
#include "combat/LightingSpellButton.h"

#include <cmath>

#include "combat/Enemy.h"
#include "combat/EnemyContainer.h"
#include "frame/EventManager.h"
#include "frame/InstanceCollection.h"
#include "frame/PlayHaptic.h"

int LightingSpellButton::Damage(int defaultHealth, int percent, RoundingType rounding) {
    // Also keeps the division below away from zero.
    if (percent <= 0) return 0;
    // The quotient first, as the table's percentages are tuned to it: 100 at 45 % gives 44.99999, so 44 rounded down.
    const float divisor = 100.f / static_cast<float>(percent);
    // 30 health at 45 % gives about 13.5: 14 rounded up, 13 rounded down. At 1 health the share is
    // 0.45, so rounding down deals nothing.
    const float share = static_cast<float>(defaultHealth) / divisor;
    switch (rounding) {
        case RoundingType::RoundingUp: return static_cast<int>(std::ceil(share));
        case RoundingType::RoundingDown: return static_cast<int>(std::floor(share));
    }
    return static_cast<int>(share);
}

void LightingSpellButton::ActivateSpell() {
    std::vector<Enemy*> targets;
    if (InstanceCollection::Instance) {
        if (EnemyContainer* enemies = InstanceCollection::Instance->EnemyContainer().Get()) {
            // The strikes walk this copy, so a change to the container's list during them does not
            // disturb the loop.
            for (Enemy* enemy : enemies->ActiveEnemies()) {
                if (enemy) targets.push_back(enemy);
            }
        }
    }
    Cast(!targets.empty(), "lightning", [&] {
        HitTargets(targets);
        PlaySound("spell_lightning");
        if (PlayHaptic::instance) PlayHaptic::instance->PlayClipSpellLightning();
    });
}

void LightingSpellButton::HitTargets(const std::vector<Enemy*>& enemies) {
    if (EventManager::Instance) EventManager::Instance->SpellUsed();
    SetUsed();
    for (Enemy* enemy : enemies) {
        const int percent = enemy->IsBoss() ? _bossDamagePercent : _regularDamagePercent;
        enemy->TakeDamageByLightning(Damage(enemy->DefaultHealth, percent, _roundingType));
    }
}
