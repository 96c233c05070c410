/*
 * Supplies the default resume for the four kinds of mover: each overload finds the agent on the
 * mover's object and sends it to that agent's idle state, or does nothing if there is no such
 * agent. A state that can pick up its work again overrides the overload for its mover.
 */
#include "characters/BaseState.h"

#include "characters/Character.h"
#include "characters/CharacterMover.h"
#include "characters/IdleState.h"
#include "combat/Enemy.h"
#include "combat/EnemyMover.h"
#include "combat/Golem.h"
#include "combat/GolemMover.h"
#include "combat/IdleEnemyState.h"
#include "combat/IdleGolemState.h"
#include "economy/IdleLumberState.h"
#include "economy/LumberMover.h"
#include "economy/Lumberjack.h"

Vec3 BaseState::Continue(CharacterMover& mover) {
    if (auto* character = mover.Object().Find<Character>()) character->ChangeState(KindOf<IdleState>(), true);
    return Vec3{0};
}

void BaseState::Continue(EnemyMover& mover) {
    if (auto* enemy = mover.Object().Find<Enemy>()) enemy->ChangeState(KindOf<IdleEnemyState>(), true);
}

void BaseState::Continue(GolemMover& mover) {
    if (auto* golem = mover.Object().Find<Golem>()) golem->ChangeState(KindOf<IdleGolemState>(), true);
}

void BaseState::Continue(LumberMover& mover) {
    if (auto* lumberjack = mover.Object().Find<Lumberjack>()) {
        lumberjack->ChangeState(KindOf<IdleLumberState>(), true);
    }
}
