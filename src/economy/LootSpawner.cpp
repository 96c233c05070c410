/*
 * Makes pickups from templates under the loot parent and sends them off, by a physics impulse for
 * gems, energy and items and by a tween for keys. Gem and energy totals are first split into whole
 * shares, one per pickup, while items carry the same given value. The spawn methods finish by
 * telling the event bus once for the whole batch.
 */
#include "economy/LootSpawner.h"

#include "economy/CurrencyLoot.h"
#include "economy/DroppedEnergy.h"
#include "economy/DroppedGem.h"
#include "economy/Key.h"
#include "frame/AudioManager.h"
#include "frame/EventManager.h"
#include "platform/core/Random.h"
#include "platform/physics/Body.h"

namespace {

constexpr const char* kDropSound = "gem_drop";
constexpr float kEnergyHeight = 20;  // newton seconds upward
constexpr float kItemSpread = 6;     // sideways, either way
constexpr float kItemHeight = 15;
constexpr float kKeySpread = 2.01f;  // metres sideways, either way
constexpr float kKeyRise = 1;        // metres
constexpr float kKeySlideSeconds = 0.3f;

void PlayDrop() {
    if (AudioManager::instance) AudioManager::instance->Play(kDropSound);
}

Vec3 Sideways(float spread, float height) {
    // The two axes are drawn independently, so the range is a square: with a spread of 6 a corner
    // throw reaches about 8.5 sideways.
    const float x = Random::Float(-spread, spread);
    const float z = Random::Float(-spread, spread);
    return {x, height, z};
}

/// Places a made pickup at the position, under the loot parent, and throws it.
template <class T>
T& Throw(const Template<T>& source, SceneObject& parent, Vec3 position, Vec3 impulse) {
    T& made = Instantiate(source, position, kNoRotation, parent);
    // A pickup without a body stays where it was made.
    if (made._rb) made._rb->AddImpulse(impulse);
    return made;
}

}  // namespace

// With 10 over 4, the base share is 2 and the remainder 2, giving 3, 3, 2, 2. With 2 over 5, it
// gives 1, 1, 0, 0, 0, and the spawners skip the zeros, so fewer pickups than `quantity` can
// appear.
std::vector<int> LootSpawner::GetAdditions(int quantity, int total) {
    if (quantity < 1) return {};
    std::vector<int> shares(static_cast<std::size_t>(quantity), total / quantity);
    for (int i = 0; i < total % quantity; ++i) ++shares[static_cast<std::size_t>(i)];
    return shares;
}

int LootSpawner::KeysForDraw(int draw) {
    // Of the 100 draws, 0 to 59 are 60, 60 to 89 are 30 and 90 to 99 are 10.
    if (draw <= 59) return 1;
    if (draw <= 89) return 2;
    return 3;
}

std::vector<const Template<CurrencyLoot>*> LootSpawner::GetLootList() const {
    // The pointers lead into this spawner's own fields, so they must not outlive it.
    return {&_res_Pills, &_res_Potion, &_res_Rune, &_res_Scroll};
}

void LootSpawner::Spawned() const {
    if (EventManager::Instance) EventManager::Instance->ClickableResourceSpawned();
}

Vec3 LootSpawner::CaveImpulse() const {
    // Each axis is drawn between the same axis of the two corners; with both corners at zero, the
    // drop gets no push.
    return {Random::Float(_minCave.x, _maxeCave.x), Random::Float(_minCave.y, _maxeCave.y),
            Random::Float(_minCave.z, _maxeCave.z)};
}

void LootSpawner::SpawnGem(int quantity, Vec3 position, float spread, int total, bool lite, float height) {
    for (const int share : GetAdditions(quantity, total)) {
        if (share <= 0) continue;
        // The impulse is drawn first, so that a throw is the same whichever template it uses.
        const Vec3 impulse = Sideways(spread, height);
        Throw(lite ? _gemLite : _gem, *_lootParent, position, impulse).SetValue(share);
        PlayDrop();
    }
    Spawned();
}

void LootSpawner::SpawnGemFromCave(int quantity, Vec3 position, int total, bool lite) {
    for (const int share : GetAdditions(quantity, total)) {
        // Zero shares come from more slots than units, and a total below 1 yields no positive
        // share at all.
        if (share <= 0) continue;
        Throw(lite ? _gemLite : _gem, *_lootParent, position, CaveImpulse()).SetValue(share);
        PlayDrop();
    }
    Spawned();
}

void LootSpawner::SpawnEnergy(int quantity, Vec3 position, float spread, int total) {
    for (const int share : GetAdditions(quantity, total)) {
        if (share <= 0) continue;
        // Energy always rises with the same impulse; the caller chooses the sideways spread alone.
        Throw(_energy, *_lootParent, position, Sideways(spread, kEnergyHeight)).SetValue(share);
        PlayDrop();
    }
    Spawned();
}

void LootSpawner::SpawnKey(Vec3 position) {
    // Both ends are included, which gives the 100 equally likely draws that KeysForDraw counts on.
    const int keys = KeysForDraw(Random::IntInclusive(0, 99));
    for (int i = 0; i < keys; ++i) {
        Key& key = Instantiate(_key, position, kNoRotation, *_lootParent);
        // The keys start at one point and part on the way, each to its own random spot 1 metre
        // higher.
        const Vec3 target =
            position + Vec3{Random::Float(-kKeySpread, kKeySpread), kKeyRise, Random::Float(-kKeySpread, kKeySpread)};
        // Linked to the key it moves: a later key never stops an earlier key's slide.
        _moveTween = Tweens::Move(key.Object(), target, kKeySlideSeconds);
    }
    Spawned();
}

// Unlike gems, the value is not split: a quantity of 3 with a value of 2 throws three pickups
// worth 2 each, 6 in all. No drop sound is played here.
void LootSpawner::SpawnItem(const Template<CurrencyLoot>& item, Vec3 position, int quantity, int value, bool inCave) {
    for (int i = 0; i < quantity; ++i) {
        const Vec3 impulse = inCave ? CaveImpulse() : Sideways(kItemSpread, kItemHeight);
        Throw(item, *_lootParent, position, impulse).SetValue(value);
    }
    Spawned();
}

// Throws one pickup from the scroll template, worth 1, with the sideways impulse used outside the
// cave.
void LootSpawner::SpawnRuneForFirstDailyChest(Vec3 position) { SpawnItem(_res_Scroll, position, 1, 1); }
