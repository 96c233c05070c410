#pragma once

#include <string>
#include <vector>

#include "economy/IBuild.h"
#include "economy/ResourceType.h"
#include "platform/scene/Component.h"

class Enemy;
class StorageRaidCount;

/// One of the colony's four main storages: a stock of one resource up to a capacity. Carriers deliver into it one unit
/// at a time; sites, purchases and pets take out of it. The future amount is what it will hold once every trip already
/// handed out has been completed, so free room for new deliveries is capacity - future amount. During a raid the
/// raiders standing at it carry off a share of its capacity at each interval, up to a budget set when the raid starts.
class ResourceStorage : public Component, public IBuild {
public:
    static constexpr const char* kAmountKeyPrefix = "RESOURCE_AMOUNT_";
    static constexpr const char* kMaxAmountKeyPrefix = "saved_storage_max_amount_";

    // IBuild
    /// Stock = min(capacity, stock + amount); units cut by the capacity also leave the future amount, which reserved
    /// them. The type is not looked at.
    void AddAmount(int amount, ResourceType type) override;
    bool TakeTask(Character& character) override;
    ::BuildingBase* BuildingBase() const override { return _building; }
    bool isBuilding() const override { return false; }
    ::AroundPlacer* AroundPlacer() const override;
    /// A delivery trip that ends short: the room it had reserved is free again.
    void ReleaseReserved(int amount, ResourceType /*type*/) override { _futureAmount -= amount; }

    /// Refuses (false, nothing changes) when the stock would go below 0. The future amount is left to the caller.
    bool SubtractAmount(int value);
    /// The offline-earnings payment: stock and future amount rise, the stock is clamped to the capacity.
    void AddAmountFromCheats(int value);
    void AddFuture(int value) { _futureAmount += value; }
    void SubFuture(int value) { _futureAmount -= value; }
    /// This storage's own site takes up to `amount` from the stock; returns what it took.
    int GetResourcesForBuilingCurrentStorage(int amount);
    /// Raises the base capacity for level `lvl` of the storage craft, whose step is `value`.
    void UpgradeStorage(int value, int lvl);
    /// Storage-size multiplier x base x foreman factor, in float, truncated.
    int CalculateBuffedMaxAmount(int baseMaxAmount) const;
    void ApplyMaxAmountBuff();
    void Unlock();
    /// Clamps the stock to the capacity, silently.
    void CheckMinAndMaxRes();

    // The raid.
    /// Opens a raid on this storage: takes every `subtractingTime` seconds, an empty list of raiders, and a budget of
    /// what the storage surely holds, min(stock, future amount). The counter shows while the budget is above 0.
    void StartRaid(float subtractingTime);
    /// A raider has reached the storage; the first one starts the takes.
    void AddEnemy(Enemy& enemy);
    /// A raider died or was called away; when none is left the takes stop.
    void RemoveEnemy(Enemy& enemy);
    /// Ends the takes: the pending one is cancelled and every raider is sent off.
    void StopSubtracting();
    /// Hides the raid counter.
    void StopRaid();
    /// What the running raid may still carry off.
    int SubtractCountToRaid() const { return _subtractCountToRaid; }
    std::size_t RaidersCount() const { return _enemies.size(); }

    bool IsUnlocked() const;
    ResourceType Type() const { return _type; }
    const std::string& Icon() const { return _icon; }
    int CurrentAmount() const { return _amount; }
    int FutureAmount() const { return _futureAmount; }
    int MaxAmount() const { return _currentMaxAmount; }
    int BaseMaxAmount() const { return _baseMaxAmount; }

    // Set in the scene.
    ResourceType _type = ResourceType::Tree;
    std::string _icon;
    Ref<::BuildingBase> _building;
    std::string _idForSave;
    Ref<StorageRaidCount> _raidCountUI;

    Event<ResourceStorage&> ResourceChanged;
    Event<> ResourceUnlocked;
    Event<> OnMaxAmountChanged;

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    std::string Key(const char* prefix) const;
    void SaveAmount();
    void ScheduleSubtract();
    /// One take of the raid; false once the budget is spent.
    bool SubtractFromRaid();

    int _maxAmount = 0;  // the copy of the current capacity that the raid drain reads
    int _amount = 0;
    int _futureAmount = 0;
    int _baseMaxAmount = 0;
    int _currentMaxAmount = 0;
    bool _isUnlocked = false;

    std::vector<Ref<Enemy>> _enemies;  // the raiders standing at the storage
    int _subtractCountToRaid = 0;
    float _subtractDelay = 0;  // seconds between two takes
    Tween _subtractingTween;   // the pending take
};
