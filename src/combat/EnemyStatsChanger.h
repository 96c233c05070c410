/*
 * Declares argument-free events that say only which kind of strength changed; a listener must
 * fetch the new value itself.
 */
#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

/// Announces changes of the enemies' strength.
class EnemyStatsChanger : public Component {
public:
    Event<> OnDamageChanged;
    Event<> OnHealthChange;
    Event<> OnHitDelayChange;
    Event<> OnBoost;

    void Init() {}
    void ChangeDamage();
    void ChangeHealth();
    void ChangeHitDelay();
    void X2BoostEnableDisable();
};
