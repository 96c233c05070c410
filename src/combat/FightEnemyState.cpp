/*
 * Runs an enemy's fight through the enemy's own events: a detected target is stored, contact
 * starts the swings, and each hit is passed on as damage to the target. The fight ends through
 * ExitFromFight, whether the target dies, slips out of sight or is found gone by the arrival check
 * or the repeating watch. Enter and Exit bracket the event bindings, while damage from safe zones
 * has a binding of its own that does not depend on them.
 */
#include "combat/FightEnemyState.h"

#include "characters/Fighter.h"
#include "combat/Enemy.h"
#include "combat/EnemyMover.h"
#include "combat/FightStartCollider.h"

namespace {

constexpr float kTurnSeconds = 0.2f;
constexpr float kWatchSeconds = 0.25f;  // how often a fight looks whether its target is still there
constexpr int kCaptiveFloor = 4;        // health below which the guards of the first captive never bring a character
constexpr int kFirstCaptiveID = 0;

}  // namespace

FightEnemyState::FightEnemyState(Enemy& enemy, EnemyMover& mover, FightStartCollider* fightCollider)
    : _enemy(enemy), _mover(mover), _fightCollider(fightCollider) {}

FightEnemyState::~FightEnemyState() { _lookTween.Kill(); }

void FightEnemyState::Subscribe() {
    // The flag keeps a repeated Enter from binding the handlers twice, which would count each hit
    // double.
    if (_subscribed) return;
    _enemy.OnTakeDamage.Add(this, &FightEnemyState::TakeDamage);
    _enemy.OnHitTarget.Add(this, &FightEnemyState::HitTarget);
    _enemy.OnDetectTarget.Add(this, &FightEnemyState::SetTarget);
    _enemy.OnStartHitting.Add(this, &FightEnemyState::StartHittingTarget);
    _enemy.OnExitFromTargetDetectionCollider.Add(this, &FightEnemyState::ExitFromFight);
    _enemy.OnReached.Add(this, &FightEnemyState::Reached);
    _subscribed = true;
}

void FightEnemyState::Unsubscribe() {
    if (!_subscribed) return;
    _enemy.OnTakeDamage.Remove(this, &FightEnemyState::TakeDamage);
    _enemy.OnHitTarget.Remove(this, &FightEnemyState::HitTarget);
    _enemy.OnDetectTarget.Remove(this, &FightEnemyState::SetTarget);
    _enemy.OnStartHitting.Remove(this, &FightEnemyState::StartHittingTarget);
    _enemy.OnExitFromTargetDetectionCollider.Remove(this, &FightEnemyState::ExitFromFight);
    _enemy.OnReached.Remove(this, &FightEnemyState::Reached);
    _subscribed = false;
}

void FightEnemyState::Enter() {
    _isExit = false;
    _enemy.EnableToSearch = false;
    Subscribe();
    Watch();
}

void FightEnemyState::Exit() {
    LeaveReach();
    ForgetTarget();
    _isExit = true;
    _enemy.EnableToSearch = true;
    Unsubscribe();
    _watchTween.Kill();
}

void FightEnemyState::LeaveReach() {
    if (FightStartCollider* reach = _fightCollider) reach->_isEnter = false;
}

void FightEnemyState::ForgetTarget() {
    // Must run before the target is cleared, or the old target would keep a binding to this state.
    if (Fighter* target = _enemy.Target) target->OnDead.Remove(this, &FightEnemyState::ExitFromFight);
    _enemy.Target = nullptr;
}

void FightEnemyState::SetTarget(Fighter* target, bool /*isOvertaking*/) {
    // A new target replaces the old; the old one's death must not end this fight.
    ForgetTarget();
    _enemy.Target = target;
    if (target) target->OnDead.Add(this, &FightEnemyState::ExitFromFight);
}

void FightEnemyState::StartHittingTarget(Fighter* /*target*/, FightStartCollider* /*collider*/) {
    _enemy.EnableToSearch = false;
    _enemy.StartHitting();
}

