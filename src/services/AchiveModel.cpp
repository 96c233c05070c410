/*
 * Counts one achievement's progress and pays its levels in order. AddEXP raises the progress and
 * announces levels, while the collect methods pay the reward level and move it on, so announcing
 * can run ahead of collecting. Level and progress are saved together after either, and the last
 * level's payment is kept as a separate saved flag.
 */
#include "services/AchiveModel.h"

#include <algorithm>
#include <limits>

#include "economy/TypeCurrency.h"
#include "economy/Wallet.h"
#include "frame/AudioManager.h"
#include "frame/EventManager.h"
#include "frame/InstanceCollection.h"
#include "frame/PlayHaptic.h"
#include "platform/storage/Prefs.h"
#include "platform/text/Localization.h"
#include "services/AchiveView.h"

namespace {

void AddGems(int amount) {
    if (InstanceCollection* registry = InstanceCollection::Instance) {
        if (Wallet* wallet = registry->Wallet()) wallet->AddAmount(TypeCurrency::Gems, amount);
    }
}

}  // namespace

std::string AchiveModel::TitleKey(int id) { return "Achievements/loc_achive_title_" + std::to_string(id); }
std::string AchiveModel::DescriptionKey(int id) { return "Achievements/loc_achive_desc_" + std::to_string(id); }

std::string AchiveModel::Title() const { return Localization::Get(TitleKey(_achiveId)); }
std::string AchiveModel::Description() const { return Localization::Get(DescriptionKey(_achiveId)); }

// The announced level is not saved but set from the reward level. With reward level 3 saved, it
// restarts at 2, so a level 3 that is reached but uncollected is announced again at the next
// counted amount.
void AchiveModel::LoadLevel() {
    // Levels count from 1 to the table's last; a save that says otherwise is damaged.
    _lvl = std::clamp(Prefs::GetInt(Key(LVL_ACHIVE_ID), 1), 1, std::max(1, MaxLvl()));
    if (_lvl == 1) Prefs::SetInt(Key(LVL_ACHIVE_ID), 1);
    _exp = Prefs::GetInt(Key(EXP_ACHIVE_ID), 0);
    _displayLevel = _lvl - 1;
}

void AchiveModel::InitLoad() {
    LoadLevel();
    if (AchiveView* view = _view) view->FillUI(*this);
}

void AchiveModel::SaveLevel() {
    Prefs::SetInt(Key(LVL_ACHIVE_ID), _lvl);
    Prefs::SetInt(Key(EXP_ACHIVE_ID), _exp);
}

void AchiveModel::OnEnable() { Refresh(); }

void AchiveModel::Refresh() {
    if (AchiveView* view = _view) view->FillUI(*this);
    IsRecountedGems.Raise();
}

// With needs of 10 and 20 for levels 1 and 2, level 2 takes a progress of 30 in the cumulative
// kind and 20 in the jump kind.
bool AchiveModel::IsReached(int lvl) const {
    return _isJumpAchive ? _exp >= _expTable.GetExpCurrentLvl(lvl) : _exp >= _expTable.SumByLvl(lvl);
}

bool AchiveModel::IsLastLevelCollected() const { return Prefs::GetInt(Key(kMaxLvlRewardCollectedKey), 0) != 0; }

// The reward level stays at the table's last after its payment and still counts as reached, so the
// flag is what prevents a second payment.
bool AchiveModel::CanCollect() const { return IsReached(_lvl) && !IsLastLevelCollected(); }

// Announces at most one level per call. With cumulative needs of 10 and 30, a first amount of 30
// announces level 1, and level 2 waits for the next call. A jump value no higher than the stored
// one changes and saves nothing.
bool AchiveModel::AddEXP(int amount) {
    if (_isJumpAchive) {
        if (_exp >= amount) return false;
        _exp = amount;
    } else {
        // Held at the largest count, which no play reaches, rather than wrapping round.
        _exp = static_cast<int>(std::min<long long>(std::numeric_limits<int>::max(), 1LL * _exp + amount));
    }
    // Each level is announced once, the next one up from the last announced, and none past the table.
    const bool announced = _displayLevel < MaxLvl() && IsReached(_displayLevel + 1);
    if (announced) {
        IsRecountedGems.Raise();
        ++_displayLevel;
    }
    SaveLevel();
    if (AchiveView* view = _view) view->FillUI(*this);
    return announced;
}

// The level rises before the bus is told: achievement 15 collecting its own level is counted again
// through that call, and must then save the new level. The key receives the new reward level, so
// collecting level 2 stores 3.
void AchiveModel::MoveToNextLevel() {
    _lvl += 1;
    Prefs::SetInt(Key(kLastLvlCollectedKey), _lvl);
    if (EventManager* bus = EventManager::Instance) bus->OnAchivementUpdated();
}

void AchiveModel::MarkLastLevelCollected() { Prefs::SetInt(Key(kMaxLvlRewardCollectedKey), 1); }

// Expects CanCollect to hold; the view enables the button only then. Payment comes before the
// move, which would otherwise make it read the next level's reward.
void AchiveModel::CollectReward() {
    AddGems(_expTable.GetRewardAmount(_lvl));
    if (_lvl < MaxLvl()) {
        MoveToNextLevel();
        if (AudioManager* audio = AudioManager::instance) audio->Play("achive_panel");
        if (PlayHaptic* haptic = PlayHaptic::instance) haptic->PlayHapticPreset("LightImpact");
        SaveLevel();
    } else {
        MarkLastLevelCollected();
    }
    Refresh();
}

void AchiveModel::CollectX2Reward() {
    AddGems(2 * _expTable.GetRewardAmount(_lvl));
    if (_lvl >= MaxLvl()) {
        MarkLastLevelCollected();
        Refresh();
        return;
    }
    MoveToNextLevel();
    SaveLevel();
    IsRecountedGems.Raise();
}

// Each pass either raises the reward level or, at the last one, sets the flag, so the loop ends.
// CollectX2Reward redraws only at the last level, hence the Refresh afterwards.
void AchiveModel::CollectForAllLevels() {
    while (IsReached(_lvl) && !IsLastLevelCollected()) CollectX2Reward();
    Refresh();
}

int AchiveModel::GetAllSumByRewards() const {
    if (IsLastLevelCollected()) return 0;
    int sum = 0;
    for (int k = _lvl; k <= MaxLvl() && IsReached(k); ++k) sum += _expTable.GetRewardAmount(k);
    return sum;
}
