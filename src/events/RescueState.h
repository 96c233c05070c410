#pragma once

#include <functional>

#include "events/EventBaseState.h"

class Character;
class CharacterMover;
class SceneObject;

/// A character freeing a captive. It gathers at its base wait point with the others, runs to its run point beside the
/// prison once everybody has gathered, and the first to arrive frees the captive; the rest celebrate as they arrive.
/// Guards it meets on the way pause it for their fight.
class RescueState : public EventBaseState {
public:
    /// Within this many metres of its run point a rescuer celebrates at once.
    static constexpr float kCelebrateDistance = 2;

    RescueState(Character& character, CharacterMover& mover, std::function<void()> lookAtTarget);

    /// The captive to face at the end.
    void SetSavingCharacter(SceneObject* savingCharacter);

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
    void Dead();

    bool HasGathered() const { return _isReachStartPoint; }
    bool IsEventComplete() const { return _isEventComplete; }

private:
    void Bind();
    void Unbind();
    void ListenForArrival();
    bool IsCurrent() const;
    void Celebrate();

    Character& _character;
    CharacterMover& _mover;
    std::function<void()> _lookAtTargetDelegate;
    Ref<SceneObject> _savingCharacter;
    bool _isReachStartPoint = false;
    bool _isEventComplete = false;
    // The rescue ended while this rescuer fought: the end of that fight takes it back to its task.
    bool _finishedWhilePaused = false;
};
