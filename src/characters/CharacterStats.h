#pragma once

#include "platform/scene/Component.h"

/// The stats shared by every regular character: defaults, the values loaded from the save, one upgrade level and one
/// price per upgradable stat, and the speed boost's effect. Readers take the current values when they need them;
/// characters re-read them on `OnStatsChange`.
class CharacterStats : public Component {
public:
    // Saved keys.
    static constexpr const char* kCharactersCountKey = "Characters Count";
    /// Several times the regular characters a location gathers (its first and the crafts' gifts); a save that claims
    /// more is damaged.
    static constexpr int kMostCharacters = 20;
    static constexpr const char* kDamageKey = "Damage";
    static constexpr const char* kHealthKey = "Health";
    static constexpr const char* kHealthValueKey = "Health Value";
    static constexpr const char* kHitDelayKey = "Hit Delay";
    static constexpr const char* kMoveSpeedKey = "Move Speed";
    static constexpr const char* kMoveSpeedLvlKey = "Move Speed LVL";
    static constexpr const char* kBuildingTimeKey = "Building Time";
    static constexpr const char* kBuildingTimeLvlKey = "Building Time LVL";
    static constexpr const char* kBuildingSpeedKey = "Building Speed";
    static constexpr const char* kBuildingSpeedLvlKey = "Building Speed LVL";
    static constexpr const char* kBackpackCapacityKey = "Backpack Capacity";
    static constexpr const char* kBackpackCapacityLvlKey = "Backpack Capacity LVL";
    static constexpr const char* kWoodGatheringKey = "Wood Gathering Speed";
    static constexpr const char* kWoodGatheringLvlKey = "Wood Gathering Speed LVL";
    static constexpr const char* kStoneGatheringKey = "Stone Gathering Speed";
    static constexpr const char* kStoneGatheringLvlKey = "Stone Gathering Speed LVL";
    static constexpr const char* kFoodGatheringKey = "Food Gathering Speed";
    static constexpr const char* kFoodGatheringLvlKey = "Food Gathering Speed LVL";
    static constexpr const char* kIronGatheringKey = "Iron Gathering Speed";
    static constexpr const char* kIronGatheringLvlKey = "Iron Gathering Speed LVL";
    /// The speed boost's factor: 1 normal, 2 double speed, 3 turbo. Written by the boosts' owners, read here.
    static constexpr const char* kBoostSpeedKey = "X2_BOOST_SPEED";

    /// Level at which the price growth switches from the first factor to the second.
    static constexpr int kPriceHalfLevel = 20;

    // Set by the scene.
    int _defaultCharactersCount = 1;
    float _defaultMoveSpeed = 6;              // metres a second at level 1
    int _defaultBackpackCapacity = 1;         // units
    float _defaultBuildingTime = 1;           // seconds between two hammer hits
    float _defaultBuildingSpeed = 1;          // build progress per hit at level 1
    float _defaultWoodGatheringDuration = 3;  // seconds per stroke at level 1
    float _defaultStoneGatheringDuration = 3;
    float _defaultFoodGatheringDuration = 3;
    float _defaultIronGatheringDuration = 3;
    int _defaultHealth = 8;
    int _defaultHealingValueOnBonefire = 1;    // health per tick
    float _defaultHealingDelayOnBonefire = 1;  // seconds between ticks
    int _defaultHealingValueOnSafeZone = 1;
    float _defaultHealingDelayOnSafeZone = 1;
    int _plusHP = 4;  // health added by one health craft
    int _defaultDamage = 1;
    int _plusDMG = 1;            // damage added by one damage craft
    float _defaultHitDelay = 1;  // seconds between hits

    // Price of the first upgrade of each stat.
    int _baseMoveSpeedPrice = 1;
    int _baseBackPackCapacityPrice = 1;
    int _baseBuildingTimePrice = 1;
    int _baseBuildingSpeedPrice = 1;
    int _baseWoodGatheringDurationPrice = 1;
    int _baseStoneGatheringDurationPrice = 1;
    int _baseFoodGatheringDurationPrice = 1;
    int _baseIronGatheringDurationPrice = 1;

    float _addMoveSpeedValue = 2;                  // per level
    int _addBackPackCapacityValue = 2;             // units per upgrade
    float _addBuildingSpeed = 0.25f;               // per level
    float _subtractGatheringDurationValue = 0.1f;  // seconds per level
    float _multiUpgradePriceFirstHalf = 1.25f;     // price growth per level up to level 20
    float _multiUpgradePriceSecondHalf = 1.25f;    // above level 20

    // Upgrade levels, from 1.
    int _moveSpeedLvl = 1;
    int _backPackCapacityLvl = 1;
    int _buildingTimeLvl = 1;
    int _buildingSpeedLvl = 1;
    int _woodGatheringSpeedLvl = 1;
    int _stoneGatheringSpeedLvl = 1;
    int _foodGatheringSpeedLvl = 1;
    int _ironGatheringSpeedLvl = 1;

