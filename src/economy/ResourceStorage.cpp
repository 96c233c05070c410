/*
 * Keeps the stock and capacity of one resource, saves them under keys built from its type, and
 * tells listeners about changes. Beside the stock runs a future amount, which counts trips still
 * under way; code that changes one has to consider the other. The capacity is a saved base
 * multiplied by buffs, worked out again at start, after an upgrade and when the size buff changes.
 * A raid sets its total in `StartRaid`, begins taking with the first enemy added, and ends when
 * the total is used up or the last enemy is removed.
 */
#include "economy/ResourceStorage.h"

#include <algorithm>

#include "combat/Enemy.h"
#include "combat/StorageRaidCount.h"
#include "economy/BuffsForGems.h"
#include "economy/BuildingBase.h"
#include "economy/CraftManager.h"
#include "economy/TaskSystemBase.h"
#include "frame/InstanceCollection.h"
#include "platform/core/Math.h"
#include "platform/storage/Prefs.h"

namespace {

// Each take of a raid carries off this share of the capacity, at least one unit.
constexpr float kRaidTakeShare = 0.05f;

BuffsForGems* Buffs() {
    InstanceCollection* registry = InstanceCollection::Instance;
    return registry ? registry->BuffsForGems().Get() : nullptr;
}

}  // namespace

// Storages of the same type share their saved values, since the type name is the only thing that
// tells keys apart.
std::string ResourceStorage::Key(const char* prefix) const {
    return std::string(prefix).append(ResourceTypeName(_type));
}

void ResourceStorage::SaveAmount() { Prefs::SetInt(Key(kAmountKeyPrefix), _amount); }

void ResourceStorage::OnEnable() {
    _baseMaxAmount = Prefs::GetInt(Key(kMaxAmountKeyPrefix), 0);
    _currentMaxAmount = _maxAmount = _baseMaxAmount;
    // Reservations are not saved, so the future amount starts level with the stock.
    _amount = _futureAmount = Prefs::GetInt(Key(kAmountKeyPrefix), 0);
    ResourceChanged.Raise(*this);
}

void ResourceStorage::OnStart() {
    if (BuffsForGems* buffs = Buffs()) buffs->OnStorageSizeBuffChanged.Add(this, &ResourceStorage::ApplyMaxAmountBuff);
    ApplyMaxAmountBuff();
}

void ResourceStorage::OnDestroy() {
    if (BuffsForGems* buffs = Buffs())
        buffs->OnStorageSizeBuffChanged.Remove(this, &ResourceStorage::ApplyMaxAmountBuff);
}

// With capacity 50, stock 48 and future amount 53, adding 5 wants 53: the stock stops at 50 and
// the 3 lost units bring the future amount down to 50.
void ResourceStorage::AddAmount(int amount, ResourceType /*type*/) {
    const int wanted = SaturatingAdd(_amount, amount);
    _amount = std::min(_currentMaxAmount, wanted);
    // The trip that brought the cut units had reserved room for them; give it back, or the storage never looks full.
    if (wanted > _amount) _futureAmount -= wanted - _amount;
    SaveAmount();
    ResourceChanged.Raise(*this);
}

bool ResourceStorage::TakeTask(Character& character) {
    InstanceCollection* registry = InstanceCollection::Instance;
    TaskSystemBase* tasks = registry ? registry->TaskSystem().Get() : nullptr;
    if (!tasks) return false;
    const bool given = tasks->GiveTaskFromStorageToStorage(this, character);
    // A character who gets no trip is sent to the bonfire.
    if (!given) tasks->GoToBonFire(character);
    return given;
}

::AroundPlacer* ResourceStorage::AroundPlacer() const {
    ::BuildingBase* building = _building;
    return building ? building->AroundPlacer() : nullptr;
}

bool ResourceStorage::SubtractAmount(int value) {
    // All or nothing: a stock of 4 refuses 5 and stays 4. The future amount is not touched here.
    if (_amount - value < 0) return false;
    _amount -= value;
    SaveAmount();
    ResourceChanged.Raise(*this);
    return true;
}

void ResourceStorage::AddAmountFromCheats(int value) {
    const int wanted = SaturatingAdd(_amount, value);
    // No trip reserved these units, so the future amount first grows by all of them and then loses
    // what the capacity cuts off.
    _futureAmount = SaturatingAdd(_futureAmount, value);
    _amount = std::min(_currentMaxAmount, wanted);
    if (wanted > _amount) _futureAmount -= wanted - _amount;
    SaveAmount();
    ResourceChanged.Raise(*this);
}

int ResourceStorage::GetResourcesForBuilingCurrentStorage(int amount) {
    // Takes what it can and returns that number. Asked for 10 with stock 8 and future amount 5, it
    // takes 5, leaving 3 and 0; the floor of 0 turns a negative request or balance into no take.
    const int taken = std::max(0, std::min({amount, _amount, _futureAmount}));
    _futureAmount -= taken;
    _amount -= taken;
    SaveAmount();
    ResourceChanged.Raise(*this);
    return taken;
}

