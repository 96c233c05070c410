/*
 * Numbers the prisons by their place in the list, starts the rescue of the first captive not yet
 * freed, and picks localized pleas for the handlers.
 */
#include "events/SavingCharactersContainer.h"

#include "events/GameEventsByTimerModel.h"
#include "events/SavingCharacterHandler.h"
#include "frame/InstanceCollection.h"
#include "platform/core/Random.h"
#include "platform/text/Localization.h"

namespace {

std::string RandomVariant(const std::string& prefix, int variants) {
    // With 3 variants this draws 0, 1 or 2, which is appended to the prefix. A count of zero or
    // less uses variant 0 instead of drawing from an empty range.
    const int variant = variants > 0 ? Random::IntExclusive(0, variants) : 0;
    return Localization::Get(prefix + std::to_string(variant));
}

}  // namespace

void SavingCharactersContainer::OnStart() {
    for (std::size_t slot = 0; slot < _characterHandlers.size(); ++slot) {
        // An empty entry is skipped but keeps its number, so the saved keys of later prisons do
        // not shift.
        if (SavingCharacterHandler* handler = _characterHandlers[slot]) handler->Init(static_cast<int>(slot), *this);
    }
}

bool SavingCharactersContainer::GoSaveCharacter() {
    for (const Ref<SavingCharacterHandler>& handler : _characterHandlers) {
        if (!handler || handler->IsCollected()) continue;
        handler->ActivateEvent(InteractiveEvent::Rescue);
        // Only the first open prison is tried; if nobody joins, the answer is false and later
        // prisons wait.
        return handler->HasParticipants();
    }
    InstanceCollection* registry = InstanceCollection::Instance.Get();
    // With no captive left no CompleteEvent will follow to make this call, so it is made here.
    if (GameEventsByTimerModel* events = registry ? registry->GameEvents().Get() : nullptr) events->EnableSpeedAfter();
    return false;
}

bool SavingCharactersContainer::IsRescueRunning() const {
    for (const Ref<SavingCharacterHandler>& handler : _characterHandlers) {
        if (handler && handler->IsRunning()) return true;
    }
    return false;
}

std::string SavingCharactersContainer::GetRandomIdlePhrase() const {
    return RandomVariant("Phrases/charRescueIdle_", _idleRandomPhrases);
}

std::string SavingCharactersContainer::GetRandomWavePhrase() const {
    return RandomVariant("Phrases/charRescueWaving_", _wavingRandomPhrases);
}

std::string SavingCharactersContainer::TutorPhrase() const { return Localization::Get("Phrases/charRescue_tutor"); }
