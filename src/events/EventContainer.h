#pragma once

#include <vector>

#include "events/InteractiveEvent.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

class Point;
class SceneObject;

/// The base of every group-event site (explorer sites, the boss fight, the rescue). It takes the active characters,
/// hands each a target and a base wait point, counts their arrivals and losses, and raises the callbacks at which the
/// whole group moves on: base wait point, then assemble point, then start point.
class EventContainer : public Component {
public:
    /// Starts an event of that kind with the characters that are active now. A subclass fills `RunPoints` (and as it
    /// needs `AssemblePoints`, `Target` and `Character`) first.
    virtual void ActivateEvent(InteractiveEvent state);
    /// The event is done or won: every participant's exit hook runs once.
    virtual void CompleteEvent();
    /// Run when the last participant is lost.
    virtual void ResetEventProperties() {}

    /// A participant reached its base wait point, or was lost before it.
    void ReachedStartEventPoint();
    /// A participant reached its assemble point, or was lost before it.
    void ReachedToEventAssemblePoint();
    /// A participant was lost; the last one loses the event.
    void RemoveEventCharacter();
    /// The next assemble point in turn, wrapping; null while there is none.
    Point* GetAssemblePoint();

    /// Whether the last start found anybody to send; an event without participants has nobody to end it.
    bool HasParticipants() const { return _hasParticipants; }
    /// From a start that found participants until the event is completed or its last participant is lost.
    bool IsRunning() const { return _isRunning; }
    InteractiveEvent CurrentEvent() const { return _currentEvent; }

    // Filled by the subclass before each start.
    std::vector<Ref<Point>> AssemblePoints;
    std::vector<Ref<SceneObject>> RunPoints;
    /// Handed to every participant: the captive of a rescue, else empty.
    Ref<SceneObject> Character;
    /// The focus of the event: the site, the boss or the captive.
    Ref<SceneObject> Target;

    /// Raised right after `OnAllReachedAssemblePointsStart`: the boss may fight.
    Event<> OnActivateBoss;
    /// The participants' exit hooks; raised once by `CompleteEvent`, then emptied.
    Event<> OnEventComplete;
    /// Every participant has reached its base wait point.
    Event<> OnReachedWaitPoint;
    /// Every participant has reached its assemble point.
    Event<> OnAllReachedAssemblePointsStart;

protected:
    int _goToStartPointCharactersCount = 0;
    int _goToAssemblePointCharactersCount = 0;
    int _activeEventCharactersCount = 0;
    int _currentAssemblePointID = 0;
    InteractiveEvent _currentEvent = InteractiveEvent::Empty;

private:
    bool IsBossEvent() const;

    bool _hasParticipants = false;
    bool _isRunning = false;
};
