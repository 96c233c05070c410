#pragma once

#include "events/EventBaseState.h"

class Character;
class CharacterMover;
class Point;

/// A character in a boss fight. It walks in three legs, each begun for everybody once the last one has reported at
/// the previous: its base wait point, an assemble point facing the boss, and its fighting point round the boss. From
/// there the fight colliders take over.
class RaidBossState : public EventBaseState {
public:
    enum class EventState : int {
        RunToBaseWaitPoint = 0,
        RunToEventWaitPoint = 1,   // on the way to the assemble point
        RunToStartEventPoint = 2,  // on the way to the fighting point
        Fighting = 3,
    };

    RaidBossState(Character& character, CharacterMover& mover);

    /// This character's fighting point; set before `InitEvent`.
    void SetEventPoint(Point* point) { _eventStartPoint = point; }

    void Enter() override;
    void Exit() override;
    void Pause() override;
    Vec3 Continue(CharacterMover& mover) override;
    using EventBaseState::Continue;
    void InitEvent(::EventContainer* eventContainer, Vec3 targetPosition, Vec3 waitPoint, bool startMove) override;
    using EventBaseState::InitEvent;
    void ExitFromEvent() override;
    void MoveToAssemblePoint() override;

    void MoveToStartEventPoint();
    void Reached();
    void Dead();

    EventState Phase() const { return _currentState; }

private:
    void Bind();
    void Unbind();
    /// Runs to the point and will face its look-at point; returns that.
    Vec3 RunTo(Point* point);

    Character& _character;
    CharacterMover& _mover;
    Point* _eventStartPoint = nullptr;
    Point* _assemblePoint = nullptr;
    EventState _currentState = EventState::RunToBaseWaitPoint;
    bool _isReachStartPoint = false;
    // Set when the boss fell while the character fought something else: the event is over for it, and the resume
    // after that fight goes straight on to the task from before the event.
    bool _finishedWhilePaused = false;
};
