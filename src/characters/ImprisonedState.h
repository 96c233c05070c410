#pragma once

#include <vector>

#include "characters/BaseState.h"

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
};
