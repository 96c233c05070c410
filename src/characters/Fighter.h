#pragma once

#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

class FightStartCollider;
class HPBar;

/// The base of every combatant: health, damage, the current opponent, whether it is alive, the permission flags that
/// the states and the task logic read, and the combat events through which fight colliders, fight states, health bars
/// and event states talk to one another. Of these events the fighter itself raises only `OnHealthChanged` and
/// `OnHitTarget`.
class Fighter : public Component {
public:
    /// The combatant's kind; characters key their saved values by it.
    int ID() const { return _id; }
    void SetID(int id) { _id = id; }
    /// The attack animation's speed, written to the animator's "HitSpeed" at each initialisation.
    float HitSpeed() const { return _hitSpeed; }
    void SetHitSpeed(float speed) { _hitSpeed = speed; }
    /// Optional; while the fighter is enabled the bar follows `OnHealthChanged`.
    void SetHealthBar(HPBar* bar);
    int StartHealth() const { return _startHealth; }

    /// Called by every combatant's own initialisation with itself as `fighter`. A respawn keeps health and damage.
    /// Every other call resets the flags and installs the one fight-activation handler of the combatant's kind.
    void InitFighter(int damage, int health, Fighter& fighter, bool isRespawn);
    /// Multiplies current and full health by `healthMultiplier` and damage by `damageMultiplier`, and remembers both.
    void RiseStats(int damageMultiplier, int healthMultiplier);
    /// Undoes the last `RiseStats` (integer division that truncates).
    void ResetStats();
    /// Full health becomes `multiplier` times the start health; current health keeps its share of full health,
    /// rounded up.
    void UpdateHealth(int multiplier);
    /// The attack animation's hit event: raises `OnHitTarget(Damage, id)`.
    void HitTarget(int id);

    Event<> OnActivateFightState;
    /// Full health, current health.
    Event<float, float> OnHealthChanged;
    /// Damage, dealt by a character.
    Event<int, bool> OnTakeDamage;
    /// Damage, hit id.
    Event<int, int> OnHitTarget;
    Event<> OnDead;
    /// The opponent, whether it overtakes.
    Event<Fighter*, bool> OnDetectTarget;
    /// The opponent and the reach collider that touched it.
    Event<Fighter*, FightStartCollider*> OnStartHitting;
    /// The opponent's position.
    Event<Vec3> OnRunToTarget;
    Event<> OnExitFromTargetDetectionCollider;

    int Damage = 0;
    int DefaultHealth = 0;
    Ref<Fighter> Target;
    int CurrentHealth = 0;
    /// Fight colliders pass over a fighter that is not alive.
    bool IsAlive = false;
    /// The detection collider looks for an opponent only while this is set and `Target` is empty.
    bool EnableToSearch = false;
    /// May take up or resume a task.
    bool IsEnableToContinueTask = false;
    /// True while the safe-zone healing runs.
    bool IsHealingOnSafeZone = false;
    /// Kept by every state switch.
    bool IsEnableToStartEvent = false;
    /// The safe-zone healing may start and go on.
    bool IsEnableToHealOnSafeZone = false;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Raises `OnHealthChanged` when health is not full.
    void TellHealth();

    int _id = 0;
    float _hitSpeed = 1;
    Ref<HPBar> _healthBar;
    int _startHealth = 0;
    // 1 until the first `RiseStats`, so that an early `ResetStats` changes nothing.
    int _damageMultiplier = 1;
    int _healthMultiplier = 1;
};
