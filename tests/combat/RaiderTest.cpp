/*
 * Follows single raiders through plundering, fighting, rallying and dying, and checks the
 * storage's stock and raider count along with the logs on their hips. A test arms a storage, which
 * also starts an empty raid, then sends a raider from the pool and lets time run. Hits, fights and
 * deaths are raised by hand as events on the raider. The storage, the raid container and the
 * raider's raiding state have to agree after each step.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/WorkerScene.h"
#include "combat/Enemy.h"
#include "combat/EnemyAnimator.h"
#include "combat/EnemyMover.h"
#include "combat/EnemyResourceHandler.h"
#include "combat/EnemyStats.h"
#include "combat/FightEnemyState.h"
#include "combat/Raid.h"
#include "combat/RaidContainer.h"
#include "combat/RaidingBaseEnemyState.h"
#include "platform/core/Pool.h"

namespace {

using worker_scene::WorkerScene;
using Raiding = RaidingBaseEnemyState;

constexpr float kTake = 0.5f;  // seconds between two takes of the raid
constexpr float kLogStep = 0.25f;
const Vec3 kRally{-10, 0, -10};

/// A wood storage with its ring, a raid container that hands it out, and raiders that carry logs on their hips.
class Raider : public WorkerScene {
protected:
    // The pool makes raiders through MakeRaider only when one is asked for, so the callback may
    // capture this although the fixture is still being built. Its last callback switches a
    // raider's object off.
    Raider()
        : pool([this]() -> Enemy& { return MakeRaider(); }, {}, [](Enemy& enemy) { enemy.Object().SetActive(false); }) {
        raids = &Root().AddChild("raids").Add<RaidContainer>();
        raids->_subtractingDelay = kTake;
        // A wave of nobody: the raiders here are sent by hand.
        raids->_raids.emplace_back(raids->Object().AddChild("raid").Add<Raid>());
        // The log has a place of its own, 0.1 up and 0.2 back; the tests expect carried logs to
        // keep that height and shift only along x.
        raids->_resourcePrefabs.push_back([](SceneObject& parent) -> SceneObject& {
            return parent.AddChild("log", Vec3{0, 0.1f, -0.2f});
        });
    }

    /// A storage with `stock` units of a capacity of 20, so that each take is one unit.
    ResourceStorage& Arm(int stock) {
        // The storage is registered before the raid starts, so the container has it to hand out
        // from the beginning.
        ResourceStorage& storage = MakeStorage(ResourceType::Tree, stock, 20);
        raids->_storages.emplace_back(storage);
        raids->StartRaid(0);
        return storage;
    }

    // Components and their references are set up while the object is hidden. Init comes after it
    // is switched on and gives the enemy the pool it belongs to.
    Enemy& MakeRaider() {
        SceneObject& object = Root().AddHiddenChild("raider", Vec3{10, 0, 10});
        object.Add<NavAgent>()._speed = 8;
        EnemyStats& stats = object.Add<EnemyStats>();
        stats._damage = 1;
        stats._health = 5;
        EnemyResourceHandler& handler = object.Add<EnemyResourceHandler>();
        handler._woodHandler = &object.AddChild("hips");
        handler._woodAddition = kLogStep;
        Enemy& enemy = object.Add<Enemy>();
        enemy._mover = &object.Add<EnemyMover>();
        enemy._animator = &object.Add<EnemyAnimator>();
        enemy._resourcehandler = &handler;
        enemy.IsTest = true;
        object.SetActive(true);
        enemy.Init(&pool);
        return enemy;
    }

    // The order matters: the raider is taken from the pool, activated, and only then sent to the
    // raid. The rally point is passed along for when there is nothing left to plunder.
    Enemy& Send() {
        Enemy& enemy = pool.Get();
        enemy.Activate(true, true);
        enemy.GoToRaid(*raids, kRally, kTake);
        return enemy;
    }

    static Raiding& State(Enemy& enemy) { return *enemy.GetState<Raiding>(); }
    // Ignores height, so a difference in y between a raider and its rally point does not count.
    static float Distance2D(Vec3 a, Vec3 b) { return Length(Vec3{a.x - b.x, 0, a.z - b.z}); }

    RaidContainer* raids = nullptr;
    Pool<Enemy> pool;
};

TEST_F(Raider, PlundersTheStorageUntilItsBudgetIsSpentCarryingTenLogsInALineThenRalliesAndStands) {
    // 14 units at one per half second take 7 s, which leaves about 3 of the 10 s for the walk. 14
    // is also more than the ten logs a raider can carry, so the cap is reached.
    ResourceStorage& storage = Arm(14);
    Enemy& raider = Send();
    ASSERT_EQ(raider.CurrentState(), &State(raider));
    EXPECT_EQ(State(raider).Storage(), &storage);

    RunFor(4);
    EXPECT_EQ(storage.RaidersCount(), 1u) << "arrived and taking";
    EXPECT_FALSE(raider.EnableToSearch) << "a plunderer looks for no fight";
    RunFor(6);
    EXPECT_EQ(storage.CurrentAmount(), 0);
    // The budget for raiders is separate from the stock and must be used up as well.
    EXPECT_EQ(storage.SubtractCountToRaid(), 0);
    const std::vector<Ref<SceneObject>>& logs = State(raider).Carried();
    ASSERT_EQ(logs.size(), Raiding::kMaxCarried);
    EXPECT_FLOAT_EQ(logs[0]->LocalPosition().x, 0) << "the first keeps its own place";
    for (std::size_t n = 1; n < logs.size(); ++n) {
        // Log n sits n steps along the line: log 2 at 0.5, the tenth, with index 9, at 2.25.
        EXPECT_FLOAT_EQ(logs[n]->LocalPosition().x, static_cast<float>(n) * kLogStep);
        EXPECT_FLOAT_EQ(logs[n]->LocalPosition().y, 0.1f);
    }

    // Sent away with its loot: to the rally point, one step 2 s after arriving, then it stands.
    EXPECT_EQ(State(raider).Storage(), nullptr);
    EXPECT_EQ(State(raider).CurrentEventState(), Raiding::EventState::RunToPoint);
    EXPECT_TRUE(raider.EnableToSearch);
    RunFor(5);
    EXPECT_LE(Distance2D(raider.Position(), raider.RaidPoint()), 5.f);
    RunFor(3);
    // Taken 8 s after the raider was seen leaving, when its one extra step is over; the comparison
    // below is exact, so any later movement fails.
    const Vec3 stand = raider.Position();
    EXPECT_LE(Distance2D(stand, raider.RaidPoint()), 6.f);
    RunFor(5);
    EXPECT_EQ(raider.Position(), stand) << "it moves once, then waits to be killed";
    EXPECT_EQ(State(raider).Carried().size(), Raiding::kMaxCarried);
}

TEST_F(Raider, AHitStopsThePlunderAFightHaltsTheDrainAndTheEndOfTheFightBringsItBack) {
    // 18 units last 9 s of taking, so stock is left both when the fight breaks in and when the
    // raider returns.
    ResourceStorage& storage = Arm(18);
    Enemy& raider = Send();
    RunFor(5);
    ASSERT_EQ(storage.RaidersCount(), 1u);
    // Used twice: the load must not change during the fight and must have grown after the return.
    const std::size_t carried = State(raider).Carried().size();
    ASSERT_GT(carried, 0u);

    raider.OnTakeDamage.Raise(1, true);
    EXPECT_TRUE(raider.EnableToSearch) << "hit: it searches for its attacker";
    EXPECT_EQ(storage.RaidersCount(), 1u) << "still taking until a fight starts";

    // The hit alone does not change the state. It takes the call to fight and then a target for
    // the raider to leave the storage.
    raider.OnActivateFightState.Raise();
    raider.OnDetectTarget.Raise(worker, false);
    ASSERT_NE(raider.CurrentState(), &State(raider));
    EXPECT_EQ(storage.RaidersCount(), 0u);
    const int left = storage.CurrentAmount();
    RunFor(2);
    EXPECT_EQ(storage.CurrentAmount(), left) << "no raider at the storage, no takes";
    EXPECT_EQ(State(raider).Carried().size(), carried) << "nor any loot";

    // The worker walks off: the fight ends and the raider goes back to the same storage.
    worker->IsAlive = false;
    // Gives the fight time to notice that its target is gone; the 4 s further down cover the walk
    // back and some takes.
    RunFor(0.5f);
    ASSERT_EQ(raider.CurrentState(), &State(raider));
    EXPECT_EQ(State(raider).Storage(), &storage);
    RunFor(4);
    EXPECT_EQ(storage.RaidersCount(), 1u);
    EXPECT_LT(storage.CurrentAmount(), left);
    EXPECT_GT(State(raider).Carried().size(), carried);
}

// Both ways out have to clean up alike, whether the death event is raised or the raider is removed
// without it.
TEST_F(Raider, DeathOrReleaseDropsTheLootAndFreesTheStorage) {
    for (const bool dies : {true, false}) {
        SCOPED_TRACE(dies ? "killed" : "taken by the bubble, without a death");
        ResourceStorage& storage = Arm(18);
        Enemy& raider = Send();
        RunFor(5);
        ASSERT_EQ(storage.RaidersCount(), 1u);
        // Carried logs are children of the hips, so an empty child list later proves that the loot
        // is gone from the scene.
        SceneObject& hips = *raider.Object().FindDescendant("hips");
        ASSERT_FALSE(hips.Children().empty());

        if (dies) {
            raider.OnDead.Raise();
        } else {
            raider.FastDead();
        }
        Step();
        EXPECT_EQ(storage.RaidersCount(), 0u);
        EXPECT_TRUE(hips.Children().empty());
        const int left = storage.CurrentAmount();
        RunFor(2);
        EXPECT_EQ(storage.CurrentAmount(), left);
        // The next round arms a storage of its own; with the old one still listed, the new raider
        // could be sent there.
        raids->_storages.clear();
        raider.Object().SetActive(false);
    }
}

}  // namespace
