/*
 * Remembers the gems that enter this one's trigger and collects them when it is tapped. The
 * collider is enabled only after a delay.
 */
#include "economy/GemMates.h"

#include <algorithm>

#include "economy/DroppedGem.h"
#include "platform/physics/Collider.h"

void GemMates::OnStart() {
    After(kWakeSeconds, [this] {
        if (_collider) _collider->SetEnabled(true);
    });
}

void GemMates::OnTriggerEnter(Collider& other) {
    GemMates* mate = other.Object().Find<GemMates>();
    if (!mate || mate == this) return;
    // The same gem can enter the trigger repeatedly; it is listed once.
    const bool known = std::any_of(_gemsMates.begin(), _gemsMates.end(),
                                   [mate](const Ref<GemMates>& known) { return known.Get() == mate; });
    if (!known) _gemsMates.push_back(*mate);
}

void GemMates::CollectFromMates() {
    // A copy: collecting can never add to the list, but the guard costs nothing.
    const std::vector<Ref<GemMates>> mates = _gemsMates;
    for (const Ref<GemMates>& mate : mates) {
        // False ends the chain at direct mates: if A lists only B, and B lists C, a tap on A takes
        // A and B but leaves C.
        if (mate && mate->_gem) mate->_gem->Collect(false);
    }
}
