/*
 * Takes one enemy at a time through its life: wandering, fighting, dying, going back to the pool,
 * being reused and guarding a captive. The pool calls MakeEnemy when it needs a new instance,
 * Spawn activates what the pool hands out, and Detect stands in for the triggers by raising their
 * events in order. Time passes only through Step and RunFor, so waits are checked by stopping just
 * before and just after they end. Several tests count event bindings, because a binding left over
 * from an earlier life would double every blow.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/WorkerScene.h"
#include "combat/Enemy.h"
#include "combat/EnemyAnimator.h"
#include "combat/EnemyMover.h"
#include "combat/EnemyStats.h"
#include "combat/FightEnemyState.h"
#include "combat/GuardingEnemyState.h"
#include "combat/IdleEnemyState.h"
#include "platform/core/Pool.h"

namespace {

using worker_scene::WorkerScene;

/// One worker and a pool of enemies on flat ground; the fight triggers' events are raised by hand.
class EnemyLife : public WorkerScene {
protected:
    EnemyLife()
        : pool([this]() -> Enemy& { return MakeEnemy(); }, {}, [](Enemy& enemy) { enemy.Object().SetActive(false); }) {
        worker->InitFighter(1, 10, *worker, false);
    }

    Enemy& MakeEnemy() {
        // The object starts hidden so that its components and fields are complete before
        // SetActive(true) brings it to life; Init then gives the enemy the pool it returns to.
        SceneObject& object = Root().AddHiddenChild("enemy " + std::to_string(made++), Vec3{10, 0, 10});
        object.Add<NavAgent>();
        EnemyStats& enemyStats = object.Add<EnemyStats>();
        enemyStats._damage = 3;
        enemyStats._health = 6;
        EnemyMover& enemyMover = object.Add<EnemyMover>();
        EnemyAnimator& enemyAnimator = object.Add<EnemyAnimator>();
        Enemy& enemy = object.Add<Enemy>();
        enemy._mover = &enemyMover;
        enemy._animator = &enemyAnimator;
        enemy._waitTime = 4;
        enemy._recordActions = true;
        enemy.IsTest = true;
        object.SetActive(true);
        enemy.Init(&pool);
        return enemy;
    }

    Enemy& Spawn() {
        Enemy& enemy = pool.Get();
        enemy.Activate(true, true);
        return enemy;
    }

    template <class State>
    static bool In(const Enemy& enemy) {
        // Compares pointers: the current state must be this enemy's own instance of State, not
        // merely one of the same type.
        return enemy.CurrentState() == enemy.GetState<State>();
    }

    /// The detection sphere meets `target`, as the fight triggers tell it.
    static void Detect(Enemy& enemy, Fighter& target) {
        enemy.OnActivateFightState.Raise();
        enemy.OnDetectTarget.Raise(&target, false);
        enemy.OnRunToTarget.Raise(target.Position());
    }

    // Declared before the pool so that it is already zero should the pool call MakeEnemy while it
    // is being constructed.
    int made = 0;
    Pool<Enemy> pool;
};

TEST_F(EnemyLife, AWandererAsksForAPathASecondAfterSpawningWalksItAndWaitsAtItsEnd) {
    Enemy& enemy = Spawn();
    EXPECT_TRUE(In<IdleEnemyState>(enemy));
    EXPECT_EQ(enemy.State, EnemyState::Idle);
    // The checks at 0.9 and 1.1 seconds bracket the one-second delay before the first request for
    // a path.
    RunFor(0.9f);
    EXPECT_TRUE(enemy.ActionList.empty());
    RunFor(0.2f);
    ASSERT_EQ(enemy.ActionList, (std::vector<std::string>{"Calculate From Idle Enter", "Calculate"}));

    // It walks to the end of the path, then stands for exactly its wait before asking again.
    EXPECT_FALSE(enemy.IsStand());
    // The frame limit makes an enemy that never arrives fail the assertion below instead of
    // looping forever.
    for (int frame = 0; frame < 1000 && !enemy.IsStand(); ++frame) Step();
    ASSERT_TRUE(enemy.IsStand());
    const std::size_t asked = enemy.ActionList.size();
    RunFor(3.9f);
    EXPECT_EQ(enemy.ActionList.size(), asked);
    RunFor(0.2f);
    // With a wait of 4 seconds nothing is logged by 3.9, and by 4.1 a request has added two
    // entries, the first of them naming its cause.
    ASSERT_EQ(enemy.ActionList.size(), asked + 2);
    EXPECT_EQ(enemy.ActionList[asked], "Calculate From Reached");
    EXPECT_FALSE(enemy.IsStand());
}

TEST_F(EnemyLife, FightsAWorkerToItsFloorThenGoesBackToWandering) {
    Enemy& enemy = Spawn();
    worker->Object().SetPosition(Vec3{12, 0, 10});
    worker->OnActivateFightState.Raise();
    worker->OnDetectTarget.Raise(&enemy, false);
    Detect(enemy, *worker);
    EXPECT_TRUE(In<FightEnemyState>(enemy));
    EXPECT_EQ(enemy.State, EnemyState::Fighting);
    EXPECT_EQ(enemy.Target.Get(), worker);
    EXPECT_FALSE(enemy.EnableToSearch);

    // Blows of 3 on a worker of 10: 7, 4, then beaten at its floor of 2.
    for (int blow = 0; blow < 3 && In<FightEnemyState>(enemy); ++blow) enemy.HitTarget(0);
    // The loop stops early if the enemy leaves its fight state, so no blow lands after the worker
    // is beaten.
    EXPECT_FALSE(worker->IsAlive);
    EXPECT_TRUE(In<IdleEnemyState>(enemy));
    EXPECT_EQ(enemy.Target.Get(), nullptr);
    EXPECT_TRUE(enemy.EnableToSearch);
}

TEST_F(EnemyLife, DiesOnceAndIsReusedFromItsPoolWithOneBindingOfEach) {
    Enemy& enemy = Spawn();
    int deaths = 0;
    enemy.OnDead.Bind(enemy, [&deaths] { ++deaths; });
    enemy.TakeDamageByTower(4);
    EXPECT_EQ(enemy.CurrentHealth, 2);
    // The first strike takes 6 to 2; this one exceeds what is left, and health stops at 0 instead
    // of reaching -3.
    enemy.TakeDamageByTower(5);
    enemy.TakeDamageByTower(5);  // a second strike after the killing one
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(enemy.CurrentHealth, 0);
    EXPECT_EQ(enemy.State, EnemyState::Dead);
    // Death clears the bindings of OnDead, including the one made by this test.
    EXPECT_EQ(enemy.OnDead.Count(), 0);

    // The body is still shown 1.4 seconds after death and is hidden and back in the pool by 1.6.
    RunFor(1.4f);
    EXPECT_TRUE(enemy.Object().IsActiveSelf());
    RunFor(0.2f);
    EXPECT_FALSE(enemy.Object().IsActiveSelf());
    EXPECT_TRUE(pool.IsFree(enemy));

    Enemy& again = Spawn();
    // Everything below is about leftovers of the first life, so it means something only if the
    // pool returns the same instance.
    ASSERT_EQ(&again, &enemy);
    EXPECT_EQ(again.CurrentHealth, 6);
    EXPECT_EQ(again.State, EnemyState::Idle);
    EXPECT_EQ(again.OnRunToTarget.Count(), 1);

    // In a fight after its reuse it takes each blow once and deals each once.
    Detect(again, *worker);
    EXPECT_EQ(again.State, EnemyState::Fighting);
    // A second binding left from the first life would take this blow twice and leave 4 instead of
    // 5; likewise the sum below would be 6 instead of 3.
    again.OnTakeDamage.Raise(1, true);
    EXPECT_EQ(again.CurrentHealth, 5);
    int taken = 0;
    worker->OnTakeDamage.Bind(*worker, [&taken](int damage, bool) { taken += damage; });
    again.HitTarget(0);
    EXPECT_EQ(taken, 3);
}

TEST_F(EnemyLife, AShownBossAndAHiddenWandererShownAgainStillChase) {
    Enemy& enemy = Spawn();
    enemy.Object().SetActive(false);
    enemy.Object().SetActive(true);
    EXPECT_EQ(enemy.OnRunToTarget.Count(), 1);
    enemy.OnRunToTarget.Raise(Vec3{14, 0, 10});
    EXPECT_EQ(enemy.State, EnemyState::Fighting);
    EXPECT_TRUE(enemy.Agent()->HasPath());

    enemy.Object().SetActive(false);
    enemy.InitBoss(nullptr, "Boss", 2, 20);
    EXPECT_EQ(enemy.OnRunToTarget.Count(), 1);
    EXPECT_EQ(enemy.CurrentHealth, 20);
}

TEST_F(EnemyLife, AFightWithATargetThatStopsBeingAliveWithoutDyingEnds) {
    Enemy& enemy = Spawn();
    Fighter& leaver = Root().AddChild("leaver", Vec3{12, 0, 10}).Add<Fighter>();
    Step();
    Detect(enemy, leaver);
    ASSERT_TRUE(In<FightEnemyState>(enemy));
    // Only the flag changes and OnDead is not raised, so the enemy has to notice by itself that
    // its target is no longer valid.
    leaver.IsAlive = false;  // it leaves the map, or joins an event, without a death
    RunFor(0.3f);
    EXPECT_TRUE(In<IdleEnemyState>(enemy));
    EXPECT_EQ(enemy.Target.Get(), nullptr);
    EXPECT_TRUE(enemy.EnableToSearch);
}

TEST_F(EnemyLife, AChaserThatArrivesWithoutContactRunsOnToItsTarget) {
    Enemy& enemy = Spawn();
    Fighter& runner = Root().AddChild("runner", Vec3{12, 0, 10}).Add<Fighter>();
    Step();
    Detect(enemy, runner);
    // The enemy was sent to (12, 0, 10) and is not told of this move, so it must look up its
    // target's position again when it finds nobody there.
    runner.Object().SetPosition(Vec3{16, 0, 14});
    RunFor(5);
    EXPECT_TRUE(In<FightEnemyState>(enemy));
    EXPECT_LT(Distance(enemy.Position(), runner.Position()), 0.5f);
}

TEST_F(EnemyLife, AGuardOfTheFirstCaptiveNeverBringsACharacterBelowFour) {
    struct Case {
        int guarding;
        int health;
        int dealt;
    };
    // Guard 0 keeps the captive at 4 or more: a blow of 8 on 10 is cut to 6, on 5 to 1, and on 20
    // it lands in full. At 4 or below it deals 0, and guard 1 has no such floor.
    const Case cases[] = {{0, 10, 6}, {0, 5, 1}, {0, 4, 0}, {0, 2, 0}, {0, 20, 8}, {1, 10, 8}, {1, 4, 8}};
    Enemy& enemy = Spawn();
    enemy.ActivateGuarding(0);
    EXPECT_TRUE(In<GuardingEnemyState>(enemy));
    enemy.Damage = 8;
    Fighter& captive = Root().AddChild("rescuer").Add<Fighter>();
    Step();
    int dealt = 0;
    // The value is overwritten, not summed. After the case that deals 1, the expected 0 shows that
    // the event is raised even for an empty blow.
    captive.OnTakeDamage.Bind(captive, [&dealt](int damage, bool) { dealt = damage; });
    for (const Case& c : cases) {
        enemy.GuardingID = c.guarding;
        enemy.Target = &captive;
        captive.CurrentHealth = c.health;
        // Called on the state itself, so the enemy need not have entered its fight state for the
        // damage rule to run.
        enemy.GetState<FightEnemyState>()->HitTarget(enemy.Damage, 0);
        EXPECT_EQ(dealt, c.dealt) << "guard of " << c.guarding << " at " << c.health;
    }
}

}  // namespace
