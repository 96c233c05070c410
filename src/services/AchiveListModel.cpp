/*
 * Turns bus events into achievement progress and reached levels into pop-up announcements. A
 * handler passes its id and amount to Count, the model adds it and says whether a level is to be
 * announced, and ShowAchive shows it or hands it to the queue while the pop-up is busy.
 * Separately, each offered model's recount event makes the list sum the uncollected gems again for
 * the doubled offer.
 */
#include "services/AchiveListModel.h"

#include "characters/CharactersContainer.h"
#include "frame/AllAnalytics.h"
#include "frame/AudioManager.h"
#include "frame/CanvasUIScreens.h"
#include "frame/EventManager.h"
#include "frame/FadingManager.h"
#include "frame/InstanceCollection.h"
#include "platform/storage/Prefs.h"
#include "services/AchiveModel.h"
#include "services/AchiveView.h"
#include "services/AchvePopUp.h"
#include "services/CountAdsBonus.h"
#include "services/DisableRedDot.h"
#include "services/MediatorAchiv.h"

namespace {

// A missing registry or screens object counts as normal mode, so announcements still go out then.
bool IsNormalMode() {
    InstanceCollection* registry = InstanceCollection::Instance;
    CanvasUIScreens* screens = registry ? registry->CanvasUIScreens().Get() : nullptr;
    return !screens || screens->GetCanvasMode() == CanvasMode::NormalMode;
}

}  // namespace

// Ids start at 1, so id 19 reads entry 18. An id outside 1 to 19 makes at() throw, while an unset
// entry comes back as null, which callers check.
AchiveModel* AchiveListModel::ById(int id) const { return _achives.at(static_cast<size_t>(id - 1)).Get(); }

void AchiveListModel::OnStart() {
    for (int id = 1; id <= kCount; ++id) {
        AchiveModel* model = ById(id);
        if (model && IsOffered(id)) model->IsRecountedGems.Add(this, &AchiveListModel::RecountGemsForX2Plane);
    }
    RecountGemsForX2Plane();
    Subscribe();
    for (const Ref<AchiveModel>& model : _achives) {
        if (!model) continue;
        model->LoadLevel();
        if (AchiveView* view = model->_view) view->FillUI(*model);
    }
}

// Never removed: the list lives as long as the scene, and so does the bus.
void AchiveListModel::Subscribe() {
    EventManager* bus = EventManager::Instance;
    if (!bus) return;
    bus->OnBuildingComplete.Add(this, &AchiveListModel::Achive1);
    bus->TreeCollected.Add(this, &AchiveListModel::Achive2);
    bus->StoneCollected.Add(this, &AchiveListModel::Achive3);
    bus->FoodCollected.Add(this, &AchiveListModel::Achive4);
    bus->IronCollected.Add(this, &AchiveListModel::Achive5);
    bus->EnemyKilled.Add(this, &AchiveListModel::Achive6);
    bus->OnStatsUpdraded.Add(this, &AchiveListModel::Achive7);
    bus->OnNewCharacterSaved.Add(this, &AchiveListModel::Achive8);
    bus->OnToolsComplete.Add(this, &AchiveListModel::Achive9);
    bus->OnCountPlaybableCharactersChanged.Add(this, &AchiveListModel::Achive10);
    bus->OnTutorFinished.Add(this, &AchiveListModel::Achive11);
    bus->OnGemCollected.Add(this, &AchiveListModel::Achive12);
    bus->OnTerritoryUpgraded.Add(this, &AchiveListModel::Achive13);
    bus->OnEventFinished.Add(this, &AchiveListModel::Achive14);
    bus->AchivementUpdated.Add(this, &AchiveListModel::Achive15);
    bus->OnDayFinished.Add(this, &AchiveListModel::Achive16);
    bus->OnChestOpen.Add(this, &AchiveListModel::Achive17);
    bus->OnSpellUsed.Add(this, &AchiveListModel::Achive18);
    bus->OnExplorerEventFinished.Add(this, &AchiveListModel::Achive19);
}

