#pragma once

#include "platform/scene/Component.h"

class Animator;
class Foreman;

/// Drives the foreman's animation parameters from his events.
class ForemanAnimator : public Component {
public:
    // Set on the template; the animator of the object when left empty.
    Ref<Animator> _animator;

    void Init(Foreman& foreman, float moveSpeed);

protected:
    void OnDisable() override;

private:
    void StartMove(int speed);
    void StopMove();
    void IdleAction();
    void StartRaid();
    void StopRaid();
    void WaitForBuilding();
    void Building();
    void StopBuilding();
    /// "ActionID" drawn from 0 to 2, then the trigger.
    void TriggerWithAction(const char* trigger);

    Ref<Foreman> _foreman;
};
