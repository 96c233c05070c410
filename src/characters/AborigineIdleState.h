#pragma once

#include "characters/BaseState.h"

class Character;
class CharacterMover;
class SceneObject;

/// A native summoned but not working: wanders on short random paths around its spawn point.
class AborigineIdleState : public BaseState {
public:
    AborigineIdleState(Character& character, CharacterMover& mover);

    void Enter() override;
    void Exit() override;
    void Pause() override;
    using BaseState::Continue;
    void Continue(EnemyMover& mover) override;

    void SetSpawnPoint(SceneObject& point);
};
