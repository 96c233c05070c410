/*
 * Runs a loop of timed gem offers: a wait, an icon with an enabled collider, a tap that throws
 * gems, then the next wait. _enableToCollect is the gate between the two halves: Offer sets it,
 * SpawnGems clears it and starts the next timer, so the following wait counts from the collection.
 */
#include "events/PetSpawnGems.h"

#include <algorithm>

#include "economy/LootSpawner.h"
#include "events/LevelPet.h"
#include "events/PetMoving.h"
#include "frame/AllAnalytics.h"
#include "frame/AudioManager.h"
#include "frame/InstanceCollection.h"
#include "frame/PlayHaptic.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider.h"
#include "platform/storage/Prefs.h"

namespace {

// Pets below this id wait for the pet tutorial before their first offer.
constexpr int kFirstPetsWithoutEarlyOffer = 2;

}  // namespace

std::string PetSpawnGems::NextLevelText(int level) const {
    const int row = level - 1;
    return row >= 0 && row < static_cast<int>(_gemTable.size()) ? _gemTable[row].Percent : std::string{};
}

void PetSpawnGems::OnStart() {
    if (Collider* collider = _collider) collider->SetEnabled(false);
    _levelPet = Object().Find<LevelPet>();
    // Ids 0 and 1 start no timer here until the tutorial's pref is 1. Other pets get their first
    // offer 22 to 42 seconds after the start with the default timer range.
    if (Prefs::GetInt(PetMoving::IsFirstSpawn) != 1 && _id < kFirstPetsWithoutEarlyOffer) return;
    _firstSpawnTween.Kill();
    _firstSpawnTween = After(kFirstOfferDelay, [this] { TimerStart(-1); });
}

void PetSpawnGems::TimerStart(float waitTime) { StartRoutine(Offer(waitTime)); }

Routine PetSpawnGems::Offer(float waitTime) {
    if (waitTime == -1) waitTime = Random::Float(_timerForSpawnMin, _timerForSpawnMax);
    co_await Seconds{waitTime};
    // Raised before _enableToCollect turns true, so a handler that asks EnableToCollect() here
    // still gets false.
    OnEnableToCollect.Raise();
    if (SceneObject* icon = _icon) icon->SetActive(true);
    _enableToCollect = true;
    if (Collider* collider = _collider) collider->SetEnabled(true);
}

void PetSpawnGems::Click() {
    if (!_enableToCollect) return;
    SpawnGems();
    if (AllAnalytics* analytics = AllAnalytics::instance) analytics->PetClicked("true");
    if (AudioManager* audio = AudioManager::instance) audio->Play("collect_from_pets");
    if (PlayHaptic* haptic = PlayHaptic::instance) haptic->PlayClipPetClick();
}

void PetSpawnGems::SpawnGems() {
    if (!_enableToCollect) return;
    // Cleared before OnTapToCollect is raised, so a handler that calls back into SpawnGems returns
    // at once.
    _enableToCollect = false;
    if (Collider* collider = _collider) collider->SetEnabled(false);
    OnTapToCollect.Raise();
    const int level = _levelPet ? _levelPet->Level().CurrentLvl() : 1;
    // A level past the table uses the last row: level 7 with 5 rows reads index 4. The table needs
    // at least one row, as std::clamp must not get an upper bound below 1.
    const GemTable& row = _gemTable.at(std::clamp(level, 1, static_cast<int>(_gemTable.size())) - 1);
    // The cast drops the fraction, so the added 1 gives the top value its full share: Gems {2, 4}
    // draws from 2 to 5, and 4.7 becomes 4.
    const int piles = static_cast<int>(Random::Float(row.Gems.x, row.Gems.y + 1));
    const int total = static_cast<int>(Random::Float(row.Reward.x, row.Reward.y + 1));
    InstanceCollection* registry = InstanceCollection::Instance;
    if (LootSpawner* loot = registry ? registry->LootSpawner().Get() : nullptr) {
        loot->SpawnGem(piles, Position() + Vec3{0, kThrowLift, 0}, kThrowSpread, total, true, kThrowHeight);
    }
    if (AudioManager* audio = AudioManager::instance) audio->Play("gem_drop");
    if (SceneObject* icon = _icon) icon->SetActive(false);
    TimerStart(-1);
}

void PetSpawnGems::CreateData() {
    for (int i = 0; i < static_cast<int>(_gemTable.size()); ++i) {
        GemTable& row = _gemTable[i];
        row.SetLevelID(i + 1);
        // The least total must cover the most piles. Gems.y 5 with Reward {3, 4} becomes Reward
        // {5, 5}.
        if (row.Reward.x < row.Gems.y) {
            row.Reward.x = row.Gems.y;
            row.Reward.y = std::max(row.Reward.y, row.Reward.x);
        }
    }
}