void ResourceStorage::UpgradeStorage(int value, int lvl) {
    const int divisor = (lvl < 2 || _type == ResourceType::Food) ? 1 : 2;
    // Multiplies before the integer division: value 5 at level 3 adds 15 for food and 15 / 2 = 7
    // for other types.
    _baseMaxAmount = SaturatingAdd(_baseMaxAmount, value * lvl / divisor);
    // Only the base is saved; saving the buffed capacity would multiply the buffs in again at the
    // next load.
    Prefs::SetInt(Key(kMaxAmountKeyPrefix), _baseMaxAmount);
    ApplyMaxAmountBuff();
}

int ResourceStorage::CalculateBuffedMaxAmount(int baseMaxAmount) const {
    const BuffsForGems* buffs = Buffs();
    const float sizeBuff = buffs ? buffs->StorageSizeBuff() : 1.f;
    InstanceCollection* registry = InstanceCollection::Instance;
    const CraftManager* crafts = registry ? registry->CraftManager().Get() : nullptr;
    const int foreman = crafts ? crafts->_foremanStorageSpaceMulti : 1;
    // A missing source counts as a factor of 1. The product is cut, not rounded: base 25 with a
    // buff of 1.5 gives 37.
    return TruncateToInt(sizeBuff * static_cast<float>(baseMaxAmount) * static_cast<float>(foreman));
}

void ResourceStorage::ApplyMaxAmountBuff() {
    // Both fields are set before the events, so listeners read the new capacity.
    _currentMaxAmount = _maxAmount = CalculateBuffedMaxAmount(_baseMaxAmount);
    OnMaxAmountChanged.Raise();
    ResourceChanged.Raise(*this);
}

void ResourceStorage::Unlock() {
    _isUnlocked = true;
    ResourceUnlocked.Raise();
}

// The inner maximum keeps the upper bound from falling below 0, which `std::clamp` requires.
void ResourceStorage::CheckMinAndMaxRes() { _amount = std::clamp(_amount, 0, std::max(0, _currentMaxAmount)); }

bool ResourceStorage::IsUnlocked() const {
    // Either the unlock of this session or a saved craft level above 0 is enough.
    return _isUnlocked || Prefs::GetInt(std::string(CraftManager::kCraftLevelKeyPrefix) + _idForSave, 0) > 0;
}

void ResourceStorage::StartRaid(float subtractingTime) {
    _subtractDelay = subtractingTime;
    _enemies.clear();
    // The smaller number leaves out units already promised to trips: stock 20 with future amount
    // 14 puts 14 at stake.
    _subtractCountToRaid = std::min(_amount, _futureAmount);
    if (_subtractCountToRaid > 0) {
        if (StorageRaidCount* counter = _raidCountUI) counter->Init(_icon, _subtractCountToRaid);
    }
}

void ResourceStorage::AddEnemy(Enemy& enemy) {
    _enemies.emplace_back(&enemy);
    // However many raiders stand here, the storage loses one take per interval.
    if (_enemies.size() == 1) ScheduleSubtract();
}

void ResourceStorage::RemoveEnemy(Enemy& enemy) {
    const auto found = std::find_if(_enemies.begin(), _enemies.end(),
                                    [&enemy](const Ref<Enemy>& raider) { return raider.Get() == &enemy; });
    if (found != _enemies.end()) _enemies.erase(found);
    if (_enemies.empty()) StopSubtracting();
}

void ResourceStorage::StopSubtracting() {
    _subtractingTween.Kill();
    // A raider that leaves may tell the storage so; the copy keeps the walk safe from that.
    const std::vector<Ref<Enemy>> raiders = _enemies;
    for (const Ref<Enemy>& raider : raiders) {
        if (Enemy* enemy = raider) enemy->StopSubtractingStorage();
    }
    _enemies.clear();
}

void ResourceStorage::StopRaid() {
    if (StorageRaidCount* counter = _raidCountUI) counter->Disable();
}

void ResourceStorage::ScheduleSubtract() {
    _subtractingTween.Kill();
    // Each timer fires once and sets the next only while something is left to take.
    _subtractingTween = After(_subtractDelay, [this] {
        if (SubtractFromRaid()) {
            ScheduleSubtract();
        } else {
            StopSubtracting();
        }
    });
}

bool ResourceStorage::SubtractFromRaid() {
    if (_subtractCountToRaid <= 0) return false;
    // Capacity 200 gives takes of 10, so a total of 25 goes as 10, 10 and 5. Capacity 15 gives
    // 0.75, cut to 0 and raised to 1; without that the total would never shrink.
    int step = TruncateToInt(kRaidTakeShare * static_cast<float>(_maxAmount));
    if (step == 0) step = 1;
    step = std::min(step, _subtractCountToRaid);
    _subtractCountToRaid -= step;
    // A take the stock cannot cover carries nothing off, so it leaves the reservations as they are too: lowering the
    // future amount alone would promise room the storage does not have, and carriers would bring units only to lose
    // them at the capacity.
    if (_amount - step >= 0) {
        _futureAmount -= step;
        _amount -= step;
        SaveAmount();
        ResourceChanged.Raise(*this);
    }
    if (StorageRaidCount* counter = _raidCountUI) {
        if (_subtractCountToRaid <= 0) counter->Disable();
        counter->SetCount(_subtractCountToRaid);
    }
    // False comes with the last take itself, so the raiders are released without waiting out
    // another interval.
    return _subtractCountToRaid > 0;
}
