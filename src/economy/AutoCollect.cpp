/*
 * Clicks the clickable children and the listed pets for the player, a short delay after a spawn
 * event or a pet's own signal.
 */
#include "economy/AutoCollect.h"

#include "events/PetSpawnGems.h"
#include "frame/EventManager.h"
#include "frame/IClickable.h"

// Adding and removing walk the same triggers, so the two calls mirror each other while the pet
// list is unchanged.
void AutoCollect::Listen(bool add) {
    std::vector<Event<>*> triggers;
    if (EventManager::Instance) triggers.push_back(&EventManager::Instance->ClickableResSpawned);
    for (std::size_t i = 0; i < _pets.size() && i < kPets; ++i) {
        if (_pets[i]) triggers.push_back(&_pets[i]->OnEnableToCollect);
    }
    for (Event<>* trigger : triggers) {
        if (add) {
            trigger->Add(this, &AutoCollect::AutoCollectAllNow);
        } else {
            trigger->Remove(this, &AutoCollect::AutoCollectAllNow);
        }
    }
}

void AutoCollect::OnStart() { Listen(true); }

void AutoCollect::OnDisable() {
    Listen(false);
    // Drops sweeps still waiting out their delay.
    StopAllRoutines();
}

void AutoCollect::AutoCollectAllNow() { StartRoutine(Sweep()); }

Routine AutoCollect::Sweep() {
    co_await Seconds{_delayForClick};
    // By index against the current count: a tap may destroy a child only at the frame's end.
    for (int i = 0; i < Object().ChildCount(); ++i) {
        if (IClickable* clickable = Object().Child(i).Find<IClickable>()) clickable->Click();
    }
    // Pets past the first kPets are neither listened to nor clicked.
    for (std::size_t i = 0; i < _pets.size() && i < kPets; ++i) {
        if (_pets[i]) _pets[i]->Click();
    }
}
