#pragma once

#include "platform/animation/AnimatorBehaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class Character;
class DialogueUI;
class SceneObject;

// The behaviours of a colonist's arrival through the portal and of the first start's opening walk.

/// On the fall out of the portal: after the fall's time it tells the roster that a colonist has landed, so that the
/// next arrival comes or the portal closes, and sets "Landed".
class LandingAnimationBehaviour : public AnimatorBehaviour {
public:
    float _fallDuration = 0.7f;  // seconds from entering the fall to the landing

    void OnStateEnter(Animator& animator) override;
    void OnStateUpdate(Animator& animator) override;

private:
    bool _lookedUp = false;
    Ref<Character> _character;
    float _currentFallTimer = 0;
    bool _isLanded = false;
};

/// On the first start's look-around: the two opening phrases and the tutorial-started report.
class LookAround : public AnimatorBehaviour {
public:
    static constexpr const char* kFirstPhrase = "Phrases/startph_0";
    static constexpr const char* kSecondPhrase = "Phrases/startph_1";

    void OnStateEnter(Animator& animator) override;

private:
    Ref<DialogueUI> _dialogue;
};

/// On the first start's walk: turns toward the crystal and, once within reach of it, sets "ActivateZone". The walking
/// clip carries the character forward.
class WalkToActivate : public AnimatorBehaviour {
public:
    static constexpr float kReach = 1.3f;  // metres from the crystal

    void OnStateEnter(Animator& animator) override;
    void OnStateUpdate(Animator& animator) override;

private:
    bool _lookedUp = false;
    Ref<SceneObject> _walker;
    Ref<SceneObject> _crystal;
};

/// On the crystal's activation: leaving it clears the start flags, so that the sequence does not run again.
class ActivateZone : public AnimatorBehaviour {
public:
    void OnStateExit(Animator& animator) override;
};
