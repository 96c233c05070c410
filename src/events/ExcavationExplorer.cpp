/*
 * Times the excavation's show and stops its music at the end, while the diggers draw their dig
 * times and finds from it on request.
 */
#include "events/ExcavationExplorer.h"

#include "economy/CharRewardTableRes.h"
#include "frame/AudioManager.h"
#include "frame/EventManager.h"
#include "frame/InstanceCollection.h"
#include "platform/core/Random.h"

void ExcavationExplorer::StartCurrentEvent(int durationEvent) {
    if (EventManager* events = EventManager::Instance.Get()) events->OnExplorerEventFinished.Raise();
    StartRoutine(EndAfter(durationEvent));
}

Routine ExcavationExplorer::EndAfter(int durationEvent) {
    co_await Seconds{static_cast<float>(durationEvent)};
    EndShow("ruin_music");
}

float ExcavationExplorer::RandomIn(Vec2 range) { return Random::Float(range.x, range.y); }

// An unset _charLoot arrives as null, and DropFind then drops nothing when loot is drawn.
void ExcavationExplorer::SpawnGem(Vec3 position) { DropFind(position, _chanceGem, _rewardRows, _charLoot.Get()); }
