#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

class SavingCharacterHandler;

/// The prisons of the map, in slot order, and the captives' pleas. It starts the rescue of the first captive left.
class SavingCharactersContainer : public Component {
public:
    // Set by the scene.
    std::vector<Ref<SavingCharacterHandler>> _characterHandlers;  // a prison's place here is its slot
    int _idleRandomPhrases = 0;                                   // variants of "Phrases/charRescueIdle_{0}"
    int _wavingRandomPhrases = 0;                                 // variants of "Phrases/charRescueWaving_{0}"

    /// Sends the characters to free the first captive left; true when a rescue has begun with somebody to run it.
    bool GoSaveCharacter();
    /// A rescue is on: from a start that sent somebody until it is won or its last rescuer is lost.
    bool IsRescueRunning() const;

    std::string GetRandomIdlePhrase() const;
    std::string GetRandomWavePhrase() const;
    std::string TutorPhrase() const;
    const std::vector<Ref<SavingCharacterHandler>>& SavingCharacterHandlers() const { return _characterHandlers; }

protected:
    void OnStart() override;
};
