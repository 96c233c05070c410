#pragma once

#include <vector>

#include "characters/BaseState.h"
#include "platform/timing/Tween.h"

class Character;
class CharacterAnimator;
class CharacterMover;
class SavingCharacterHandler;
class SceneObject;

/// A captive waiting for rescue: paces between its prison's points, waves or sits now and then, and calls for help.
class ImprisonedState : public BaseState {
public:
    ImprisonedState(Character& character, CharacterMover& mover, CharacterAnimator& animator);

    void Enter() override;
    void Exit() override;

    void SetIdlePoints(const std::vector<Ref<SceneObject>>& points, SavingCharacterHandler* handler);
    void PlayFinishEventAnimation();
    void PlyTutorAnimation();

private:
    void Walk();
    void Reached();
    /// Turns toward the colony and restarts the pleas.
    void Wave();
    void ResumeAfter(float seconds);
    void SchedulePhrase();
    void StopPacing();

    Character& _character;
    CharacterMover& _mover;
    CharacterAnimator& _animator;
    Ref<SavingCharacterHandler> _savingCharacterHandler;
    std::vector<Ref<SceneObject>> _movePoints;
    int _currentPointID = 0;
    float _phraseDelay = 30;  // seconds between two pleas, plus a random 0 to 5
    Tween _waitTimer;
    Tween _phraseTimer;
    Tween _lookTween;
};
