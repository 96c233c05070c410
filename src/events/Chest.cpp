/*
 * Opens a chest and throws out its contents through timed routines that run side by side. Both
 * ways of opening set `_collected` before they start the wave, loot and disappearance routines;
 * the flag refuses a second opening and keeps the loot routine going. A chest that costs keys also
 * follows the key amount on the event bus, which sets its collider and the grey of its icons.
 * Hiding the chest or calling `ClearCollectedState` drops the flag, and the chest can be opened
 * anew.
 */
#include "events/Chest.h"

#include <cmath>
#include <string>

#include "economy/CharRewardTableRes.h"
#include "economy/LootSpawner.h"
#include "economy/Wallet.h"
#include "events/ChestRewardTable.h"
#include "frame/AllAnalytics.h"
#include "frame/AudioManager.h"
#include "frame/EventManager.h"
#include "frame/InstanceCollection.h"
#include "frame/PlayHaptic.h"
#include "platform/animation/Animator.h"
#include "platform/core/Math.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleEffect.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Panel.h"

namespace {

constexpr const char* kOpensState = "chest_top_opens";
constexpr const char* kIdleState = "chest_top_idle";
// Holds 1 once a daily chest has been opened for the first time; the extra rune belongs to that
// opening alone.
constexpr const char* kFirstFreeResKey = "FIRST_FREE_RES";
constexpr float kEffectSeconds = 3;  // the disappearance effect's copy goes once its particles have

// Null while there is no collection, so callers test it before they ask it for anything.
InstanceCollection* Registry() { return InstanceCollection::Instance.Get(); }

LootSpawner* Spawner() { return Registry() ? Registry()->LootSpawner().Get() : nullptr; }

void PlaySound(const char* name) {
    if (AudioManager* audio = AudioManager::instance) audio->Play(name);
}

void ChestOpened() {
    if (EventManager* bus = EventManager::Instance) bus->ChestOpen();
}

}  // namespace

void Chest::OnStart() {
    if (EventManager* bus = EventManager::Instance) {
        bus->OnKeyAmountChanged.Add(this, &Chest::UpdateViewChest);
        // Remembers that the handler was really added, so that `OnDestroy` removes it only in that
        // case.
        _listens = true;
    }
    // The event tells only of later changes, so the first view is set by hand.
    UpdateViewChest();
}

void Chest::OnDestroy() {
    if (_listens && EventManager::Instance)
        EventManager::Instance->OnKeyAmountChanged.Remove(this, &Chest::UpdateViewChest);
}

void Chest::OnDisable() {
    // Hidden: its routines have stopped, and it is ready again.
    _fallingTween.Kill();
    if (SceneObject* vfx = _vfx.Get()) vfx->SetActive(false);
    // None of the routines clears this flag, so without this line a chest shown again would refuse
    // to open.
    _collected = false;
    if (CharRewardTableRes* loot = _charRewardTable) loot->_isSpawnTime = false;
    ShowIcons(true);
}

// Without a wallet the count is 0, which leaves a chest that needs at least one key closed to
// taps.
int Chest::Keys() const {
    Wallet* wallet = Registry() ? Registry()->Wallet().Get() : nullptr;
    return wallet ? wallet->GetAmount(TypeCurrency::Keys) : 0;
}

// Daily and free chests do not depend on keys, so their collider and icons are left alone here.
// For the others the collider follows the price: with `_keysRequired` at 2, one key leaves it off
// and the second turns it on.
void Chest::UpdateViewChest() {
    if (_type == ChestType::DailyChest || _free) return;
    if (Collider* collider = _collider) collider->SetEnabled(Keys() >= _keysRequired);
    RefreshIcons();
}

void Chest::RefreshIcons() {
    const int keys = Keys();
    for (std::size_t i = 0; i < _icons.size(); ++i) {
        // Icon i is in colour when there are more than i keys: with 2 keys, icons 0 and 1 get grey
        // 0 and icon 2 gets grey 1.
        if (Image* icon = _icons[i]) icon->_grey = keys > static_cast<int>(i) ? 0.f : 1.f;
    }
    // `UpdateViewChest` returns early for a free chest, so this branch is reached through
    // `Release`.
    if (_free) {
        for (const Ref<Image>& icon : _icons) {
            if (icon) icon->Object().SetActive(false);
        }
    }
}