    // The current values; move speed, building time and gathering durations include the boost factor.
    int CurrentCharactersCount = 1;
    float CurrentMoveSpeed = 6;
    int CurrentBackpackCapacity = 1;
    float CurrentBuildingTime = 1;
    float CurrentBuildingSpeed = 1;
    float CurrentWoodGatheringSpeed = 3;  // seconds; smaller is faster
    float CurrentStoneGatheringSpeed = 3;
    float CurrentFoodGatheringSpeed = 3;
    float CurrentIronGatheringSpeed = 3;
    int CurrentDamage = 1;
    int CurrentHealth = 8;
    int CurrentHealingValueOnBoneFire = 1;
    int CurrentHealingValueOnSafeZone = 1;
    float CurrentHealingDelayOnBoneFire = 1;
    float CurrentHealingDelayOnSafeZone = 1;
    float CurrentHitDelay = 1;
    bool IsBoosted = false;

    /// Raised by an upgrade bought with food.
    Event<> OnUpgrade;
    /// Raised when the characters must re-read the stats.
    Event<> OnStatsChange;

    int MoveSpeedLvl() const { return _moveSpeedLvl; }
    int BackpackCapacityLvl() const { return _backPackCapacityLvl; }
    int BuildingTimeLvl() const { return _buildingTimeLvl; }
    int BuildingSpeedLvl() const { return _buildingSpeedLvl; }
    int WoodGatheringSpeedlvl() const { return _woodGatheringSpeedLvl; }
    int StoneGatheringSpeedlvl() const { return _stoneGatheringSpeedLvl; }
    int FoodGatheringSpeedlvl() const { return _foodGatheringSpeedLvl; }
    int IronGatheringSpeedlvl() const { return _ironGatheringSpeedLvl; }

    // Price of the next upgrade of each stat.
    int CurrentMoveSpeedPrice() const { return _currentMoveSpeedPrice; }
    int CurrentBackPackCapacityPrice() const { return _currentBackPackCapacityPrice; }
    int CurrentBuildingTimePrice() const { return _currentBuildingTimePrice; }
    int CurrentBuildingSpeedPrice() const { return _currentBuildingSpeedPrice; }
    int CurrentWoodGatheringDurationPrice() const { return _currentWoodGatheringDurationPrice; }
    int CurrentStoneGatheringDurationPrice() const { return _currentStoneGatheringDurationPrice; }
    int CurrentFoodGatheringDurationPrice() const { return _currentFoodGatheringDurationPrice; }
    int CurrentIronGatheringDurationPrice() const { return _currentIronGatheringDurationPrice; }

    /// Loads every value from the save, falling back to the defaults. Re-applies no boost and raises nothing.
    void LoadData();
    /// The same as `LoadData`.
    void Init() { LoadData(); }

    // Craft effects: each saves at once.
    void ChangeCharactersCount();
    void ChangeCharacterDamage();
    void ChangeHealth();
    /// Raises `OnStatsChange`.
    void ChangeBackpackCapacity();

    // Food-priced upgrades, one level each; the caller has taken the price.
    void ChangeMoveSpeed();
    void ChangeBuildingSpeed();
    void ChangeGatheringWood();
    void ChangeGatheringStone();
    void ChangeGatheringFood();
    void ChangeGatheringIron();

    /// Recomputes the boosted values from the levels with the saved boost factor, then raises `OnStatsChange`.
    /// Saves nothing.
    void X2BoostEnableDisable();

    /// The price at `level`: grows by the first factor up to level 20 and by the second above, rounded at level 20
    /// and again at the end, halves to even.
    int CalculatePriceByLevel(float baseValue, int level) const;
    static float IncreaseParameter(float defaultValue, float addValue, int level, int multiplier);
    static float IncreaseBuildingSpeed(float defaultSpeed, float addValue, int level);
    /// (duration - subtract x n) / multiplier, where n is 0 at level 1 unboosted and the level otherwise. Not kept
    /// positive.
    static float CalculateGatheringDuration(float defaultDuration, float subtractValue, int level, int multiplier,
                                            bool isBoosted);

private:
    struct Gathering;
    Gathering GatheringOf(int index);
    void ChangeGathering(int index);

    int _currentMoveSpeedPrice = 1;
    int _currentBackPackCapacityPrice = 1;
    int _currentBuildingTimePrice = 1;
    int _currentBuildingSpeedPrice = 1;
    int _currentWoodGatheringDurationPrice = 1;
    int _currentStoneGatheringDurationPrice = 1;
    int _currentFoodGatheringDurationPrice = 1;
    int _currentIronGatheringDurationPrice = 1;
};
