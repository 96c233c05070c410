#pragma once

#include <vector>

#include "platform/scene/Component.h"

class PetSpawnGems;

/// Collects the pickups for the player: a while after every loot spawn, and after a pet starts offering gems, it taps
/// every pickup lying under its object, the loot parent, and every pet's gem spot.
class AutoCollect : public Component {
public:
    static constexpr int kPets = 4;

    // Set by the scene.
    float _delayForClick = 3;  // seconds of game time between a trigger and the taps
    std::vector<Ref<PetSpawnGems>> _pets;

    /// Starts one sweep; sweeps may overlap, each taps what is there when it fires.
    void AutoCollectAllNow();

protected:
    void OnStart() override;
    void OnDisable() override;

private:
    Routine Sweep();
    void Listen(bool add);
};
