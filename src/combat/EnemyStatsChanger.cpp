/*
 * Each call raises one event at once, on the caller's stack, and stores nothing.
 */
#include "combat/EnemyStatsChanger.h"

void EnemyStatsChanger::ChangeDamage() { OnDamageChanged.Raise(); }
void EnemyStatsChanger::ChangeHealth() { OnHealthChange.Raise(); }
void EnemyStatsChanger::ChangeHitDelay() { OnHitDelayChange.Raise(); }
void EnemyStatsChanger::X2BoostEnableDisable() { OnBoost.Raise(); }
