/*
 * Takes a group of characters through one site event by counting their reports. Activation heals
 * the roster, sets two counters to the number of participants and subscribes to the arrival event
 * and to the site's finish. The first counter covers the wait point and ends in the music; the
 * second covers the event point and starts the site's event. Leaving lowers the second counter
 * too, so the event can also end there as failed. Both the failing and the finishing path drop the
 * subscriptions first.
 */
#include "events/InteractiveEventsContainer.h"

#include "characters/CharactersContainer.h"
#include "combat/SpellAction.h"
#include "economy/CollectableResource.h"
#include "events/CaveExplorer.h"
#include "events/ExplorerObjectModel.h"
#include "events/GameEventsByTimerModel.h"
#include "frame/AudioManager.h"
#include "frame/InstanceCollection.h"
#include "platform/scene/SceneObject.h"

namespace {

CharactersContainer* Roster() {
    return InstanceCollection::Instance ? InstanceCollection::Instance->CharactersContainer().Get() : nullptr;
}

int RegularParticipants() {
    CharactersContainer* roster = Roster();
    return roster ? static_cast<int>(roster->GetActiveCharacters(SpellAction::Null, true).ToVector().size()) : 0;
}

/// The next entry in turn, wrapping; null for an empty list.
Point* Next(const std::vector<Ref<Point>>& points, int& id) {
    if (points.empty()) return nullptr;
    if (id >= static_cast<int>(points.size())) id = 0;
    Point* point = points[id].Get();
    // With three points, five callers get entries 0, 1, 2, 0 and 1.
    id = (id + 1) % static_cast<int>(points.size());
    return point;
}

void PlayMusic(const char* name) {
    if (AudioManager* audio = AudioManager::instance.Get()) audio->Play(name);
}

}  // namespace

bool InteractiveEventsContainer::CanStartInteractiveEvent(const std::vector<Ref<Point>>& startEventPoints,
                                                          const std::vector<Ref<Point>>& assembleRunPoints) const {
    // Non-empty lists matter because the point getters return null for an empty one. The roster is
    // judged as it would be after healing, which matches the heal done at activation.
    CharactersContainer* roster = Roster();
    return roster && !roster->GetStartEventPoint().empty() && !startEventPoints.empty() && !assembleRunPoints.empty() &&
           roster->HasRegularCharactersAfterHeal();
}

void InteractiveEventsContainer::ActivateInteractiveEvent(InteractiveEvent interactiveEvent,
                                                          ExplorerObjectModel& explorer,
                                                          const std::vector<Ref<Point>>& startEventPoints,
                                                          const std::vector<Ref<Point>>& assembleRunPoints) {
    _reachedCount = 0;
    _currentStartPointID = 0;
    _currentFinishPointID = 0;
    _startEventPoints = startEventPoints;
    _assemblePoints = assembleRunPoints;
    _explorer = &explorer;
    if (CharactersContainer* roster = Roster()) roster->HealCharactersBeforeEvent();
    // Taken after the healing, so the count reflects the healed roster. Both counters need one
    // report from each participant to run out.
    _eventCharactersCount = _eventWaitPointCharactersCount = RegularParticipants();
    BindSite();
    Target = &explorer.Object();
    RunPoints.clear();
    for (const Ref<Point>& point : _startEventPoints) RunPoints.emplace_back(&point->Object());
    // Called last, when the counters, the points, the subscriptions and the target are all in
    // place.
    ActivateEvent(interactiveEvent);
}

void InteractiveEventsContainer::BindSite() {
    // Removing first keeps a repeated call for the same site from subscribing twice, which would
    // count one arrival as two.
    UnbindSite();
    OnReachedEventPoint.Add(this, &InteractiveEventsContainer::ReachedOnEventPoint);
    if (ExplorerObjectModel* site = _explorer.Get())
        site->OnEventFinished.Add(this, &InteractiveEventsContainer::FinishEvent);
}

void InteractiveEventsContainer::UnbindSite() {
    OnReachedEventPoint.Remove(this, &InteractiveEventsContainer::ReachedOnEventPoint);
    if (ExplorerObjectModel* site = _explorer.Get()) {
        site->OnEventFinished.Remove(this, &InteractiveEventsContainer::FinishEvent);
    }
}

Point* InteractiveEventsContainer::GetStartEventPoint() { return Next(_startEventPoints, _currentStartPointID); }

Point* InteractiveEventsContainer::GetAssemblePoint() { return Next(_assemblePoints, _currentFinishPointID); }

void InteractiveEventsContainer::ReachedEventWaitPoint(bool isDead) {
    // A death lowers the counter as well, so the living do not wait for the dead. With four
    // participants and one death, the fourth report finds three arrivals and goes on; if all four
    // die, nothing is raised.
    --_eventWaitPointCharactersCount;
    if (!isDead) ++_reachedCount;
    if (_eventWaitPointCharactersCount != 0 || _reachedCount < 1) return;
    OnAllReachedEventWaitPoint.Raise();
    StartMusic();
}

void InteractiveEventsContainer::StartMusic() {
    ExplorerObjectModel* site = _explorer.Get();
    ::Explorer* show = site ? site->Explorer() : nullptr;
    if (!show) return;
    switch (show->EventType) {
        case InteractiveEvent::Cave:
            // The cast guards only the torches; the music plays for the cave kind either way.
            if (auto* cave = dynamic_cast<CaveExplorer*>(show)) cave->TurnOnTorchlights();
            PlayMusic("cave_music");
            break;
        case InteractiveEvent::Party: PlayMusic("party_music"); break;
        case InteractiveEvent::Excavations: PlayMusic("ruin_music"); break;
        default: break;
    }
}

void InteractiveEventsContainer::ReachedOnEventPoint() {
    // Compares the value before the decrement, so with three participants the third report passes.
    // Later reports find 0 or less and are ignored.
    if (_eventCharactersCount-- != 1) return;
    OnReachedEventPoint.Remove(this, &InteractiveEventsContainer::ReachedOnEventPoint);
    if (ExplorerObjectModel* site = _explorer.Get()) site->StartEvent();
}

void InteractiveEventsContainer::ExitFromEvent() {
    // Shares its counter with ReachedOnEventPoint, so the last report decides: with two
    // participants, an exit and then an arrival starts the event, while an arrival and then an
    // exit fails it.
    if (_eventCharactersCount-- != 1) return;
    // Unsubscribed before the site is told of the failure, so a finish raised by that call cannot
    // reach FinishEvent.
    UnbindSite();
    if (GameEventsByTimerModel* events =
            InstanceCollection::Instance ? InstanceCollection::Instance->GameEvents().Get() : nullptr) {
        events->EnableSpeedAfter();
    }
    if (ExplorerObjectModel* site = _explorer.Get()) site->FinishEventSetting("fail");
}

void InteractiveEventsContainer::FinishEvent() {
    UnbindSite();
    CompleteEvent();
}