// Reports the roster's present size, not an increase: after going from 4 to 5 characters it passes
// 5. The same number is saved under "MAX_VALUE_10".
void AchiveListModel::Achive10() {
    InstanceCollection* registry = InstanceCollection::Instance;
    CharactersContainer* roster = registry ? registry->CharactersContainer().Get() : nullptr;
    if (!roster) return;
    const int count = roster->GetCharactersCount(true);
    Prefs::SetInt(AchiveModel::kMaxValueKey + std::to_string(10), count);
    Count(10, count);
}

// The bus's level is not used: the saved one is the level the territory stands at.
void AchiveListModel::Achive13(int /*level*/) { Count(13, Prefs::GetInt(FadingManager::kLevelKey, 1)); }

void AchiveListModel::Count(int id, int value) {
    AchiveModel* model = ById(id);
    if (!model) return;
    // A level reached while an event hides the screen is counted but never announced.
    if (model->AddEXP(value) && IsNormalMode()) Announce(*model, model->DisplayLevel());
}

void AchiveListModel::Announce(AchiveModel& model, int level) { StartRoutine(ShowAchive({&model, level})); }

Routine AchiveListModel::ShowAchive(Announcement announcement) {
    AchiveModel* model = announcement.model.Get();
    AchvePopUp* popUp = _popUpWindowAchive.Get();
    if (!model || !popUp || model->IsMaxLvl() || announcement.level > model->MaxLvl()) co_return;
    // A showing in progress is not overwritten. The announcement goes to the queue routine, which
    // starts ShowAchive afresh later, so the checks above run again with the model's state at that
    // time.
    if (popUp->Object().IsActiveSelf()) {
        StartRoutine(TryAddAchiveToQuee(announcement));
        co_return;
    }
    // Reached only when the pop-up is free, so an announcement that is queued several times still
    // gives one sound and one analytics event.
    if (DisableRedDot* dot = _disableRedDot) dot->EnableRedDot();
    if (AudioManager* audio = AudioManager::instance) audio->Play("achive_get");
    if (AllAnalytics* analytics = AllAnalytics::instance) analytics->Achievements(model->enTitle(), announcement.level);
    popUp->SetAndTurnObject(*model, announcement.level);
    // The number tells showings apart across the wait. If showing 1 is hidden early and showing 2
    // starts 3 seconds after it, showing 1 wakes at 4.5 seconds, finds 2 in the counter and leaves
    // the pop-up to showing 2.
    const int shown = ++_shownCount;
    co_await Seconds{kShowSeconds};
    // Only this announcement's own showing; in the hide mode of events it stays.
    if (shown == _shownCount && IsNormalMode()) popUp->DisableObject();
}

// Every announcement waits its turn, oldest first.
Routine AchiveListModel::TryAddAchiveToQuee(Announcement announcement) {
    // Each routine adds one entry and later takes one, not necessarily its own. With A queued at 0
    // s and B at 1 s, A is tried at 4.5 s; if the pop-up is still up, A goes back in behind B, and
    // B is tried at 5.5 s.
    _queue.push_back(announcement);
    co_await Seconds{kShowSeconds};
    if (_queue.empty()) co_return;
    const Announcement next = _queue.front();
    _queue.pop_front();
    StartRoutine(ShowAchive(next));
}

int AchiveListModel::CountAllGemsForAllAchives() const {
    int total = 0;
    for (int id = 1; id <= kCount; ++id) {
        // Single value, though the payout is double: reached levels worth 5 and 10 gems add 15
        // here, and DoubleRewardGemsAds pays 30 for them.
        if (const AchiveModel* model = ById(id); model && IsOffered(id)) total += model->GetAllSumByRewards();
    }
    return total;
}

void AchiveListModel::RecountGemsForX2Plane() {
    MediatorAchiv* mediator = _mediatorAchiv;
    if (CountAdsBonus* offer = mediator ? mediator->CountAdsBonus().Get() : nullptr) {
        offer->CountGemsForX2Plane(CountAllGemsForAllAchives());
    }
}

// Achievement 15 is not paid here but still advances, because the models tell the bus of each
// level they move on.
void AchiveListModel::DoubleRewardGemsAds() {
    for (int id = 1; id <= kCount; ++id) {
        if (AchiveModel* model = ById(id); model && IsOffered(id)) model->CollectForAllLevels();
    }
}
