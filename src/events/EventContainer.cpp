/*
 * Runs a group event by counting: `ActivateEvent` sends out the active characters and sets three
 * counters to their number, and each arrival or loss takes one off. A counter that reaches zero
 * raises the callback that moves the whole group on or, for the losses, ends the event as lost.
 * `CompleteEvent` is the other way out, and `_isRunning` keeps it from ending an event that is
 * already over. Boss events differ in sounds, spell prices and clean-up.
 */
#include "events/EventContainer.h"

#include "characters/Character.h"
#include "characters/CharactersContainer.h"
#include "combat/BossesContainer.h"
#include "combat/SpellAction.h"
#include "combat/SpellButtonsContainer.h"
#include "economy/CollectableResource.h"
#include "events/GameEventsByTimerModel.h"
#include "events/InteractiveEventsContainer.h"
#include "frame/AudioManager.h"
#include "frame/CanvasUIScreens.h"
#include "frame/InstanceCollection.h"
#include "frame/PlayHaptic.h"
#include "platform/scene/SceneObject.h"

namespace {

InstanceCollection* Registry() { return InstanceCollection::Instance.Get(); }

SpellButtonsContainer* Spells() { return Registry() ? Registry()->SpellButtonsContainer().Get() : nullptr; }

void RestoreSpeed() {
    if (GameEventsByTimerModel* events = Registry() ? Registry()->GameEvents().Get() : nullptr) {
        events->EnableSpeedAfter();
    }
}

void PlaySound(const char* name) {
    if (AudioManager* audio = AudioManager::instance) audio->Play(name);
}

void PlayHapticPreset(const char* preset) {
    if (PlayHaptic* haptic = PlayHaptic::instance) haptic->PlayHapticPreset(preset);
}

void NormalScreen() {
    if (CanvasUIScreens* screens = Registry() ? Registry()->CanvasUIScreens().Get() : nullptr) {
        screens->TurnOnNormalMode();
    }
    if (SpellButtonsContainer* spells = Spells()) spells->DisableButtons();
}

/// Counts one down; true when it was the last (the value was exactly 1), so a counter below zero raises nothing.
bool CountDown(int& counter) { return counter-- == 1; }

}  // namespace

// Goes by the class of the container, not by `_currentEvent`.
bool EventContainer::IsBossEvent() const { return dynamic_cast<const BossesContainer*>(this) != nullptr; }

void EventContainer::ActivateEvent(InteractiveEvent state) {
    _currentEvent = state;
    if (state == InteractiveEvent::Boss) {
        if (SpellButtonsContainer* spells = Spells()) spells->ResetButtonsPrice();
    }
    CharactersContainer* roster = Registry() ? Registry()->CharactersContainer().Get() : nullptr;
    std::vector<::Character*> participants;
    if (roster) {
        // Relies on the order of the enum: kinds placed before `Boss` ask for regular characters
        // only, `Boss` and those after it for the wider choice. Moving an enum value can change
        // who takes part.
        const bool onlyRegular = static_cast<int>(state) < static_cast<int>(InteractiveEvent::Boss);
        participants = roster->GetActiveCharacters(SpellAction::Null, onlyRegular).ToVector();
        roster->ChangeGlobalState(state);
    }
    _hasParticipants = !participants.empty() && !RunPoints.empty() && roster && !roster->GetStartEventPoint().empty();
    if (!_hasParticipants) {
        // With nobody sent, no arrival or loss will ever end the event, so the speed is restored
        // here and the event does not count as running.
        RestoreSpeed();
        return;
    }
    _isRunning = true;

    // Copies: a participant's set-up may reach back into the lists.
    const std::vector<Ref<SceneObject>> runPoints = RunPoints;
    const std::vector<Ref<SceneObject>> waitPoints = roster->GetStartEventPoint();
    auto* explorerContainer = dynamic_cast<InteractiveEventsContainer*>(this);
    for (std::size_t i = 0; i < participants.size(); ++i) {
        // Points are shared in turn when there are fewer than participants: 5 characters on 3
        // points take 0, 1, 2, 0, 1. The early return above rules out empty lists, which would
        // make this a division by zero.
        SceneObject& target = *runPoints[i % runPoints.size()];
        SceneObject& waitPoint = *waitPoints[i % waitPoints.size()];
        participants[i]->InitEvent(target.Position(), waitPoint, this, state, Character.Get(), explorerContainer);
    }
    _currentAssemblePointID = 0;
    // All three counts start at the size of the group: with 4 participants, the fourth arrival is
    // the one that raises the callback.
    const int count = static_cast<int>(participants.size());
    _goToStartPointCharactersCount = count;
    _goToAssemblePointCharactersCount = count;
    _activeEventCharactersCount = count;
}

void EventContainer::CompleteEvent() {
    // A won boss fight reaches here from the boss's dead event and again from its death callback: the event ends once.
    if (!_isRunning) return;
    // Cleared before the callbacks, so a handler that calls back into this method returns at once.
    _isRunning = false;
    if (IsBossEvent()) PlaySound("event_end");
    NormalScreen();
    OnEventComplete.Raise();
    // The hooks belong to this group; left in place, they would run again at the end of the next
    // event.
    OnEventComplete.Clear();
}

void EventContainer::ReachedStartEventPoint() {
    if (CountDown(_goToStartPointCharactersCount)) OnReachedWaitPoint.Raise();
}

void EventContainer::ReachedToEventAssemblePoint() {
    if (!CountDown(_goToAssemblePointCharactersCount)) return;
    OnAllReachedAssemblePointsStart.Raise();
    OnActivateBoss.Raise();
}

// Losing the last participant ends the event without raising `OnEventComplete`, so the exit hooks
// do not run on this path.
void EventContainer::RemoveEventCharacter() {
    if (!CountDown(_activeEventCharactersCount)) return;
    // From here on a late `CompleteEvent` does nothing, and a lost event cannot also be won.
    _isRunning = false;
    NormalScreen();
    RestoreSpeed();
    ResetEventProperties();
    if (auto* bosses = dynamic_cast<BossesContainer*>(this)) {
        PlaySound("event_end");
        bosses->DisableBoss();
        PlayHapticPreset("Failure");
    }
}

Point* EventContainer::GetAssemblePoint() {
    if (AssemblePoints.empty()) return nullptr;
    // The list may have been refilled with fewer points since the last call, so the index is
    // checked before use. With 3 points the turns go 0, 1, 2, 0.
    if (_currentAssemblePointID >= static_cast<int>(AssemblePoints.size())) _currentAssemblePointID = 0;
    Point* point = AssemblePoints[_currentAssemblePointID].Get();
    _currentAssemblePointID = (_currentAssemblePointID + 1) % static_cast<int>(AssemblePoints.size());
    return point;
}