void Chest::ShowIcons(bool shown) {
    if (_free) return;
    // Touches only the icons that stand for the price and stays within the list: a price of 2 with
    // 3 icons leaves the third as it is.
    for (int i = 0; i < _keysRequired && i < static_cast<int>(_icons.size()); ++i) {
        if (Image* icon = _icons[i]) icon->Object().SetActive(shown);
    }
}

void Chest::OpenStandartChest() {
    if (_type == ChestType::DailyChest || _collected) return;
    if (!_free) {
        Wallet* wallet = Registry() ? Registry()->Wallet().Get() : nullptr;
        // The keys are counted again at the moment of payment. A failed check returns before
        // `_collected` is set, so the chest can be tried again later.
        if (!wallet || Keys() < _keysRequired) return;
        wallet->SubtractAmount(TypeCurrency::Keys, _keysRequired);
    }
    // Set before the routines start, because `CurrencyLoot` tests it first and would end at once
    // on false.
    _collected = true;
    StartRoutine(GemWaves());
    StartRoutine(CurrencyLoot());
    StartRoutine(Disappearance());
    ShowIcons(false);
}

// Costs no keys and throws a single round through `DailyWaves`, whatever `_keysRequired` says.
void Chest::OpenDailyChest() {
    if (_collected) return;
    _collected = true;
    StartRoutine(DailyWaves());
    StartRoutine(CurrencyLoot());
    StartRoutine(Disappearance());
    ShowIcons(false);
    if (Prefs::GetInt(kFirstFreeResKey, 0) != 1) {
        if (LootSpawner* spawner = Spawner(); spawner && _pointForSpawnGem) {
            spawner->SpawnRuneForFirstDailyChest(_pointForSpawnGem->Position());
        }
        // Written even when there was no spawner or spawn point, so the rune is tried for at one
        // opening only.
        Prefs::SetInt(kFirstFreeResKey, 1);
    }
}

void Chest::BeginOpening() {
    if (Animator* animator = _animator) animator->Play(kOpensState);
    if (SceneObject* vfx = _vfx.Get()) vfx->SetActive(true);
    PlaySound("chest_open");
    if (PlayHaptic* haptic = PlayHaptic::instance) haptic->PlayClipOpenChest();
}

// The count and the total value are drawn separately from the table. `_gemMult` scales only the
// value: a drawn reward of 10 with a multiplier of 1.5 gives a total of 15, while the number of
// gems stays as drawn.
void Chest::ThrowGemWave() {
    LootSpawner* spawner = Spawner();
    const ChestRewardTable* table = _rewardTable;
    if (!spawner || !table || !_pointForSpawnGem) return;
    const int count = table->GemsInWave();
    const int total = RoundToInt(_gemMult * static_cast<float>(table->GetRandomReward()));
    spawner->SpawnGem(count, _pointForSpawnGem->Position(), kSpread, total, true, kThrowHeight);
}

// Draws from the energy table in the same way as the gem wave, and `_gemMult` applies to energy
// too.
void Chest::ThrowEnergyWave() {
    LootSpawner* spawner = Spawner();
    const ChestRewardTable* table = _energyTable;
    if (!spawner || !table || !_pointForSpawnGem) return;
    const int count = table->GemsInWave();
    const int total = RoundToInt(_gemMult * static_cast<float>(table->GetRandomReward()));
    spawner->SpawnEnergy(count, _pointForSpawnGem->Position(), kSpread, total);
}