void FightEnemyState::HitTarget(int damage, int /*id*/) {
    Fighter* target = _enemy.Target;
    if (_enemy.IsGuarding && _enemy.GuardingID == kFirstCaptiveID && target) {
        const int health = target->CurrentHealth;
        // The target's health is held at 4. At health 10 a hit of 8 is cut to 6, and at health 4
        // or less the hit does nothing.
        if (health <= kCaptiveFloor) {
            damage = 0;
        } else if (health - damage <= kCaptiveFloor) {
            damage = health - kCaptiveFloor;
        }
    }
    if (target) target->OnTakeDamage.Raise(damage, true);
    _lookTween.Kill();
    // Read again because the damage may have killed the target, and its death can end this fight
    // and clear the target.
    target = _enemy.Target;
    if (target && _enemy.IsAlive) {
        // Uses the enemy's own height, so it turns toward the target without tilting up or down.
        const Vec3 look{target->Position().x, _enemy.Position().y, target->Position().z};
        _lookTween = Tweens::LookAt(_enemy.Object(), look, kTurnSeconds);
    }
}

void FightEnemyState::TakeDamage(int damage, bool /*byCharacter*/) {
    // Keeps further damage from running the death a second time.
    if (!_enemy.IsAlive) return;
    _enemy.CurrentHealth -= damage;
    if (_enemy.CurrentHealth <= 0) {
        _enemy.CurrentHealth = 0;
        _enemy.OnHealthChanged.Raise(static_cast<float>(_enemy.DefaultHealth), 0);
        Dead();
    }
    _enemy.OnHealthChanged.Raise(static_cast<float>(_enemy.DefaultHealth), static_cast<float>(_enemy.CurrentHealth));
}

void FightEnemyState::TakeDamageByTower(int damage) { TakeDamage(damage, true); }

void FightEnemyState::Dead() {
    _lookTween.Kill();
    // Cleared before the events below, so their listeners already see this enemy as dead and a
    // nested hit is ignored.
    _enemy.IsAlive = false;
    ExitFromSafeZone();
    _enemy.OnExitFromTargetDetectionCollider.Raise();
    _enemy.OnDead.Raise();
    // Cleared only after the raise, so every listener hears this death once and none stays bound
    // for another.
    _enemy.OnDead.Clear();
    _enemy.Dead(true);
}

void FightEnemyState::EnterToSafeZone() {
    if (_inSafeZone) return;
    _enemy.OnTakeDamageViaZone.Add(this, &FightEnemyState::TakeDamage);
    _inSafeZone = true;
}

void FightEnemyState::ExitFromSafeZone() {
    if (!_inSafeZone) return;
    _enemy.OnTakeDamageViaZone.Remove(this, &FightEnemyState::TakeDamage);
    _inSafeZone = false;
}

void FightEnemyState::ExitFromFight() {
    // Several triggers can report the end of one fight; those that come after Exit do nothing.
    if (_isExit) return;
    _enemy.StopHitting();
    LeaveReach();
    _enemy.OnStopFight.Raise();
    // Must come before ContinuePreviousState: it stops the agent and would cancel a move ordered
    // by the resumed state.
    _mover.ResetPath();
    _enemy.ContinuePreviousState();
}

bool FightEnemyState::TargetGone() const {
    const Fighter* target = _enemy.Target;
    // A target whose object is switched off counts as gone even if it is still marked alive.
    return !target || !target->IsAlive || !target->Object().IsActive();
}

void FightEnemyState::Reached() {
    if (_isExit || !_enemy.IsAlive) return;
    if (TargetGone()) {
        ExitFromFight();
        return;
    }
    const FightStartCollider* reach = _fightCollider;
    if (reach && reach->_isEnter) {
        // The arrival stood the mover down, and with it the swing begun at the contact: take it up again.
        _enemy.StartHitting();
        return;
    }
    // Arrived where the target was without touching it: run on to where it is now.
    _enemy.RunToFightTarget(_enemy.Target->Position());
}

void FightEnemyState::Watch() {
    _watchTween.Kill();
    // A single delay that re-arms itself while the target is there, so a lost target is noticed
    // within about a quarter of a second.
    _watchTween = Tweens::Delay(_enemy.Object(), kWatchSeconds, [this] {
                      if (_isExit) return;
                      // A target can stop being alive without a death (it leaves, or joins an event): end the fight.
                      if (TargetGone()) {
                          ExitFromFight();
                          return;
                      }
                      Watch();
                  }).LinkTo(*this);
}
