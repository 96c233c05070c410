/*
 * Loads the shared character stats from the save, applies upgrades to them and works out prices
 * and boosted values. LoadData takes the stored values as they are and derives the prices from the
 * levels. Move speed, building speed and gathering upgrades raise a level and recompute the value
 * from the scene default, while damage, health and backpack capacity add to the current value. The
 * four gathering stats share one path through Gathering, a set of references into this object. The
 * boost factor is read from the save whenever a boosted value is recomputed.
 */
#include "characters/CharacterStats.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Math.h"
#include "platform/storage/Prefs.h"

namespace {

// A factor below 1 from a damaged save would divide the durations by zero or turn them negative: it counts as 1.
int BoostFactor() { return std::max(1, Prefs::GetInt(CharacterStats::kBoostSpeedKey, 1)); }

}  // namespace

// One gathered resource's stat, seen through references to its fields.
struct CharacterStats::Gathering {
    // References, so that assigning through a Gathering changes the stats themselves; it must not
    // outlive the CharacterStats it came from.
    float& current;
    int& level;
    int& price;
    float defaultDuration;
    int basePrice;
    const char* key;
    const char* levelKey;
};

// Maps 0 to wood, 1 to stone, 2 to food and any other index to iron. Each case must follow the
// struct's field order: level and price are both int references, so swapping them would still
// compile.
CharacterStats::Gathering CharacterStats::GatheringOf(int index) {
    switch (index) {
        case 0:
            return {CurrentWoodGatheringSpeed,     _woodGatheringSpeedLvl,          _currentWoodGatheringDurationPrice,
                    _defaultWoodGatheringDuration, _baseWoodGatheringDurationPrice, kWoodGatheringKey,
                    kWoodGatheringLvlKey};
        case 1:
            return {
                CurrentStoneGatheringSpeed,     _stoneGatheringSpeedLvl,          _currentStoneGatheringDurationPrice,
                _defaultStoneGatheringDuration, _baseStoneGatheringDurationPrice, kStoneGatheringKey,
                kStoneGatheringLvlKey};
        case 2:
            return {CurrentFoodGatheringSpeed,     _foodGatheringSpeedLvl,          _currentFoodGatheringDurationPrice,
                    _defaultFoodGatheringDuration, _baseFoodGatheringDurationPrice, kFoodGatheringKey,
                    kFoodGatheringLvlKey};
        default:
            return {CurrentIronGatheringSpeed,     _ironGatheringSpeedLvl,          _currentIronGatheringDurationPrice,
                    _defaultIronGatheringDuration, _baseIronGatheringDurationPrice, kIronGatheringKey,
                    kIronGatheringLvlKey};
    }
}

// Level 1 raises the factor to the power 0 and so gives the base price. With a base of 10 and a
// first factor of 1.25, level 3 takes two steps: 10 x 1.5625 = 15.625, rounded to 16. At level 22
// the first part stops at 19 steps and two steps of the second factor follow.
int CharacterStats::CalculatePriceByLevel(float baseValue, int level) const {
    const int firstSteps = std::min(level, kPriceHalfLevel) - 1;
    int price = RoundToInt(std::pow(_multiUpgradePriceFirstHalf, static_cast<float>(firstSteps)) * baseValue);
    if (level > kPriceHalfLevel) {
        const auto secondSteps = static_cast<float>(level - kPriceHalfLevel);
        price = RoundToInt(std::pow(_multiUpgradePriceSecondHalf, secondSteps) * static_cast<float>(price));
    }
    return price;
}

// Level 1 adds nothing. With a default of 6, 2 per level and a multiplier of 2, level 3 gives (6 +
// 2 x 2) x 2 = 20.
float CharacterStats::IncreaseParameter(float defaultValue, float addValue, int level, int multiplier) {
    return (defaultValue + static_cast<float>(level - 1) * addValue) * static_cast<float>(multiplier);
}

// Takes no boost factor: with a default of 1 and 0.25 per level, level 5 gives 2 whether or not a
// boost runs.
float CharacterStats::IncreaseBuildingSpeed(float defaultSpeed, float addValue, int level) {
    return defaultSpeed + static_cast<float>(level - 1) * addValue;
}