Routine Chest::GemWaves() {
    BeginOpening();
    if (!_free) {
        if (AllAnalytics* analytics = AllAnalytics::instance.Get()) analytics->KeyChest(std::to_string(_keysRequired));
    }
    // One wave for each key of the price: at 3 keys they come at 0, 1 and 2 periods. A free chest
    // also takes its number of waves from `_keysRequired`, though nothing is paid.
    for (int wave = 0; wave < _keysRequired; ++wave) {
        ThrowGemWave();
        co_await Seconds{_periodBetweenWaves};
    }
}

// Rolls out loot at random intervals for as long as the chest counts as opened; it has no number
// of items to reach. The row is read anew on each turn, so a change of row takes effect from the
// next wait on.
Routine Chest::CurrencyLoot() {
    while (_collected) {
        CharRewardTableRes* loot = _charRewardTable;
        if (!loot) co_return;
        const RewardRowChar& row = loot->CurrentRow();
        co_await Seconds{Random::Float(row.TimeMin, row.TimeMax)};
        // The flag or the table may have gone during the wait, so both are tested again before
        // anything is spawned.
        if (!_collected || !_charRewardTable) co_return;
        if (_pointForSpawnGem) _charRewardTable->SpawnLootFromChests(_pointForSpawnGem->Position());
        _charRewardTable->_isSpawnTime = true;
    }
}

// After the shared effect and sound the three kinds part: a free chest hides itself, a daily chest
// leaves the rest to `DailyWaves`, and a chest with a price reports its opening, then closes its
// lid and stays in place.
Routine Chest::Disappearance() {
    co_await Seconds{_timeForLiveAfterOpen};
    if (SceneObject* vfx = _vfx.Get()) vfx->SetActive(false);
    if (_disapear && _pointForSpawnDisapearVFX) {
        ParticleEffect& effect = Instantiate(_disapear, _pointForSpawnDisapearVFX->Position());
        effect.Play();
        SceneObject& copy = effect.Object();
        // The delay is started on the copy and not awaited here, because this routine may end with
        // the chest while the particles are still in the air.
        Tweens::Delay(copy, kEffectSeconds, [&copy] { copy.Destroy(); });
    }
    PlaySound("chest_go_away");
    if (_free) {
        // A free chest leaves without raising `OnOpened` or telling the event bus.
        Object().SetActive(false);
        co_return;
    }
    // The daily chest's own routine ends its opening, so that it is reported once.
    if (_type == ChestType::DailyChest) co_return;
    ChestOpened();
    OnOpened.Raise(_type);
    co_await Seconds{kLidCloseDelay};
    if (Animator* animator = _animator) animator->Play(kIdleState);
}

Routine Chest::DailyWaves() {
    BeginOpening();
    if (AllAnalytics* analytics = AllAnalytics::instance.Get()) analytics->DailyChest();
    ThrowGemWave();
    ThrowEnergyWave();
    // This frame makes the wait below start later than the equal one in `Disappearance`, so the
    // effect and sound there normally come before the chest is hidden.
    co_await NextFrame{};
    if (SceneObject* particle = _particle.Get()) particle->SetActive(true);
    co_await Seconds{_timeForLiveAfterOpen};
    Object().SetActive(false);
    OnOpened.Raise(ChestType::DailyChest);
    ChestOpened();
    co_await Seconds{kDailyIdleDelay};
    if (Animator* animator = _animator) animator->Play(kIdleState);
    if (SceneObject* vfx = _vfx.Get()) vfx->SetActive(false);
}

void Chest::Release(SceneObject& startPos, SceneObject& endPos, float timeForGrounding) {
    RefreshIcons();
    Object().SetPosition(startPos.Position());
    Object().SetActive(true);
    // A fall still on would go on pulling the chest towards its old end point.
    _fallingTween.Kill();
    _fallingTween = Tweens::Move(Object(), endPos.Position(), timeForGrounding).SetEase(Ease::Linear).LinkTo(Object());
}

// Makes the chest ready again without touching its tween or its opening effect; `DailyChest` calls
// it when it is hidden.
void Chest::ClearCollectedState() {
    _collected = false;
    if (CharRewardTableRes* loot = _charRewardTable) loot->_isSpawnTime = false;
    ShowIcons(true);
}
