/*
 * Runs the party as two routines joined by `_eventPlaying`: `Party` sets the flag and waits out
 * the duration, while `Fireworks` repeats for as long as it stands. The pause between finds and
 * the finds themselves both come from the reward rows.
 */
#include "events/PartyExplorer.h"

#include <algorithm>

#include "economy/CharRewardTableRes.h"
#include "frame/AudioManager.h"
#include "frame/EventManager.h"
#include "frame/InstanceCollection.h"
#include "platform/core/Random.h"

namespace {

constexpr float kFireworkSoundDelay = 0.5f;
constexpr float kFireworkPauseMin = 1;  // seconds between two fireworks
constexpr float kFireworkPauseMax = 5;

void Show(const Ref<SceneObject>& object, bool shown) {
    if (SceneObject* found = object.Get()) found->SetActive(shown);
}

}  // namespace

void PartyExplorer::StartCurrentEvent(int durationEvent) {
    StartRoutine(Party(durationEvent));
    // Raised once the routine has been started, without waiting for the party to end.
    if (EventManager* events = EventManager::Instance.Get()) events->ExplorerEventFinished();
}

Routine PartyExplorer::Party(int durationEvent) {
    Show(_bonfire, true);
    // Set before `Fireworks` starts, whose loop would otherwise end at its first check.
    _eventPlaying = true;
    StartRoutine(Fireworks());
    co_await Seconds{static_cast<float>(durationEvent)};
    _eventPlaying = false;
    Show(_firework, false);
    Show(_bonfire, false);
    EndShow("party_music");
}

Routine PartyExplorer::Fireworks() {
    // The flag is read only between rounds, and a round takes 1.5 to 5.5 seconds.
    while (_eventPlaying) {
        Show(_firework, true);
        co_await Seconds{kFireworkSoundDelay};
        if (AudioManager* audio = AudioManager::instance.Get()) audio->Play("firework");
        co_await Seconds{Random::Float(kFireworkPauseMin, kFireworkPauseMax)};
        Show(_firework, false);
    }
}

float PartyExplorer::GetRandomTime() {
    const RewardPartyRow* row = CurrentRow(_rewardPartyRows);
    if (!row) return 0;
    // A row of 5 to 12 gives 6 to 12 seconds. A row of 5 to 5 puts the lower end at 6, above the
    // upper, so the ends are sorted before the draw.
    const float low = row->MinRandomTimer + 1;
    const float high = row->MaxRandomTimer;
    return Random::Float(std::min(low, high), std::max(low, high));
}

void PartyExplorer::SpawnGem(Vec3 position) { DropFind(position, _chanceGem, _rewardPartyRows, _charLoot.Get()); }
