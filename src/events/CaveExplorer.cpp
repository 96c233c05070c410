/*
 * Runs the cave event as several routines side by side. StartCurrentEvent raises a flag and starts
 * the gem waves, the flying emoji, the loot and the end timer. The last wave lowers the flag,
 * which ends the emoji and loot loops, and a firework follows one period later. The end timer
 * depends on the given duration alone and does not wait for the waves.
 */
#include "events/CaveExplorer.h"

#include "characters/CharacterEmotions.h"
#include "characters/CharactersContainer.h"
#include "economy/CharRewardTableRes.h"
#include "economy/LootSpawner.h"
#include "events/ChestRewardTable.h"
#include "frame/AudioManager.h"
#include "frame/EventManager.h"
#include "frame/InstanceCollection.h"
#include "platform/core/Random.h"
#include "platform/render/ParticleEffect.h"
#include "platform/scene/Template.h"

namespace {

constexpr float kEmojiFlightSeconds = 0.9f;
constexpr float kEmojiScatter = 1;  // metres round the end point, on each axis
constexpr float kFireworkSoundDelay = 0.5f;

InstanceCollection* Registry() { return InstanceCollection::Instance.Get(); }

}  // namespace

void CaveExplorer::StartCurrentEvent(int durationEvent) {
    // Raised before the routines start, because the emoji and loot loops test it first and would
    // end at once.
    _eventWork = true;
    StartRoutine(GemWaves());
    StartRoutine(Emoji());
    StartRoutine(Loot());
    if (SceneObject* sword = _particleSword.Get()) sword->SetActive(true);
    if (EventManager* events = EventManager::Instance.Get()) events->ExplorerEventFinished();
    StartRoutine(EndAfter(durationEvent));
}

void CaveExplorer::ShowTorchlights(bool shown) {
    for (const Ref<SceneObject>& torch : _torchLights) {
        if (SceneObject* object = torch.Get()) object->SetActive(shown);
    }
}

Routine CaveExplorer::GemWaves() {
    // With a period of 10 and 3 waves, gems come at 10, 20 and 30 seconds, the firework at 40 and
    // its sound at 40.5.
    co_await Seconds{static_cast<float>(_periodRewardEvent)};
    for (int wave = 0; wave < _waves; ++wave) {
        ChestRewardTable* table = _rewardTable.Get();
        LootSpawner* spawner = Registry() ? Registry()->LootSpawner().Get() : nullptr;
        // A missing table, spawner or spawn point costs only the gems; the wave still counts, so
        // the event still winds down.
        if (table && spawner && _gemSpawnPoint) {
            spawner->SpawnGemFromCave(table->GemsInWave(), _gemSpawnPoint->Position(), table->GetRandomReward(), false);
        }
        // The flag is lowered only inside the last wave, so `_waves` must be at least 1.
        if (wave == _waves - 1) {
            if (SceneObject* sword = _particleSword.Get()) sword->SetActive(false);
            TurnOffTorchlights();
            _eventWork = false;
        }
        co_await Seconds{static_cast<float>(_periodRewardEvent)};
    }
    if (SceneObject* firework = _particleFirework.Get()) firework->SetActive(true);
    StartRoutine(FireworkSound());
}

Routine CaveExplorer::FireworkSound() {
    co_await Seconds{kFireworkSoundDelay};
    if (AudioManager* audio = AudioManager::instance.Get()) audio->Play("firework");
}

Routine CaveExplorer::Emoji() {
    // The flag is tested after each wait, so the loop ends up to one period after it is lowered,
    // without another emoji.
    while (_eventWork) {
        FlyEmoji();
        co_await Seconds{Random::Float(_minperiod, _maxPeriod)};
    }
}

void CaveExplorer::FlyEmoji() {
    CharactersContainer* roster = Registry() ? Registry()->CharactersContainer().Get() : nullptr;
    CharacterEmotions* emotions = roster ? roster->CharacterEmotions() : nullptr;
    SceneObject* from = _emojiSpawnPoint.Get();
    SceneObject* to = _endEmojiPoint.Get();
    if (!emotions || !from || !to) return;
    int chance = 0;
    const Template<ParticleEffect> emoji = emotions->GetParticle(EmotionType::Cave, chance);
    if (!emoji) return;
    ParticleEffect& made = Instantiate(emoji, *from);
    made.Object().SetLocalPosition(Vec3{0});
    // Each axis is shifted separately: an end point at x = 5 gives a target between 4 and 6.
    const Vec3 scatter{Random::Float(-kEmojiScatter, kEmojiScatter), Random::Float(-kEmojiScatter, kEmojiScatter),
                       Random::Float(-kEmojiScatter, kEmojiScatter)};
    // Only the newest flight is tracked; an emoji made within 0.9 seconds of the last one stops
    // that one where it is.
    _tweenMove.Kill();
    _tweenMove = Tweens::Move(made.Object(), to->Position() + scatter, kEmojiFlightSeconds);
    made.Play();
}

Routine CaveExplorer::Loot() {
    // The first loot comes at the start of the event, before any gems; x and y are the bounds of
    // the random pause between drops.
    while (_eventWork) {
        if (CharRewardTableRes* loot = _charTableLoot.Get(); loot && _gemSpawnPoint) {
            loot->SpawnLootFromCave(_gemSpawnPoint->Position());
        }
        co_await Seconds{Random::Float(_timerForLootChar.x, _timerForLootChar.y)};
    }
}

Routine CaveExplorer::EndAfter(int durationEvent) {
    co_await Seconds{static_cast<float>(durationEvent)};
    EndShow("cave_music");
}
