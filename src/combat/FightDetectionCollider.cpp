#include "combat/FightDetectionCollider.h"

#include "characters/Fighter.h"
#include "combat/Enemy.h"
#include "combat/FightStartCollider.h"
#include "combat/Golem.h"
#include "joystick_scene/KestEnemy.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

void FightDetectionCollider::OnCreate() {
    _fighter = Object().FindInParents<Fighter>();
    const Fighter* fighter = _fighter.Get();
    _isEnemy = dynamic_cast<const Enemy*>(fighter) || dynamic_cast<const KestEnemy*>(fighter);
    _collider = Object().Find<SphereCollider>();
    // A fighter never sees its own reach.
    if (!fighter || !_collider) return;
    if (FightStartCollider* reach = fighter->Object().FindInChildren<FightStartCollider>()) {
        if (Collider* reachCollider = reach->Object().Find<Collider>()) {
            Physics::IgnoreContacts(*_collider.Get(), *reachCollider);
        }
    }
}

float FightDetectionCollider::Radius() const {
    const SphereCollider* sphere = _collider.Get();
    return sphere ? sphere->Radius() : 0.f;
}

void FightDetectionCollider::RiseCollider(float multiplier) {
    if (SphereCollider* sphere = _collider.Get()) sphere->SetRadius(sphere->Radius() * multiplier);
}

void FightDetectionCollider::DecreaseRadius(float multiplier) {
    if (SphereCollider* sphere = _collider.Get()) sphere->SetRadius(sphere->Radius() / multiplier);
}

FightStartCollider* FightDetectionCollider::OpponentReach(const Collider& other) const {
    FightStartCollider* reach = other.Object().Find<FightStartCollider>();
    if (!reach || reach->IsEnemy == _isEnemy) return nullptr;
    return reach;
}

bool FightDetectionCollider::MayEngage(const Fighter& opponent) const {
    const Fighter& own = *_fighter.Get();
    if (_isEnemy) {
        const auto* enemy = dynamic_cast<const Enemy*>(&own);
        return !(enemy && enemy->IsGuarding && dynamic_cast<const Golem*>(&opponent));
    }
    if (const auto* golem = dynamic_cast<const Golem*>(&own)) {
        if (golem->IsRunToRaid) return false;
        const auto* enemy = dynamic_cast<const Enemy*>(&opponent);
        return !(enemy && enemy->IsGuarding);
    }
    return true;
}

void FightDetectionCollider::OnTriggerStay(Collider& other) {
    // Runs every physics step for every overlap: the own fighter's flags come before any look at the other collider.
    Fighter* own = _fighter.Get();
    if (!own || !own->IsAlive) return;
    if (Fighter* target = own->Target.Get()) {
        // A target can stop being alive without a death (a leaver, an explorer at its assemble point): the fight
        // would hold its attacker for good, so it ends as when the target slips away.
        if (target->IsAlive) return;
        const FightStartCollider* reach = OpponentReach(other);
        if (reach && reach->Fighter() == target) own->OnExitFromTargetDetectionCollider.Raise();
        return;
    }
    if (!own->EnableToSearch) return;
    const FightStartCollider* reach = OpponentReach(other);
    if (!reach) return;
    Fighter* opponent = reach->Fighter();
    if (!opponent || !opponent->IsAlive || !MayEngage(*opponent)) return;

    own->OnActivateFightState.Raise();
    own->OnDetectTarget.Raise(opponent, false);
    own->OnRunToTarget.Raise(opponent->Position());
}

void FightDetectionCollider::OnTriggerExit(Collider& other) {
    Fighter* own = _fighter.Get();
    if (!own || !own->IsAlive) return;
    const Fighter* target = own->Target.Get();
    if (!target) return;
    const FightStartCollider* reach = OpponentReach(other);
    // Also a target that left while no longer alive: nothing else would end that fight.
    if (reach && reach->Fighter() == target) own->OnExitFromTargetDetectionCollider.Raise();
}
