/*
 * Moves the hero from code while the fall state plays. Entry works out constant speeds, each
 * update applies them and counts the time down, and exit sets the height to 0. The landed flag
 * lets the trigger be set once per entry and stops the movement after it.
 */
#include "joystick_scene/KestLandingAnimationBehaviour.h"

#include "joystick_scene/KestCharacter.h"
#include "platform/animation/Animator.h"
#include "platform/timing/Time.h"

namespace {
constexpr ParameterId kLanded = Animator::Id("Landed");
}  // namespace

void KestLandingAnimationBehaviour::OnStateEnter(Animator& animator) {
    // The search is made on the first entry only, even if it finds no hero.
    if (!_lookedUp) {
        _lookedUp = true;
        _character = animator.Object().Find<KestCharacter>();
    }
    _isLanded = false;
    _moveForward = true;
    _moveForwardDistance = kDriftDistance;
    _currentFallTimer = _fallDuration;
    // The one metre of drift is spread over half the fall: 1 / (0.7 * 0.5) is about 2.86 metres a
    // second for 0.35 seconds.
    _moveForwardGravity = 1 / (_fallDuration * 0.5f);
    const KestCharacter* hero = _character;
    const float height = hero ? hero->Position().y : 0;
    // From 6 metres the speed is 6 / 0.84, about 7.14, so 0.7 seconds cover 5 metres and the exit
    // removes the last one.
    _gravityFactor = height / (_fallDuration * 1.2f);
}

void KestLandingAnimationBehaviour::OnStateUpdate(Animator& animator) {
    KestCharacter* hero = _character;
    if (_isLanded || !hero) return;
    const float seconds = Time::Delta();
    _currentFallTimer -= seconds;
    SceneObject& body = hero->Object();
    Vec3 at = body.Position();
    at.y -= _gravityFactor * seconds;
    if (_moveForward) {
        const float drift = _moveForwardGravity * seconds;
        at.z -= drift;
        _moveForwardDistance -= drift;
        if (_moveForwardDistance <= 0) _moveForward = false;
    }
    body.SetPosition(at);
    if (_currentFallTimer <= 0) {
        animator.SetTrigger(kLanded);
        _isLanded = true;
    }
}

void KestLandingAnimationBehaviour::OnStateExit(Animator&) {
    // The fall takes the hero most of the way down; the landing sets it on the ground.
    if (KestCharacter* hero = _character) {
        const Vec3 at = hero->Position();
        hero->Object().SetPosition(Vec3{at.x, 0, at.z});
    }
}
