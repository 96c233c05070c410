#pragma once

#include "platform/animation/AnimatorBehaviour.h"

class CharacterAnimator;
class LumberAnimator;

/// On the pick-up states, where a load is taken up in one go: leaving the state ends the collecting.
class PickUpAnimationBehaviour : public AnimatorBehaviour {
public:
    void OnStateExit(Animator& animator) override;
};

/// On the put-down state: leaving it ends the put-down.
class PutToStorageAnimationBehaviour : public AnimatorBehaviour {
public:
    void OnStateExit(Animator& animator) override;
};

/// On the tool-gathering states: leaving one puts the tool away, a colonist's or the lumberjack's.
class CollectingAnimationBehaviour : public AnimatorBehaviour {
public:
    void OnStateEnter(Animator& animator) override;
    void OnStateExit(Animator& animator) override;

private:
    bool _lookedUp = false;
    CharacterAnimator* _characterAnimator = nullptr;
    LumberAnimator* _lumberAnimator = nullptr;
};

/// On the build state: leaving it puts the hammer away.
class BuildAnimationState : public AnimatorBehaviour {
public:
    void OnStateEnter(Animator& animator) override;
    void OnStateExit(Animator& animator) override;

private:
    bool _lookedUp = false;
    CharacterAnimator* _characterAnimator = nullptr;
};

/// Makes the behaviours above known to the animation controllers by their names.
void RegisterAnimationBehaviours();
