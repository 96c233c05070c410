#include "characters/CharactersContainer.h"

#include "characters/Character.h"
#include "characters/CharacterStats.h"
#include "characters/Foreman.h"
#include "characters/SpawnPortal.h"
#include "combat/SpellAction.h"
#include "economy/Lumberjack.h"
#include "events/InteractiveEvent.h"

CharacterSelection::Iterator::Iterator(const std::vector<Ref<Character>>* list, std::size_t at, Filter filter)
    : _list(list), _at(at), _filter(filter) {
    SkipUnwanted();
}

Character* CharacterSelection::Iterator::operator*() const { return (*_list)[_at].Get(); }

CharacterSelection::Iterator& CharacterSelection::Iterator::operator++() {
    ++_at;
    SkipUnwanted();
    return *this;
}

void CharacterSelection::Iterator::SkipUnwanted() {
    while (_at < _list->size()) {
        const Character* character = (*_list)[_at].Get();
        if (character && _filter(*character)) return;
        ++_at;
    }
}

std::vector<Character*> CharacterSelection::ToVector() const {
    std::vector<Character*> all;
    for (Character* character : *this) all.push_back(character);
    return all;
}

SceneObject* CharactersContainer::ParticleHandler() const { return _particleHandler.Get(); }
::Lumberjack* CharactersContainer::Lumberjack() const { return _lumberjack.Get(); }
::Foreman* CharactersContainer::Foreman() const { return _foreman.Get(); }
::CharacterStats& CharactersContainer::CharacterStats() const { return *_stats; }
SpawnPortal& CharactersContainer::Portal() const { return *_spawnPortal; }

void CharactersContainer::OnEnable() {}
void CharactersContainer::OnStart() {}
void CharactersContainer::SpawnCharacter(int, bool, bool) {}
void CharactersContainer::SpawnShopCharacter(int, bool) {}
void CharactersContainer::OnCharacterLand() {}
void CharactersContainer::OnShopCharacterLand() {}
void CharactersContainer::InitSceneCharacter(Character&, bool) {}
void CharactersContainer::SpawnAborigines(SceneObject&, SceneObject&, int) {}
void CharactersContainer::ActivateAborigines() {}
void CharactersContainer::DeactivateAborigine(Character&) {}
void CharactersContainer::FinishTaskAndGoAway(bool) {}
::Lumberjack* CharactersContainer::ActivateLumber(int, ForesterWarehouseManager*) { return nullptr; }
void CharactersContainer::RemoveFromList(Character&) {}
void CharactersContainer::RemoveFromTemporaryList(Character&) {}

namespace {
bool None(const Character&) { return false; }
}  // namespace

CharacterSelection CharactersContainer::GetIdleCharacters() const { return {_characters, None}; }
CharacterSelection CharactersContainer::GetActiveCharacters(SpellAction, bool) const { return {_characters, None}; }
int CharactersContainer::GetCharactersCount(bool) const { return 0; }
Character* CharactersContainer::GetCharacterByID(int) const { return nullptr; }
void CharactersContainer::HealCharactersBeforeEvent() {}

void CharactersContainer::PrepareForRaid() {}
void CharactersContainer::AddCharacterToRaid(Character&) {}
void CharactersContainer::StopRaid() {}
void CharactersContainer::GoOnPortal() {}
void CharactersContainer::ReachFinalPortal() {}
void CharactersContainer::NoResourcesOnTheMap() {}
void CharactersContainer::DeactivateNoResource() {}
