#pragma once

#include <string>
#include <vector>

#include "platform/scene/Template.h"

class CurrencyLoot;
class DroppedEnergy;
class DroppedGem;
class Key;

/// Throws every tappable pickup of the map: gems, keys, energy and the loot currencies. Enemies, chests, explorer
/// sites and pets call it with a place and what to drop; the pickups then wait to be tapped under `_lootParent`.
/// Every spawn ends by telling the bus, which the auto-collector hears, also when it threw nothing.
class LootSpawner : public Component {
public:
    // Set by the scene.
    Template<DroppedGem> _gem;
    Template<DroppedGem> _gemLite;  // for callers that ask for the lite gem
    Template<Key> _key;
    Template<DroppedEnergy> _energy;
    Template<CurrencyLoot> _res_Pills, _res_Potion, _res_Rune, _res_Scroll;
    Vec3 _minCave{0};  // the corners of the impulse box of drops inside the cave, newton seconds
    Vec3 _maxeCave{0};
    Ref<SceneObject> _lootParent;
    std::string GemIcon;
    // The icons of the loot currencies, as their templates carry them.
    std::string _pillsIcon, _potionIcon, _runeIcon, _scrollIcon;

    const std::string& PillsIcon() const { return _pillsIcon; }
    const std::string& PotionIcon() const { return _potionIcon; }
    const std::string& RuneIcon() const { return _runeIcon; }
    const std::string& ScrollIcon() const { return _scrollIcon; }
    /// The four loot templates: pills, potion, rune, scroll.
    std::vector<const Template<CurrencyLoot>*> GetLootList() const;

    /// Splits `total` over `quantity` gems and throws each that got a share, with a sideways impulse up to `spread`
    /// and `height` upward.
    void SpawnGem(int quantity, Vec3 position, float spread, int total, bool lite, float height);
    void SpawnGemFromCave(int quantity, Vec3 position, int total, bool lite);
    void SpawnEnergy(int quantity, Vec3 position, float spread, int total);
    /// Slides 1 (60 %), 2 (30 %) or 3 (10 %) keys out of the position.
    void SpawnKey(Vec3 position);
    void SpawnItem(const Template<CurrencyLoot>& item, Vec3 position, int quantity, int value, bool inCave = false);
    void SpawnRuneForFirstDailyChest(Vec3 position);

    /// `total` handed out one unit at a time over `quantity` slots, round from slot 0: each holds total / quantity,
    /// the first total % quantity one more. Empty for a quantity below 1.
    static std::vector<int> GetAdditions(int quantity, int total);
    /// How many keys a draw of 0 to 99 gives.
    static int KeysForDraw(int draw);

protected:
    void OnDisable() override { _moveTween.Kill(); }

private:
    Vec3 CaveImpulse() const;
    void Spawned() const;

    Tween _moveTween;  // the slide of the last key
};
