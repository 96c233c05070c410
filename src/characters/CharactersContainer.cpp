#include "characters/CharactersContainer.h"

// Empty until the roster is built.
void CharactersContainer::HealCharactersBeforeEvent() {}
std::vector<SceneObject*> CharactersContainer::GetActiveCharacters(bool /*onlyRegular*/) const { return {}; }
int CharactersContainer::GetCharactersCount(bool /*withTemporary*/) const { return 0; }
