/*
 * Collects the characters to heal before casting, since Cast needs to know whether there are
 * targets. The effect is handed over as a callback, which marks the spell used and then heals.
 */
#include "combat/HealSpellButton.h"

#include "characters/Character.h"
#include "characters/CharactersContainer.h"
#include "combat/SpellAction.h"
#include "frame/EventManager.h"
#include "frame/InstanceCollection.h"
#include "frame/PlayHaptic.h"

void HealSpellButton::ActivateSpell() {
    std::vector<Character*> targets;
    if (InstanceCollection::Instance) {
        if (CharactersContainer* roster = InstanceCollection::Instance->CharactersContainer().Get()) {
            targets = roster->GetActiveCharacters(SpellAction::Heal, false).ToVector();
        }
    }
    // The callback borrows the local list by reference, so it must run before this method returns.
    Cast(!targets.empty(), "heal", [&] {
        HealCharacters(targets);
        PlaySound("spell_heal");
        if (PlayHaptic::instance) PlayHaptic::instance->PlayClipSpellHeal();
    });
}

void HealSpellButton::HealCharacters(const std::vector<Character*>& characters) {
    if (EventManager::Instance) EventManager::Instance->SpellUsed();
    SetUsed();
    // The loop pairs characters and particles by index, so the pool must hold at least as many.
    GrowPool(_particlesPool, _healParticle, characters.size());
    for (std::size_t i = 0; i < characters.size(); ++i) characters[i]->ApplyHealSpell(_particlesPool[i].Get());
}