float CharacterStats::CalculateGatheringDuration(float defaultDuration, float subtractValue, int level, int multiplier,
                                                 bool isBoosted) {
    // Level 1 unboosted keeps the whole default; otherwise every level takes a step off, so the first upgrade
    // takes two at once.
    const int steps = (level == 1 && !isBoosted) ? 0 : level;
    // With a default of 3 and a step of 0.1, level 2 at multiplier 2 gives (3 - 0.2) / 2 = 1.4
    // seconds, and level 1 boosted by 2 gives (3 - 0.1) / 2 = 1.45.
    return (defaultDuration - subtractValue * static_cast<float>(steps)) / static_cast<float>(multiplier);
}

void CharacterStats::LoadData() {
    CurrentHealingValueOnBoneFire = _defaultHealingValueOnBonefire;
    CurrentHealingValueOnSafeZone = _defaultHealingValueOnSafeZone;
    CurrentHealingDelayOnBoneFire = _defaultHealingDelayOnBonefire;
    CurrentHealingDelayOnSafeZone = _defaultHealingDelayOnSafeZone;

    // A saved count of 5000 becomes 20 and one of -3 becomes 0, which bounds the spawn loop that
    // runs on this number at the start.
    CurrentCharactersCount =
        std::clamp(Prefs::GetInt(kCharactersCountKey, _defaultCharactersCount), 0, kMostCharacters);
    CurrentDamage = Prefs::GetInt(kDamageKey, _defaultDamage);
    CurrentHealth = Prefs::GetInt(kHealthKey, _defaultHealth);
    CurrentHealingValueOnBoneFire = Prefs::GetInt(kHealthValueKey, _defaultHealingValueOnBonefire);
    CurrentHitDelay = Prefs::GetFloat(kHitDelayKey, _defaultHitDelay);

    CurrentMoveSpeed = Prefs::GetFloat(kMoveSpeedKey, _defaultMoveSpeed);
    // The fallback is the level already in the field, which on the first load is the one set by
    // the scene.
    _moveSpeedLvl = Prefs::GetInt(kMoveSpeedLvlKey, _moveSpeedLvl);
    // Prices are not saved but follow from the level, so a changed base price or growth factor
    // takes effect at the next load.
    _currentMoveSpeedPrice = CalculatePriceByLevel(static_cast<float>(_baseMoveSpeedPrice), _moveSpeedLvl);

    CurrentBuildingTime = Prefs::GetFloat(kBuildingTimeKey, _defaultBuildingTime);
    _buildingTimeLvl = Prefs::GetInt(kBuildingTimeLvlKey, _buildingTimeLvl);
    _currentBuildingTimePrice = CalculatePriceByLevel(static_cast<float>(_baseBuildingTimePrice), _buildingTimeLvl);

    CurrentBuildingSpeed = Prefs::GetFloat(kBuildingSpeedKey, _defaultBuildingSpeed);
    _buildingSpeedLvl = Prefs::GetInt(kBuildingSpeedLvlKey, _buildingSpeedLvl);
    _currentBuildingSpeedPrice = CalculatePriceByLevel(static_cast<float>(_baseBuildingSpeedPrice), _buildingSpeedLvl);

    CurrentBackpackCapacity = Prefs::GetInt(kBackpackCapacityKey, _defaultBackpackCapacity);
    _backPackCapacityLvl = Prefs::GetInt(kBackpackCapacityLvlKey, _backPackCapacityLvl);
    _currentBackPackCapacityPrice =
        CalculatePriceByLevel(static_cast<float>(_baseBackPackCapacityPrice), _backPackCapacityLvl);

    for (int index = 0; index < 4; ++index) {
        Gathering gathering = GatheringOf(index);
        gathering.current = Prefs::GetFloat(gathering.key, gathering.defaultDuration);
        gathering.level = Prefs::GetInt(gathering.levelKey, gathering.level);
        gathering.price = CalculatePriceByLevel(static_cast<float>(gathering.basePrice), gathering.level);
    }
}

void CharacterStats::ChangeCharactersCount() {
    ++CurrentCharactersCount;
    Prefs::SetInt(kCharactersCountKey, CurrentCharactersCount);
}

void CharacterStats::ChangeCharacterDamage() {
    CurrentDamage += _plusDMG;
    Prefs::SetInt(kDamageKey, CurrentDamage);
}

