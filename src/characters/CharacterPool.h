#pragma once

#include <vector>

#include "platform/core/Pool.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

class Character;
class CharactersContainer;

/// A pool of reusable characters on the roster. A character returns itself to its pool when it vanishes through its
/// leave portal.
class CharacterPool : public Component {
public:
    void Init(CharactersContainer& container, std::vector<Template<Character>> templates);
    /// A character ready to use: placed under the pool, shown and initialised.
    Character& Take();
    /// Takes the character back: out of the roster's temporary list, and hidden. A character already back is refused.
    void OnRelease(Character& character);
    bool IsInPool(const Character& character) const { return _pool.IsFree(character); }

protected:
    /// A new character from a template.
    virtual Character& Spawn() = 0;
    CharactersContainer& Container() const { return *_container; }
    const std::vector<Template<Character>>& Templates() const { return _templates; }

private:
    void OnCharEnable(Character& character);
    void Released(Character& character);

    Ref<CharactersContainer> _container;
    std::vector<Template<Character>> _templates;
    ::Pool<Character> _pool;
};

/// Regular characters and adopted captives; takes the template at the roster's next regular index.
class RegularCharacterPool : public CharacterPool {
protected:
    Character& Spawn() override;
};

/// Temporary characters; takes a template at random.
class RewardedCharacterPool : public CharacterPool {
protected:
    Character& Spawn() override;
};
