/*
 * While entered, this state listens to its character's combat events and turns them into movement,
 * animation, damage and task changes. Entering binds the handlers and leaving unbinds them. The
 * opponent is kept in the character's own `Target`, with two handlers of this state on that
 * opponent's `OnDead`. A fight that ends through the opponent goes back to the previous task,
 * while the character's own defeat sends it to heal.
 */
#include "characters/FightState.h"

#include "characters/AbilitiesParticles.h"
#include "characters/Character.h"
#include "characters/CharacterAnimator.h"
#include "characters/CharacterEmotions.h"
#include "characters/CharacterMover.h"
#include "characters/LevelSystemCharacter.h"
#include "combat/FightStartCollider.h"
#include "frame/AudioManager.h"
#include "platform/physics/Collider.h"

namespace {

constexpr float kBeatenShare = 0.2f;  // of full health, where a character is beaten
constexpr float kWinEmotionDelay = 0.2f;

}  // namespace

FightState::FightState(Character& character, CharacterAnimator& animator, CharacterMover& mover,
                       FightStartCollider* fightStartCollider, AbilitiesParticles* abilitiesParticles)
    : _character(character),
      _animator(animator),
      _mover(mover),
      _fightStartCollider(fightStartCollider),
      _bodyCollider(character.Object().Find<Collider>()),
      _abilitiesParticles(abilitiesParticles) {}

void FightState::Bind() {
    // Removing first keeps a second Enter without an Exit from registering the handlers twice,
    // which would count each hit double.
    Unbind();
    _character.OnDetectTarget.Add(this, &FightState::SetTarget);
    _character.OnStartHitting.Add(this, &FightState::StartHittingTarget);
    _character.OnHitTarget.Add(this, &FightState::HitTarget);
    _character.OnTakeDamage.Add(this, &FightState::TakeDamage);
    _character.OnExitFromTargetDetectionCollider.Add(this, &FightState::ExitFromFight);
    _character.OnStartFight.Add(this, &FightState::DrawWeapon);
}

void FightState::Unbind() {
    _character.OnDetectTarget.Remove(this, &FightState::SetTarget);
    _character.OnStartHitting.Remove(this, &FightState::StartHittingTarget);
    _character.OnHitTarget.Remove(this, &FightState::HitTarget);
    _character.OnTakeDamage.Remove(this, &FightState::TakeDamage);
    _character.OnExitFromTargetDetectionCollider.Remove(this, &FightState::ExitFromFight);
    _character.OnStartFight.Remove(this, &FightState::DrawWeapon);
}

void FightState::Enter() {
    AbilitiesParticles* particles = _abilitiesParticles;
    if (particles && _character.IsAbilityEnable(ParamCharForUpdgrade::Health)) particles->PlayHealParticle();
    _winEmotionTimer.Kill();
    if (Collider* body = _bodyCollider) body->SetEnabled(false);
    // The detection collider reads this flag, so it looks for no further opponent until Exit sets
    // it again.
    _character.EnableToSearch = false;
    Bind();
}

void FightState::Exit() {
    LeaveReach();
    _animator.DeactivateTool();
    // Searching needs an empty `Target` as well as the flag set below, so both are restored here.
    ForgetTarget();
    if (Collider* body = _bodyCollider) body->SetEnabled(true);
    _character.EnableToSearch = true;
    _character.IsEnableToHealOnSafeZone = true;
    Unbind();
}

void FightState::LeaveReach() {
    if (AbilitiesParticles* particles = _abilitiesParticles) particles->StopParticle();
    if (FightStartCollider* reach = _fightStartCollider) reach->_isEnter = false;
}

void FightState::SetTarget(Fighter* target, bool /*isOvertaking*/) {
    // A second opponent replaces the first; the first one's death must not end the new fight.
    ForgetTarget();
    _character.Target = target;
    if (!target) return;
    target->OnDead.Add(this, &FightState::ExitFromFight);
    target->OnDead.Add(this, &FightState::PlayEmotion);
}

// Takes back exactly the two handlers that SetTarget added, then empties `Target`; with no
// opponent it only does the latter.
void FightState::ForgetTarget() {
    if (Fighter* target = _character.Target) {
        target->OnDead.Remove(this, &FightState::ExitFromFight);
        target->OnDead.Remove(this, &FightState::PlayEmotion);
    }
    _character.Target = nullptr;
}

void FightState::StartHittingTarget(Fighter* /*target*/, FightStartCollider* /*collider*/) {
    _mover.ResetPath();
    // The weapon is drawn through this event, because Bind ties it to DrawWeapon.
    _character.OnStartFight.Raise();
}

void FightState::DrawWeapon() { _animator.ActivateWeapon(); }

void FightState::HitTarget(int damage, int /*id*/) {
    Fighter* target = _character.Target;
    if (!target) return;
    _character.SetLookAtTargetPosition(target->Position(), true);
    if (AudioManager* audio = AudioManager::instance) audio->Play("punch");
    // Damage is not subtracted here: the opponent's own listeners decide what it costs. `true`
    // marks it as dealt by a character.
    target->OnTakeDamage.Raise(damage, true);
}

void FightState::TakeDamage(int damage, bool /*byCharacter*/) {
    _character.CurrentHealth -= damage;
    // With 100 full health the floor is 20: a hit of 15 at 30 health leaves 15, which is lifted to
    // 20, and the character is beaten. Landing exactly on 20 also counts as beaten. A fractional
    // floor such as 10.4 is cut to 10.
    const float floor = static_cast<float>(_character.DefaultHealth) * kBeatenShare;
    if (floor >= static_cast<float>(_character.CurrentHealth)) {
        if (floor > static_cast<float>(_character.CurrentHealth)) _character.CurrentHealth = static_cast<int>(floor);
        Dead();
    }
    // Raised after the clamping, so listeners get the floor and not the lower value.
    _character.OnHealthChanged.Raise(static_cast<float>(_character.DefaultHealth),
                                     static_cast<float>(_character.CurrentHealth));
}

void FightState::Dead() {
    _character.OnStopFight.Raise();
    _character.OnDead.Raise();
    // Cleared only after the raise, so the current listeners hear this defeat once and must
    // subscribe again for another.
    _character.OnDead.Clear();
    _character.IsAlive = false;
    _mover.ResetPath();
    _character.GoHealing();
}

// Reached both by the opponent's death and by the event for leaving the detection collider.
void FightState::ExitFromFight() {
    LeaveReach();
    _character.OnStopFight.Raise();
    _mover.ResetPath();
    _character.ContinuePreviousTask();
}

void FightState::PlayEmotion() {
    // One win emotion at most is pending; Enter kills it too, so it cannot play into a new fight.
    _winEmotionTimer.Kill();
    _winEmotionTimer = Tweens::Delay(_character.Object(), kWinEmotionDelay, [this] {
                           _character.PlayEmotion(EmotionType::Win, false);
                       }).LinkTo(*this);
}
