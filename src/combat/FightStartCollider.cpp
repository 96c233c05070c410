/*
 * Turns contacts between fighters' reaches into melee events on the own fighter. OnTriggerStay
 * raises OnStartHitting once, after which _isEnter holds further starts back; OnTriggerExit clears
 * that flag and raises OnRunToTarget with the target's position. Both filter through
 * IsTargetReach, so contact with anyone but the current living target changes nothing.
 */
#include "combat/FightStartCollider.h"

#include "characters/Fighter.h"
#include "combat/BallonEnemy.h"
#include "combat/Enemy.h"
#include "combat/FightDetectionCollider.h"
#include "combat/Golem.h"
#include "joystick_scene/KestEnemy.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

void FightStartCollider::OnCreate() {
    _fighter = Object().FindInParents<::Fighter>();
    const ::Fighter* fighter = _fighter.Get();
    _isBalloon = dynamic_cast<const BallonEnemy*>(fighter) != nullptr;
    IsEnemy = _isBalloon || dynamic_cast<const Enemy*>(fighter) || dynamic_cast<const KestEnemy*>(fighter);
    // A fighter never touches its own sight.
    Collider* own = Object().Find<Collider>();
    if (!fighter || !own) return;
    if (FightDetectionCollider* sight = fighter->Object().FindInChildren<FightDetectionCollider>()) {
        if (Collider* sightCollider = sight->Object().Find<Collider>()) Physics::IgnoreContacts(*own, *sightCollider);
    }
}

bool FightStartCollider::IsTargetReach(const Collider& other) const {
    const FightStartCollider* reach = other.Object().Find<FightStartCollider>();
    if (!reach || reach->IsEnemy == IsEnemy) return false;
    // Both trigger handlers check the own fighter for null before they call this, as it is
    // dereferenced unchecked here.
    const ::Fighter* target = _fighter.Get()->Target.Get();
    return target && reach->Fighter() == target && target->IsAlive;
}

void FightStartCollider::OnTriggerStay(Collider& other) {
    if (_isBalloon || _isEnter) return;
    ::Fighter* own = _fighter.Get();
    if (!own || !own->IsAlive || !IsTargetReach(other)) return;
    // A golem running back to his raid point passes enemies by; if they still touch once the flag
    // drops, a later stay call starts the melee.
    if (const auto* golem = dynamic_cast<const Golem*>(own); golem && golem->IsRunToRaid) return;
    // Set before the event, so that a listener calling Exit during it has the last word.
    _isEnter = true;
    own->OnStartHitting.Raise(own->Target.Get(), this);
}

void FightStartCollider::OnTriggerExit(Collider& other) {
    if (_isBalloon || !_isEnter) return;
    ::Fighter* own = _fighter.Get();
    if (!own || !own->IsAlive || !IsTargetReach(other)) return;
    _isEnter = false;
    own->OnRunToTarget.Raise(own->Target.Get()->Position());
}
