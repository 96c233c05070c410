#pragma once

#include <vector>

#include "frame/IClickable.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"
#include "platform/timing/Routine.h"
#include "platform/timing/Tween.h"

class Animator;
class CharRewardTableRes;
class ChestRewardTable;
class Collider;
class Image;
class ParticleEffect;

/// The kinds of chest.
enum class ChestType : int { Wood = 0, Silver = 1, Gold = 2, DailyChest = 3 };

/// A chest that turns keys into gems: it opens for its keys (a free one for none), showers a wave of gems for each
/// key with a chance of loot, and goes after its lifetime. The daily chest opens with a tap on its own and pays one
/// wave of gems and one of energy.
class Chest : public Component, public IClickable {
public:
    static constexpr float kSpread = 6.01f;     // metres of sideways push of a wave's pickups
    static constexpr float kThrowHeight = 20;   // upward push of a wave's pickups
    static constexpr float kLidCloseDelay = 1;  // seconds between an opened chest's end and its lid shutting
    static constexpr float kDailyIdleDelay = 2;

    // Set by the scene.
    ChestType _type = ChestType::Wood;
    int _keysRequired = 1;  // keys spent to open, and the number of gem waves; at most three
    bool _free = false;     // opens without keys and goes for good
    float _gemMult = 1;     // multiplier of a wave's total value
    float _timeForLiveAfterOpen = 4;
    float _periodBetweenWaves = 1;
    Ref<ChestRewardTable> _rewardTable;
    Ref<ChestRewardTable> _energyTable;  // the daily chest's energy wave
    Ref<CharRewardTableRes> _charRewardTable;
    Ref<::Collider> _collider;
    std::vector<Ref<Image>> _icons;  // one key image a key
    Ref<Animator> _animator;
    Ref<SceneObject> _vfx;
    Ref<SceneObject> _particle;  // the daily chest's effect after its waves
    Template<ParticleEffect> _disapear;
    Ref<SceneObject> _pointForSpawnDisapearVFX;
    Ref<SceneObject> _pointForSpawnGem;

    /// An opened chest is done; carries its type.
    Event<ChestType> OnOpened;

    int Priority() const override { return 6; }
    bool ClickableOnlyWithActiveUI() const override { return false; }
    void Click() override { OpenStandartChest(); }

    /// Opens a key or free chest: nothing for the daily chest, an opened one, or too few keys for a key chest.
    void OpenStandartChest();
    /// Opens the daily chest once.
    void OpenDailyChest();
    /// Drops the chest from `startPos` to `endPos` over that many seconds.
    void Release(SceneObject& startPos, SceneObject& endPos, float timeForGrounding);
    /// Ready to open again: the loot window shut and its key icons back.
    void ClearCollectedState();
    /// The tap allowed exactly while the wallet holds the keys, and the key icons lit by the keys held.
    void UpdateViewChest();

    ChestType Type() const { return _type; }
    bool IsCollected() const { return _collected; }

protected:
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    int Keys() const;
    void RefreshIcons();
    void ShowIcons(bool shown);
    void BeginOpening();
    void ThrowGemWave();
    void ThrowEnergyWave();
    Routine GemWaves();
    Routine CurrencyLoot();
    Routine Disappearance();
    Routine DailyWaves();

    bool _collected = false;
    bool _listens = false;
    Tween _fallingTween;
};
