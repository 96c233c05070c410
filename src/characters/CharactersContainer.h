#pragma once

#include <vector>

#include "platform/scene/Component.h"

/// The roster of the player's characters.
class CharactersContainer : public Component {
public:
    /// 0 until the first regular character of a location's first spawn has come out of the arrival portal.
    static constexpr const char* kIsLevelFirstSpawnKey = "Is Level First Spawn";

    static inline Ref<CharactersContainer> instance;

    /// The characters that are not imprisoned; `withTemporary` counts the temporary ones too.
    int GetCharactersCount(bool withTemporary) const;
    /// Heals the characters before a world event.
    void HealCharactersBeforeEvent();
    /// The active characters in roster order; `onlyRegular` leaves out the temporary ones.
    std::vector<SceneObject*> GetActiveCharacters(bool onlyRegular) const;

    /// Raised when the last character has gone into the final portal.
    Event<> OnAllCharacterSaved;
};
