#pragma once

#include "characters/BaseState.h"

class BackPack;
class IBuild;
class Lumberjack;

/// The lumberjack carries his backpack to the warehouse, puts it down unit by unit and asks for his next trip.
class UnloadingLumberState : public BaseState {
public:
    UnloadingLumberState(Lumberjack& lumberjack, BackPack& backPack);

    /// The building of this unload; he faces the centre of its stand ring.
    void SetUnloadingBuilding(IBuild& building);

    void Enter() override;
    void Exit() override;

private:
    void Arrived();
    void Unloaded();

    Lumberjack& _lumberjack;
    BackPack& _backPack;
    Ref<IBuild> _unloadingBuilding;
};
