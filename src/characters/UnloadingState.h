#pragma once

#include "characters/BaseState.h"

class BackPack;
class Character;
class IBuild;

/// Walks to the trip's target, plays the put-down and delivers the backpack one unit at a time.
class UnloadingState : public BaseState {
public:
    UnloadingState(Character& character, BackPack& backPack);

    void SetUnloadingBuilding(IBuild* target);

    void Enter() override;
    void Exit() override;
    void Pause() override;
    Vec3 Continue(CharacterMover& mover) override;
    using BaseState::Continue;

private:
    void Bind();
    void Unbind();
    void ReachedToTarget();
    void Unload();

    Character& _character;
    BackPack& _backPack;
    Ref<IBuild> _unloadingBuilding;
};
