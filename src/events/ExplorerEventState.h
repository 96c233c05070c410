#pragma once

#include "events/EventBaseState.h"
#include "platform/timing/Tween.h"

class Character;
class CharacterAnimator;
class CharacterMover;
class Explorer;
class InteractiveEventsContainer;
class Point;

/// The walk that the cave, party and excavation states share: to the base wait point, to an assemble point at the
/// site, to a start point at the site, and after the show to a finish point, where the character cheers and goes back
/// to its task. From the assemble point to the finish point the character is no fight target.
///
/// Each participant is counted once on each leg, however often a fight sends it back along it.
class ExplorerEventState : public EventBaseState {
public:
    /// The phases of the walk; the assemble point is the event wait point.
    enum class EventState : int {
        RunToBaseWaitPoint = 0,
        RunToEventWaitPoint = 1,
        RunToStartEventPoint = 2,
        RunToFinishEventPoint = 3,
        Excavate = 4,  // the excavation only
    };

    /// The explorer sites' container, the same one that `InitEvent` is given.
    void SetInteractiveEventContainer(InteractiveEventsContainer* container) { _eventsContainer = container; }

    void Enter() override;
    void Exit() override;
    void Pause() override;
    Vec3 Continue(CharacterMover& mover) override;
    using EventBaseState::Continue;
    void InitEvent(::EventContainer* eventContainer, Vec3 targetPosition, Vec3 waitPoint, bool startMove) override;
    using EventBaseState::InitEvent;
    void ExitFromEvent() override;
    void MoveToAssemblePoint() override;

    void Reached();
    void RunToEventStartPoint();
    void Dead();

    /// After the show, on the way to the finish point.
    bool IsWalkingOff() const { return _walkingOff; }
    EventState Phase() const { return _currentState; }

protected:
    ExplorerEventState(Character& character, CharacterMover& mover, CharacterAnimator* animator)
        : _character(character), _mover(mover), _animator(animator) {}

    /// True for the party and the excavation, which take their own start point from the container.
    virtual bool TakesOwnStartPoint() const { return true; }
    /// At the start point: the state's own work there.
    virtual void AtStartPoint() = 0;
    /// At the next dig point (the excavation only).
    virtual void AtDigPoint() {}
    /// The event is over: the state's own timers and tools go.
    virtual void Leave() {}

    /// Walks to the point and will face its look-at point; returns that.
    Vec3 RunTo(Point* point);
    /// Calls `call` after `seconds`, linked to the character; `timer` holds it and is cancelled first.
    void Schedule(Tween& timer, float seconds, std::function<void()> call);
    /// Where the character's finds appear: 3 m over it.
    Vec3 FindPosition() const;
    /// The site's show, for the dig and gem times and the finds.
    Explorer* SiteExplorer() const;

    Character& _character;
    CharacterMover& _mover;
    CharacterAnimator* _animator;
    InteractiveEventsContainer* _eventsContainer = nullptr;
    EventState _currentState = EventState::RunToBaseWaitPoint;
    Point* _eventAssemblePoint = nullptr;
    Point* _eventFinishPoint = nullptr;
    Point* _startEventPoint = nullptr;
    Tween _timerTween;  // the pending find

private:
    bool IsCurrent() const;
    void BindArrival();
    void Bind();
    void Unbind();
    void RunToFinishPoint();
    Vec3 RunToStartPoint();
    Vec3 WalkBackToWaitPoint();
    void Finish();

    bool _countedAtWaitPoint = false;
    bool _countedAtAssemblePoint = false;
    bool _walkingOff = false;
};
