/*
 * Chooses the next timed event, announces it and starts it. The scheduler keeps the chooser's pick
 * and sends its title and the remaining seconds as two separate events, which the label joins into
 * one text. The title must reach the label first, because seconds are ignored while it holds none.
 * Starting an event puts the speed factor at 1, and one that sends nobody is wound up on the spot.
 * Scheduler and chooser also share the saved boss-alive flag: the first sets it, the second reads
 * it and clears it at its own start.
 */
#include "events/GameEventsByTimerModel.h"

#include <vector>

#include "combat/BossesContainer.h"
#include "combat/EnemyContainer.h"
#include "combat/SpellButtonsContainer.h"
#include "combat/TowerAttackable.h"
#include "events/SavingCharactersContainer.h"
#include "frame/AllAnalytics.h"
#include "frame/CameraController.h"
#include "frame/CanvasUIScreens.h"
#include "frame/EventManager.h"
#include "frame/FadingManager.h"
#include "frame/InstanceCollection.h"
#include "frame/OpenCloseSelf.h"
#include "frame/TimeWatcher.h"
#include "platform/core/Math.h"
#include "platform/core/Random.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Prefs.h"
#include "platform/text/Localization.h"
#include "platform/ui/Text.h"
#include "services/JusTimer.h"
#include "services/RewardGetTurbo.h"
#include "services/RewardX2Speed.h"

namespace {

constexpr int kShowTimerSeconds = 120;  // the countdown shows in the last two minutes only

InstanceCollection* Registry() { return InstanceCollection::Instance.Get(); }

AllAnalytics* Analytics() { return AllAnalytics::instance.Get(); }

CameraController* Camera() { return Registry() ? Registry()->CameraController().Get() : nullptr; }

EnemyContainer* Enemies() { return Registry() ? Registry()->EnemyContainer().Get() : nullptr; }

void FollowAllCharacters() {
    if (CameraController* camera = Camera()) camera->TurnOnFollowCamera(false);
}

const char* TitleKey(EventList kind) {
    switch (kind) {
        case EventList::Boss: return "Events/event_nextBoss";
        case EventList::Rescue: return "Events/event_nextRescue";
        case EventList::Raid: return "Events/event_nextRaid";
        case EventList::None: break;
    }
    return nullptr;
}

}  // namespace

// The chooser.

void EventsAccessable::OnStart() { Prefs::SetInt(BossesContainer::kBossAliveKey, 0); }

// Builds the list of allowed kinds, then draws from it. With no rescue open and no boss alive, a
// raid is followed by a boss, a boss by a raid, and a rescue or an empty history leaves both open.
// The pick is remembered in `_prevEvent` for the next call.
std::shared_ptr<EventInrormaition> EventsAccessable::CallRandomEvent() {
    bool rescueOpen = false;
    for (int slot = 0; slot < kRescueSlots; ++slot) {
        const std::string n = std::to_string(slot);
        // One slot that is released for saving and not yet saved is enough to force a rescue.
        if (Prefs::GetInt(CanSaveChar + n, 0) == 1 && Prefs::GetInt(CharacterSavedId + n, 0) == 0) rescueOpen = true;
    }
    const bool bossAlive = Prefs::GetInt(BossesContainer::kBossAliveKey, 0) == 1;
    std::vector<EventList> candidates;
    _currentEvent.reset();
    if (rescueOpen) {
        _currentEvent = EventList::Rescue;
        candidates.push_back(EventList::Rescue);
    } else if (bossAlive || _prevEvent == EventList::Raid) {
        candidates.push_back(EventList::Boss);
    } else {
        candidates.push_back(EventList::Raid);
        if (_prevEvent != EventList::Boss) candidates.push_back(EventList::Boss);
    }
    // Every branch above adds at least one candidate, so the range is never empty; with a single
    // candidate the index is 0.
    const EventList chosen = candidates[Random::IntExclusive(0, static_cast<int>(candidates.size()))];
    _prevEvent = chosen;
    return std::make_shared<EventInrormaition>(chosen);
}

// The scheduler.

void GameEventsByTimerModel::OnStart() {
    // A language change raises the title again, so a running countdown switches language without a
    // new choice.
    Localization::LanguageChanged().Add(this, &GameEventsByTimerModel::EventShowTimer);
}