void CharacterStats::ChangeHealth() {
    CurrentHealth += _plusHP;
    Prefs::SetInt(kHealthKey, CurrentHealth);
}

void CharacterStats::ChangeBackpackCapacity() {
    // Counted from the current capacity, not from the level.
    CurrentBackpackCapacity += _addBackPackCapacityValue;
    ++_backPackCapacityLvl;
    _currentBackPackCapacityPrice =
        CalculatePriceByLevel(static_cast<float>(_baseBackPackCapacityPrice), _backPackCapacityLvl);
    Prefs::SetInt(kBackpackCapacityKey, CurrentBackpackCapacity);
    Prefs::SetInt(kBackpackCapacityLvlKey, _backPackCapacityLvl);
    OnStatsChange.Raise();
}

void CharacterStats::ChangeMoveSpeed() {
    // Raised first, because the speed and the price below are both computed from the new level.
    ++_moveSpeedLvl;
    CurrentMoveSpeed = IncreaseParameter(_defaultMoveSpeed, _addMoveSpeedValue, _moveSpeedLvl, BoostFactor());
    _currentMoveSpeedPrice = CalculatePriceByLevel(static_cast<float>(_baseMoveSpeedPrice), _moveSpeedLvl);
    // Saved with the boost factor in it, as the next load expects.
    Prefs::SetFloat(kMoveSpeedKey, CurrentMoveSpeed);
    Prefs::SetInt(kMoveSpeedLvlKey, _moveSpeedLvl);
    OnUpgrade.Raise();
    OnStatsChange.Raise();
}

void CharacterStats::ChangeBuildingSpeed() {
    OnUpgrade.Raise();
    ++_buildingSpeedLvl;
    CurrentBuildingSpeed = IncreaseBuildingSpeed(_defaultBuildingSpeed, _addBuildingSpeed, _buildingSpeedLvl);
    _currentBuildingSpeedPrice = CalculatePriceByLevel(static_cast<float>(_baseBuildingSpeedPrice), _buildingSpeedLvl);
    Prefs::SetFloat(kBuildingSpeedKey, CurrentBuildingSpeed);
    Prefs::SetInt(kBuildingSpeedLvlKey, _buildingSpeedLvl);
}

void CharacterStats::ChangeGathering(int index) {
    Gathering gathering = GatheringOf(index);
    ++gathering.level;
    // The unboosted flag matters at level 1 alone, and with levels counted from 1 the increment
    // above has already brought this one to at least 2. The boost itself comes in through the
    // factor.
    gathering.current = CalculateGatheringDuration(gathering.defaultDuration, _subtractGatheringDurationValue,
                                                   gathering.level, BoostFactor(), false);
    gathering.price = CalculatePriceByLevel(static_cast<float>(gathering.basePrice), gathering.level);
    Prefs::SetFloat(gathering.key, gathering.current);
    Prefs::SetInt(gathering.levelKey, gathering.level);
    OnUpgrade.Raise();
    OnStatsChange.Raise();
}

void CharacterStats::ChangeGatheringWood() { ChangeGathering(0); }
void CharacterStats::ChangeGatheringStone() { ChangeGathering(1); }
void CharacterStats::ChangeGatheringFood() { ChangeGathering(2); }
void CharacterStats::ChangeGatheringIron() { ChangeGathering(3); }

void CharacterStats::X2BoostEnableDisable() {
    // The values are rebuilt from defaults and levels instead of being multiplied in place, so
    // switching back and forth does not pile up. A move speed of 10 becomes 20 at factor 2 and is
    // 10 again at factor 1.
    const int factor = BoostFactor();
    IsBoosted = factor != 1;
    CurrentMoveSpeed = IncreaseParameter(_defaultMoveSpeed, _addMoveSpeedValue, _moveSpeedLvl, factor);
    // Building time is scaled from its default without regard to its level: 1 second becomes 0.5
    // at factor 2.
    CurrentBuildingTime = _defaultBuildingTime / static_cast<float>(factor);
    for (int index = 0; index < 4; ++index) {
        Gathering gathering = GatheringOf(index);
        gathering.current = CalculateGatheringDuration(gathering.defaultDuration, _subtractGatheringDurationValue,
                                                       gathering.level, factor, IsBoosted);
    }
    OnStatsChange.Raise();
}
