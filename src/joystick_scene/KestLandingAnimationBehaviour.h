#pragma once

#include "platform/animation/AnimatorBehaviour.h"
#include "platform/core/Ref.h"

class KestCharacter;

/// On the hero's fall out of the portal: it sinks and drifts toward the camera for the fall's time, then sets
/// "Landed". Leaving the fall puts the hero on the ground.
class KestLandingAnimationBehaviour : public AnimatorBehaviour {
public:
    static constexpr float kDriftDistance = 1;  // metres along the world's -z

    float _fallDuration = 0.7f;  // seconds

    void OnStateEnter(Animator& animator) override;
    void OnStateUpdate(Animator& animator) override;
    void OnStateExit(Animator& animator) override;

    bool IsLanded() const { return _isLanded; }

private:
    Ref<KestCharacter> _character;
    bool _lookedUp = false;
    float _currentFallTimer = 0;
    float _gravityFactor = 0;        // metres a second downward
    float _moveForwardDistance = 0;  // metres of drift left
    float _moveForwardGravity = 0;   // metres a second of drift
    bool _isLanded = false;
    bool _moveForward = false;
};
