/*
 * Keeps the spawned enemies in the order they were added.
 */
#include "joystick_scene/KestEnemyContainer.h"

#include <algorithm>

#include "joystick_scene/KestEnemy.h"

void KestEnemyContainer::Add(KestEnemy& enemy) { _enemies.emplace_back(enemy); }

// Matches by address, not by value; an enemy that is not listed changes nothing.
void KestEnemyContainer::Subtract(const KestEnemy& enemy) {
    const auto found = std::find_if(_enemies.begin(), _enemies.end(),
                                    [&enemy](const Ref<KestEnemy>& listed) { return listed.Get() == &enemy; });
    if (found != _enemies.end()) _enemies.erase(found);
}
