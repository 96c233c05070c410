#include "combat/EnemyContainer.h"

// Empty until the enemies are built.
void EnemyContainer::ActivateEventSpawnGroup() {}
void EnemyContainer::DeActivateEventSpawnGroup() {}
