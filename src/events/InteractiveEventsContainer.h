#pragma once

#include <vector>

#include "events/EventContainer.h"

class ExplorerObjectModel;

/// The event container of the explorer sites (the cave, the party, the excavations); one per map. Beyond the group
/// walk of every event it counts the participants at the site's assemble and start points, starts the site's music
/// once the band has assembled, starts the site's show when the last one stands at its start point, and fails the
/// outing when the last one is lost on the way.
class InteractiveEventsContainer : public EventContainer {
public:
    /// Whether an outing started now would send anybody: a site refuses a tap otherwise.
    bool CanStartInteractiveEvent(const std::vector<Ref<Point>>& startEventPoints,
                                  const std::vector<Ref<Point>>& assembleRunPoints) const;
    /// Starts an explorer outing of that kind at the site, with every regular character able to go.
    void ActivateInteractiveEvent(InteractiveEvent interactiveEvent, ExplorerObjectModel& explorer,
                                  const std::vector<Ref<Point>>& startEventPoints,
                                  const std::vector<Ref<Point>>& assembleRunPoints);

    /// The site's next start point in turn, wrapping; null while there is none.
    Point* GetStartEventPoint();
    /// The site's next assemble point in turn, wrapping; they serve as the finish points too.
    Point* GetAssemblePoint();

    /// A participant reported at its assemble point (false) or was lost before it (true).
    void ReachedEventWaitPoint(bool isDead);
    /// A participant was lost on the way.
    void ExitFromEvent();

    /// The site of the current or last outing.
    ExplorerObjectModel* Explorer() const { return _explorer.Get(); }

    /// Raised by a participant's state when it reaches its start point.
    Event<> OnReachedEventPoint;
    /// Every participant has reported at its assemble point, and at least one of them arrived.
    Event<> OnAllReachedEventWaitPoint;

private:
    void ReachedOnEventPoint();
    void FinishEvent();
    void BindSite();
    void UnbindSite();
    void StartMusic();

    Ref<ExplorerObjectModel> _explorer;
    int _eventCharactersCount = 0;
    int _eventWaitPointCharactersCount = 0;
    std::vector<Ref<Point>> _startEventPoints;
    std::vector<Ref<Point>> _assemblePoints;
    int _reachedCount = 0;
    int _currentStartPointID = 0;
    int _currentFinishPointID = 0;
};
