/*
 * Gathers the active enemies that are not frozen and passes Cast whether there are any, along with
 * the work to run. That work marks the spell used, freezes the gathered enemies, then plays the
 * sound and the haptic clip.
 */
#include "combat/FreezeSpellButton.h"

#include "combat/Enemy.h"
#include "combat/EnemyContainer.h"
#include "frame/EventManager.h"
#include "frame/InstanceCollection.h"
#include "frame/PlayHaptic.h"
#include "platform/core/Random.h"

namespace {
// Seconds added at random to each enemy's freeze.
constexpr float kExtraFreeze = 3;
}  // namespace

void FreezeSpellButton::ActivateSpell() {
    std::vector<Enemy*> targets;
    if (InstanceCollection::Instance) {
        if (EnemyContainer* enemies = InstanceCollection::Instance->EnemyContainer().Get()) {
            for (Enemy* enemy : enemies->ActiveEnemies()) {
                if (enemy && !enemy->IsFreezed()) targets.push_back(enemy);
            }
        }
    }
    // The callback borrows targets by reference, so it must not outlive this call.
    Cast(!targets.empty(), "freeze", [&] {
        FreezeEnemies(targets);
        PlaySound("spell_ice");
        if (PlayHaptic::instance) PlayHaptic::instance->PlayClipSpellFreeze();
    });
}

void FreezeSpellButton::FreezeEnemies(const std::vector<Enemy*>& enemies) {
    if (EventManager::Instance) EventManager::Instance->SpellUsed();
    SetUsed();
    // Drawn inside the loop, so enemies thaw at different times: with 5 set and a draw of 1.5, one
    // stays frozen for 6.5 seconds.
    for (Enemy* enemy : enemies) enemy->ActivateIceStrike(_freezeDuration + Random::Float(0, kExtraFreeze));
}
