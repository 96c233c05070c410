#pragma once

#include "platform/scene/Component.h"

/// The crystal's endless idle bob: its local height goes to 1 over 2 s and back, linearly, for as long as it lives.
class CrystalBob : public Component {
public:
    /// Metres, local: where the crystal rests while its zone waits for the first activation.
    static constexpr float kRestHeight = 0.5f;

    /// Kills a running bob and starts it again.
    void StartAnimation();
    /// Kills the bob; the crystal stays where the bob left it.
    void StopAnimation();

private:
    void OnCreate() override { StartAnimation(); }
    /// Enabling it again does not restart the bob.
    void OnDisable() override { StopAnimation(); }

    Tween _bob;
};