void GameEventsByTimerModel::OnDestroy() {
    Localization::LanguageChanged().Remove(this, &GameEventsByTimerModel::EventShowTimer);
}

void GameEventsByTimerModel::ChangeTimerView(float secondsLeft) { ValueChanged.Raise(RoundToInt(secondsLeft)); }

void GameEventsByTimerModel::DefineNextEvent() {
    if (EventsAccessable* chooser = _eventsAccessable) _currentEvent = chooser->CallRandomEvent();
}

void GameEventsByTimerModel::EventShowTimer() {
    if (!_currentEvent) return;
    // The kind None has no key, so no title is raised for it.
    if (const char* key = TitleKey(_currentEvent->CurrentEvent)) TimeToShowTimer.Raise(Localization::Get(key));
}

void GameEventsByTimerModel::InitFirstEvent() {
    // Set without the chooser, whose `_prevEvent` stays untouched: this rescue does not count as
    // the previous event in the next draw.
    _currentEvent = std::make_shared<EventInrormaition>(EventList::Rescue);
}

void GameEventsByTimerModel::RunTimerForEvent() {
    const int level = Prefs::GetInt(FadingManager::kLevelKey, 1);
    if (!_currentEvent) return;
    CanvasUIScreens* screens = _canvasUIScreens;
    AllAnalytics* analytics = Analytics();
    // Only rescue and boss can clear this; a raid counts as started whatever its calls find.
    bool started = true;
    switch (_currentEvent->CurrentEvent) {
        case EventList::Raid:
            if (EnemyContainer* enemies = Enemies()) enemies->StartRaid();
            if (TowerAttackable* tower = Registry() ? Registry()->TowerCrystal().Get() : nullptr) {
                tower->EnableEventTower();
            }
            if (screens) screens->TurnOnRaidMode();
            if (analytics) {
                analytics->TimerEvent("raid");
                analytics->TimerEventDetailed("raid_T" + std::to_string(level), "true");
            }
            DisableSpeedForEvent();
            break;
        case EventList::Rescue:
            FollowAllCharacters();
            if (SavingCharactersContainer* rescue = _savingCharactersContainer) {
                started = rescue->GoSaveCharacter();
            } else {
                started = false;
            }
            if (screens) screens->TurnOnRescueMode();
            DisableSpeedForEvent();
            if (analytics) {
                analytics->TimerEvent("rescue");
                analytics->TimerEventDetailed("rescue", "true");
            }
            break;
        case EventList::Boss: {
            FollowAllCharacters();
            if (EnemyContainer* enemies = Enemies()) enemies->ActivateBoss();
            if (screens) screens->TurnOnBossMode();
            if (analytics) analytics->TimerEvent("boss");
            // Has to run before the flag is set below, since it reads the flag left by the
            // previous boss event. The other way round, a first fight would already count as a
            // repeated try.
            AnalyticsBoss(level);
            Prefs::SetInt(BossesContainer::kBossAliveKey, 1);
            DisableSpeedForEvent();
            BossesContainer* bosses = _bossesContainer;
            started = bosses && bosses->HasParticipants();
            break;
        }
        case EventList::None: break;
    }
    // Called as soon as the event has been set going, not when it ends.
    if (EventManager* events = EventManager::Instance) events->EventFinished();
    Prefs::SetInt(OpenCloseSelf::kUiIsOpenKey, 0);
    // Comes last so that the normal screen mode and camera replace the event modes switched on
    // above.
    if (!started) EndEventWithoutParticipants();
}

bool GameEventsByTimerModel::AnEventRuns() const {
    // A current raid of -1 means that none is on.
    if (const EnemyContainer* enemies = Enemies(); enemies && enemies->CurrentRaid() != -1) return true;
    if (const BossesContainer* bosses = _bossesContainer; bosses && bosses->IsRunning()) return true;
    const SavingCharactersContainer* rescues = _savingCharactersContainer;
    return rescues && rescues->IsRescueRunning();
}

// Works apart from `_currentEvent` and reports nothing to analytics, but uses the same fallback as
// a timed rescue when nobody sets out.
void GameEventsByTimerModel::SetFirstEvent() {
    FollowAllCharacters();
    SavingCharactersContainer* rescue = _savingCharactersContainer;
    const bool started = rescue && rescue->GoSaveCharacter();
    if (CanvasUIScreens* screens = _canvasUIScreens) screens->TurnOnRescueMode();
    DisableSpeedForEvent();
    if (!started) EndEventWithoutParticipants();
}

