#pragma once

#include <vector>

#include "characters/BaseState.h"
#include "platform/timing/Tween.h"

class Character;
class CharacterMover;
class NavAgent;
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

private:
    void RequestPath();
    void PathFound(const std::vector<Vec3>& path);
    void Reached();

    Character& _character;
    CharacterMover& _mover;
    Ref<NavAgent> _agent;
    Ref<SceneObject> _spawnPoint;
    float _waitOnPointDuration = 6;  // seconds of rest at a point, plus a random 1 to 3
    bool _isActive = false;
    Tween _retryTimer;
    Tween _restTimer;
};
