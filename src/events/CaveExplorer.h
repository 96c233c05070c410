#pragma once

#include <vector>

#include "events/Explorer.h"

class ChestRewardTable;
class CharRewardTableRes;

/// The cave's show: the band waits in the dark under the torches while gems come out in waves, cave emoji fly out of
/// the mouth and loot rolls out; after the last wave the torches go out and a firework goes up.
class CaveExplorer : public Explorer {
public:
    // Set by the scene.
    Ref<ChestRewardTable> _rewardTable;  // the gem waves
    Ref<SceneObject> _emojiSpawnPoint;   // the emoji start here
    Ref<SceneObject> _gemSpawnPoint;     // gems and loot come out here
    Ref<SceneObject> _particleSword;     // shown during the waves
    Ref<SceneObject> _particleFirework;  // shown after them
    std::vector<Ref<SceneObject>> _torchLights;
    Ref<CharRewardTableRes> _charTableLoot;
    float _minperiod = 0.3f;  // seconds between two emoji
    float _maxPeriod = 1.0f;
    Ref<SceneObject> _endEmojiPoint;  // where the emoji fly to
    int _periodRewardEvent = 5;       // seconds before the first wave and between waves
    int _waves = 3;
    Vec2 _timerForLootChar{2, 4};  // seconds between two loot items, min and max

    void StartCurrentEvent(int durationEvent) override;
    void TurnOnTorchlights() { ShowTorchlights(true); }
    void TurnOffTorchlights() { ShowTorchlights(false); }

    bool IsWorking() const { return _eventWork; }

private:
    void ShowTorchlights(bool shown);
    Routine GemWaves();
    Routine Emoji();
    Routine Loot();
    Routine EndAfter(int durationEvent);
    Routine FireworkSound();
    void FlyEmoji();

    bool _eventWork = false;
    Tween _tweenMove;
};
