/*
 * Casts the rise spell by collecting the characters it can take, then growing each one with its
 * own particle effect from a reused pool.
 */
#include "combat/RiseCharactersButton.h"

#include "characters/Character.h"
#include "characters/CharactersContainer.h"
#include "combat/SpellAction.h"
#include "frame/EventManager.h"
#include "frame/InstanceCollection.h"
#include "frame/PlayHaptic.h"

void RiseCharactersButton::ActivateSpell() {
    std::vector<Character*> targets;
    if (InstanceCollection::Instance) {
        if (CharactersContainer* roster = InstanceCollection::Instance->CharactersContainer().Get()) {
            targets = roster->GetActiveCharacters(SpellAction::Rise, false).ToVector();
        }
    }
    // The callback borrows `targets` by reference, so it has to run before this method returns.
    Cast(!targets.empty(), "rise", [&] {
        RiseCharacters(targets);
        PlaySound("spell_grow");
        if (PlayHaptic::instance) PlayHaptic::instance->PlayClipSpellRise();
    });
}

void RiseCharactersButton::RiseCharacters(const std::vector<Character*>& characters) {
    if (EventManager::Instance) EventManager::Instance->SpellUsed();
    SetUsed();
    // Gives every character the effect at its own index. After a cast on five, a cast on three
    // reuses the first three; without a template the entries are there but empty.
    GrowPool(_particlesPool, _riseParticle, characters.size());
    for (std::size_t i = 0; i < characters.size(); ++i) {
        characters[i]->ScaleUp(_scaleMultiplier, _damageMultiplier, _healthMultiplier, _animationSpeed,
                               _particlesPool[i].Get());
    }
}
