#include "characters/CharacterPool.h"

#include "characters/Character.h"
#include "characters/CharactersContainer.h"

void CharacterPool::Init(CharactersContainer& container, std::vector<Template<Character>> templates) {
    _container = container;
    _templates = std::move(templates);
}

Character& CharacterPool::Take() { return Spawn(); }
void CharacterPool::OnRelease(Character&) {}

Character& RegularCharacterPool::Spawn() { return Templates().at(0)(Object()); }
Character& RewardedCharacterPool::Spawn() { return Templates().at(0)(Object()); }