void GameEventsByTimerModel::EndEventWithoutParticipants() {
    if (CanvasUIScreens* screens = _canvasUIScreens) screens->TurnOnNormalMode();
    if (CameraController* camera = Camera()) camera->TurnOnNormalCamera();
    if (SpellButtonsContainer* spells = Registry() ? Registry()->SpellButtonsContainer().Get() : nullptr) {
        spells->DisableButtons();
    }
    if (BossesContainer* bosses = _bossesContainer) bosses->HideBoss();
    // The event start has already put the factor at 1, so a boost that is still running must get
    // its own back here.
    EnableSpeedAfter();
}

// Counts repeated fights against a boss that survived: the first fight reports 0, the next ones 1
// and 2 while the flag stays 1, and a fight that finds the flag cleared reports 0 again. The count
// lives in memory only.
void GameEventsByTimerModel::AnalyticsBoss(int level) {
    if (Prefs::GetInt(BossesContainer::kBossAliveKey, 0) == 1) {
        ++_bossTries;
    } else {
        _bossTries = 0;
    }
    if (AllAnalytics* analytics = Analytics()) {
        analytics->TimerEventDetailed("boss_T" + std::to_string(level), std::to_string(_bossTries));
    }
}

void GameEventsByTimerModel::DisableSpeedForEvent() { RewardX2Speed::SetSpeedFactor(1); }

void GameEventsByTimerModel::EnableSpeedAfter() {
    // Whichever boost still runs gives its own factor back, also one bought during the event.
    const JusTimer* turbo = _jusTimerTurbo;
    const JusTimer* x2 = _jusTimerX2;
    // Turbo wins when both countdowns run. When neither does, the factor is left as it is, which
    // after an event start is 1.
    if (turbo && turbo->IsWorking()) {
        RewardX2Speed::SetSpeedFactor(RewardGetTurbo::kSpeedFactor);
    } else if (x2 && x2->IsWorking()) {
        RewardX2Speed::SetSpeedFactor(RewardX2Speed::kSpeedFactor);
    }
}

// The countdown label.

void GameEventsByTimerView::OnEnable() {
    // The label listens only while enabled; a title raised before that does not reach it.
    if (GameEventsByTimerModel* model = _timerModel) {
        model->TimeToShowTimer.Add(this, &GameEventsByTimerView::SetTimerEventTitle);
        model->ValueChanged.Add(this, &GameEventsByTimerView::UpdateTextValue);
    }
}

void GameEventsByTimerView::OnDisable() {
    if (GameEventsByTimerModel* model = _timerModel) {
        model->TimeToShowTimer.Remove(this, &GameEventsByTimerView::SetTimerEventTitle);
        model->ValueChanged.Remove(this, &GameEventsByTimerView::UpdateTextValue);
    }
}

SceneObject* GameEventsByTimerView::LabelParent() const {
    Text* text = _timer;
    return text ? text->Object().Parent() : nullptr;
}

void GameEventsByTimerView::SetTimerEventTitle(std::string title) { _currentTitleForUITimer = std::move(title); }

void GameEventsByTimerView::UpdateTextValue(int seconds) {
    if (_currentTitleForUITimer.empty()) return;
    if (Text* text = _timer) {
        text->SetText(_currentTitleForUITimer + " " +
                      TimeWatcher{}.CompileTimerStringShort(static_cast<float>(seconds)));
    }
    // Seconds outside 1 to 120 hide the label and also clear the title, so it stays hidden until a
    // title is raised again. For example, 121 followed by 120 shows nothing unless a new title
    // comes in between.
    if (seconds >= 1 && seconds <= kShowTimerSeconds) {
        if (SceneObject* parent = LabelParent()) parent->SetActive(true);
    } else {
        DisableTimerUI();
    }
}

void GameEventsByTimerView::DisableTimerUI() {
    _currentTitleForUITimer.clear();
    if (Text* text = _timer) text->SetText("");
    if (SceneObject* parent = LabelParent()) parent->SetActive(false);
}
