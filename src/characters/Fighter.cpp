#include "characters/Fighter.h"

#include <cmath>

#include "characters/Character.h"
#include "characters/FightState.h"
#include "combat/BallonEnemy.h"
#include "combat/Enemy.h"
#include "combat/FightEnemyState.h"
#include "combat/FightGolemState.h"
#include "combat/Golem.h"
#include "combat/HPBar.h"
#include "platform/animation/AnimationEvents.h"
#include "platform/animation/Animator.h"

void Fighter::SetHealthBar(HPBar* bar) { _healthBar = bar; }

void Fighter::OnCreate() {
    IsAlive = true;
    EnableToSearch = true;
    // The attack clips' hit event, with the hit id.
    AnimationEvents::Listen(*this, "HitTarget", [this](const AnimationEvent& event) { HitTarget(event.intValue); });
}

void Fighter::OnEnable() {
    IsAlive = true;
    if (HPBar* bar = _healthBar.Get()) OnHealthChanged.Add(bar, &HPBar::RenderBar);
}

void Fighter::OnDisable() {
    // The fight-activation handler comes back only with the next initialisation.
    OnHealthChanged.Clear();
    OnActivateFightState.Clear();
}

void Fighter::InitFighter(int damage, int health, Fighter& fighter, bool isRespawn) {
    IsAlive = true;
    // A balloon only needs to count as a living combatant.
    if (dynamic_cast<BallonEnemy*>(&fighter)) return;

    if (auto* animator = Object().Find<Animator>()) animator->SetFloat("HitSpeed", _hitSpeed);
    if (!isRespawn) {
        CurrentHealth = health;
        DefaultHealth = health;
        _startHealth = health;
        Damage = damage;
    }

    OnActivateFightState.Clear();
    IsEnableToHealOnSafeZone = true;
    EnableToSearch = true;
    IsEnableToContinueTask = true;
    IsEnableToStartEvent = true;
    IsHealingOnSafeZone = false;

    if (auto* character = dynamic_cast<Character*>(&fighter)) {
        OnActivateFightState.Bind(*character, [character] {
            character->PauseCurrentTask();
            character->ChangeState(KindOf<FightState>(), false);
        });
    } else if (auto* enemy = dynamic_cast<Enemy*>(&fighter)) {
        OnActivateFightState.Bind(*enemy, [enemy] {
            enemy->PauseCurrentTask();
            enemy->ChangeState(KindOf<FightEnemyState>(), false);
        });
    } else if (auto* golem = dynamic_cast<Golem*>(&fighter)) {
        OnActivateFightState.Bind(*golem, [golem] {
            golem->PauseCurrentTask();
            golem->ChangeState(KindOf<FightGolemState>(), false);
        });
    }
}

void Fighter::RiseStats(int damageMultiplier, int healthMultiplier) {
    _damageMultiplier = damageMultiplier;
    _healthMultiplier = healthMultiplier;
    CurrentHealth *= healthMultiplier;
    DefaultHealth *= healthMultiplier;
    Damage *= damageMultiplier;
    TellHealth();
}

void Fighter::ResetStats() {
    // A factor of 0 cannot be undone; leave the values rather than divide by it.
    if (_healthMultiplier != 0) {
        CurrentHealth /= _healthMultiplier;
        DefaultHealth /= _healthMultiplier;
    }
    if (_damageMultiplier != 0) Damage /= _damageMultiplier;
    TellHealth();
}

void Fighter::UpdateHealth(int multiplier) {
    const int oldFull = DefaultHealth;
    DefaultHealth = multiplier * _startHealth;
    if (oldFull > 0) {
        // The share in per cent, as the bar shows it, then applied to the new full health.
        const float share = static_cast<float>(CurrentHealth) * 100.f / static_cast<float>(oldFull) / 100.f;
        CurrentHealth = static_cast<int>(std::ceil(share * static_cast<float>(DefaultHealth)));
    } else {
        // No share to keep: a fighter without health so far starts the new one full.
        CurrentHealth = DefaultHealth;
    }
    TellHealth();
}

void Fighter::HitTarget(int id) { OnHitTarget.Raise(Damage, id); }

void Fighter::TellHealth() {
    if (DefaultHealth != CurrentHealth) {
        OnHealthChanged.Raise(static_cast<float>(DefaultHealth), static_cast<float>(CurrentHealth));
    }
}
