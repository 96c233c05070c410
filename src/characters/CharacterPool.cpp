/*
 * Builds characters from templates on demand and recycles returned ones. Take runs OnCharEnable,
 * which parents, shows and initialises the character; OnRelease ends in Released, which unlists
 * and hides it. Subclasses choose the template.
 */
#include "characters/CharacterPool.h"

#include "characters/Character.h"
#include "characters/CharactersContainer.h"
#include "platform/core/Random.h"

void CharacterPool::Init(CharactersContainer& container, std::vector<Template<Character>> templates) {
    _container = container;
    _templates = std::move(templates);
    _pool = ::Pool<Character>{[this]() -> Character& { return Spawn(); },
                              [this](Character& character) { OnCharEnable(character); },
                              [this](Character& character) { Released(character); }};
}

Character& CharacterPool::Take() { return _pool.Get(); }

void CharacterPool::OnRelease(Character& character) {
    // Keeps a second return of the same character from going through Released again.
    if (_pool.IsFree(character)) return;
    _pool.Release(character);
}

void CharacterPool::OnCharEnable(Character& character) {
    character.Object().SetParent(Object());
    character.Object().SetActive(true);
    // The pool hands itself over so that the character knows where to return.
    character.Init(Container().CharacterStats(), Container().ParticleHandler(), this);
}

void CharacterPool::Released(Character& character) {
    Container().RemoveFromTemporaryList(character);
    character.Object().SetActive(false);
}

Character& RegularCharacterPool::Spawn() { return Templates().at(Container().RegularCharacterID())(Object()); }

Character& RewardedCharacterPool::Spawn() {
    // The upper bound is exclusive: three templates give index 0, 1 or 2.
    const int index = Random::IntExclusive(0, static_cast<int>(Templates().size()));
    return Templates().at(index)(Object());
}
