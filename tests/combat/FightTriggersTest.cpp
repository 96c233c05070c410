/*
 * Checks who notices whom and who starts melee, using real trigger spheres on fighters that are
 * placed by hand. PutTriggers adds the spheres, and EventLog turns the events they raise into a
 * list of words that can be compared in order. The first group follows one worker and one foe
 * through approach, chase and escape; the second puts pairs of different kinds side by side to
 * test the rules of sides and states. Nothing is noticed until frames pass, so each change of
 * place or state is followed by Step before the log is read.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/WorkerScene.h"
#include "combat/BallonEnemy.h"
#include "combat/Enemy.h"
#include "combat/FightDetectionCollider.h"
#include "combat/FightStartCollider.h"
#include "combat/Golem.h"
#include "combat/GolemAnimator.h"
#include "combat/GolemMover.h"
#include "joystick_scene/KestEnemy.h"
#include "platform/animation/Animator.h"
#include "platform/navigation/NavAgent.h"
#include "platform/physics/Collider.h"
#include "support/Workers.h"

namespace {

using namespace worker_scene;

constexpr float kSight = 4;
constexpr float kReach = 0.9f;

/// Gives a fighter its sight (when `sight` > 0) and its reach, as the scenes do.
void PutTriggers(SceneObject& fighter, float sight, float reach = kReach) {
    // A sight of 0 leaves the fighter blind but still gives it a reach.
    if (sight > 0) {
        SceneObject& eye = fighter.AddChild("fight detection");
        eye.Add<SphereCollider>(sight, Vec3{0, 0.6f, 0}, true);
        eye.Add<FightDetectionCollider>();
    }
    SceneObject& arm = fighter.AddChild("fight reach");
    arm.Add<SphereCollider>(reach, Vec3{0, 0.6f, 0}, true);
    arm.Add<FightStartCollider>();
}

/// Writes down the combat events of a fighter, in order.
struct EventLog {
    std::vector<std::string> seen;
    Fighter* detected = nullptr;

    explicit EventLog(Fighter& fighter) {
        // The handlers capture this, so the log must stay at its address and live as long as the
        // fighter can raise events.
        fighter.OnActivateFightState.Bind(fighter, [this] { seen.push_back("activate"); });
        fighter.OnDetectTarget.Bind(fighter, [this](Fighter* other, bool) {
            seen.push_back("detect");
            detected = other;
        });
        fighter.OnRunToTarget.Bind(fighter, [this](Vec3) { seen.push_back("run"); });
        fighter.OnStartHitting.Bind(fighter, [this](Fighter*, FightStartCollider*) { seen.push_back("hit"); });
        fighter.OnExitFromTargetDetectionCollider.Bind(fighter, [this] { seen.push_back("lost"); });
    }
    // Hands over the entries and empties the list, so each check sees only what happened since the
    // previous one.
    std::vector<std::string> Take() { return std::exchange(seen, {}); }
};

/// A worker with its sight and reach, and an enemy of the joystick kind that only has a reach and is moved by hand.
class WorkerMeetsFoe : public WorkerScene {
protected:
    WorkerMeetsFoe() {
        PutTriggers(worker->Object(), kSight);
        // Starts at x = 20, far outside the sight of 4, so the first frame logs nothing before a
        // test moves it.
        SceneObject& object = Root().AddChild("foe", Vec3{20, 0, 0});
        foe = &object.Add<KestEnemy>();
        PutTriggers(object, 0);
        log = std::make_unique<EventLog>(*worker);
        Step();
    }

    // Moves the foe along x and lets two frames pass, so that the checks see the reaction to the
    // new place and not to the old one.
    void FoeAt(float x) {
        foe->Object().SetPosition(Vec3{x, 0, 0});
        Step();
        Step();
    }

    KestEnemy* foe = nullptr;
    std::unique_ptr<EventLog> log;
};

TEST_F(WorkerMeetsFoe, SightThenReachThenTheChaseAndTheEscape) {
    FoeAt(6);
    EXPECT_TRUE(log->Take().empty()) << "beyond the worker's sight";

    FoeAt(3);
    EXPECT_EQ(log->Take(), (std::vector<std::string>{"activate", "detect", "run"}));
    EXPECT_EQ(log->detected, foe);
    EXPECT_EQ(worker->Target.Get(), foe);
    EXPECT_TRUE(Is<FightState>());
    FoeAt(2.5f);
    EXPECT_TRUE(log->Take().empty()) << "a worker with a target looks for no other";

    auto* reach = worker->Object().FindInChildren<FightStartCollider>();
    FoeAt(1);
    EXPECT_EQ(log->Take(), (std::vector<std::string>{"hit"}));
    EXPECT_TRUE(reach->_isEnter);
    FoeAt(1.2f);
    EXPECT_TRUE(log->Take().empty()) << "one melee start while in reach";

    // Leaving reach but not sight raises only the run event: the target is kept, so there is no
    // new activation or detection.
    FoeAt(3);
    EXPECT_EQ(log->Take(), (std::vector<std::string>{"run"})) << "out of reach: the chase goes on, once";
    EXPECT_FALSE(reach->_isEnter);
    FoeAt(1);
    EXPECT_EQ(log->Take(), (std::vector<std::string>{"hit"})) << "back in reach without a second detection";

    // This jump from x = 1 leaves reach and sight together, so other events may come first; only
    // the final "lost" is fixed.
    FoeAt(10);
    const std::vector<std::string> escape = log->Take();
    ASSERT_FALSE(escape.empty());
    EXPECT_EQ(escape.back(), "lost");
    EXPECT_FALSE(Is<FightState>()) << "the worker's fight ends when its target leaves its sight";
    EXPECT_EQ(worker->Target.Get(), nullptr);
}

TEST_F(WorkerMeetsFoe, ATargetThatStopsBeingAliveWithoutDyingEndsTheFight) {
    for (bool hides : {false, true}) {
        SCOPED_TRACE(hides ? "leaves the map" : "stands where it is");
        // Both passes use the same foe, so what the previous pass changed is undone first; the
        // move to 20 at the end makes the next approach a fresh detection.
        foe->IsAlive = true;
        foe->Object().SetActive(true);
        FoeAt(3);
        ASSERT_TRUE(Is<FightState>());
        log->Take();

        // No death is raised: a leaver on the portal, an explorer at its assemble point.
        foe->IsAlive = false;
        if (hides) foe->Object().SetActive(false);
        Step();
        Step();
        EXPECT_EQ(log->Take(), (std::vector<std::string>{"lost"}));
        EXPECT_FALSE(Is<FightState>());
        EXPECT_EQ(worker->Target.Get(), nullptr);
        // Well within sight and reach, yet a target that is not alive must raise neither a
        // detection nor a hit.
        FoeAt(1);
        EXPECT_TRUE(log->Take().empty()) << "nor is it taken up again";
        FoeAt(20);
    }
}

TEST_F(WorkerMeetsFoe, ARaisedSightSeesTwiceAsFar) {
    auto* sight = worker->Object().FindInChildren<FightDetectionCollider>();
    // The factor takes the sight from 4 to 8, so a foe at 6, which goes unseen in the first test,
    // is now detected. DecreaseRadius with the same factor brings it back to 4.
    sight->RiseCollider(2);
    EXPECT_FLOAT_EQ(sight->Radius(), 2 * kSight);
    FoeAt(6);
    EXPECT_EQ(log->Take(), (std::vector<std::string>{"activate", "detect", "run"}));
    sight->DecreaseRadius(2);
    EXPECT_FLOAT_EQ(sight->Radius(), kSight);
}

/// Two bare fighters of chosen kinds, three metres apart: who sees whom, and who starts melee.
class FightTargetRules : public EngineTest {
protected:
    FightTargetRules() { BuildFlatGround(); }

    template <class F>
    F& Make(const std::string& name, float x) {
        SceneObject& object = Root().AddChild(name, Vec3{x, 0, 0});
        // Switched off while it is put together, so that the fighter and its triggers come to life
        // at the same time.
        object.SetActive(false);
        F& fighter = object.template Add<F>();
        PutTriggers(object, kSight);
        object.SetActive(true);
        return fighter;
    }

    /// A golem as his scene builds him, bought and awake: a bare one is dormant and blind.
    Golem& MakeGolem(const std::string& name, float x) {
        SceneObject& object = Root().AddChild(name, Vec3{x, 0, 0});
        object.SetActive(false);
        object.Add<NavAgent>();
        object.Add<Animator>(Controllers::Get("golem"));
        object.Add<GolemMover>();
        object.Add<GolemAnimator>();
        Golem& golem = object.Add<Golem>();
        PutTriggers(object, kSight);
        object.SetActive(true);
        // Init follows activation, and the position passed is the one where the golem already
        // stands.
        golem.Init(0, 1, Vec3{x, 0, 0}, 0);
        return golem;
    }
};

TEST_F(FightTargetRules, SidesDeathTargetsGuardsTheGolemAndTheBalloon) {
    // GolemToRaid and DeadFoe are not types of their own but a golem and a foe with one flag set.
    enum Kind { Worker, Foe, Guard, GolemKind, GolemToRaid, Balloon, DeadFoe };
    struct Case {
        const char* name;
        Kind a, b;
        bool aSees, bSees;
    };
    // Sight need not be mutual. A golem running to the raid point ignores the enemy, which still
    // sees him, and a worker sees the balloon while the balloon does not see the worker.
    const Case cases[] = {
        {"two of the player's side", Worker, Worker, false, false},
        {"two enemies", Foe, Foe, false, false},
        {"a worker and an enemy", Worker, Foe, true, true},
        {"a worker and a dead enemy", Worker, DeadFoe, false, false},
        {"the golem and an enemy", GolemKind, Foe, true, true},
        {"the golem and a guard", GolemKind, Guard, false, false},
        {"the golem on its way to the raid point", GolemToRaid, Foe, false, true},
        {"a worker and a balloon, which sees as the player's side", Worker, Balloon, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto make = [&](Kind kind, const std::string& name, float x) -> Fighter& {
            switch (kind) {
                case Worker: return Make<Fighter>(name, x);
                case Foe: return Make<KestEnemy>(name, x);
                case Guard: {
                    Enemy& guard = Make<Enemy>(name, x);
                    // This flag and those of the raid and death cases are set before the first
                    // Step, so the first frame already meets the fighter in its final state.
                    guard.IsGuarding = true;
                    return guard;
                }
                case GolemKind: return MakeGolem(name, x);
                case GolemToRaid: {
                    Golem& golem = MakeGolem(name, x);
                    golem.IsRunToRaid = true;
                    return golem;
                }
                case Balloon: return Make<BallonEnemy>(name, x);
                case DeadFoe: {
                    KestEnemy& dead = Make<KestEnemy>(name, x);
                    dead.IsAlive = false;
                    return dead;
                }
            }
            // Reached only by a value outside the enumeration; without it the lambda could end
            // without returning a reference.
            throw std::logic_error("no such kind");
        };
        Fighter& a = make(c.a, "a", 0);
        // Three apart is inside the sight of 4 on both sides, so a missing detection comes from
        // the rules and not from the distance.
        Fighter& b = make(c.b, "b", 3);
        EventLog logA(a), logB(b);
        Step();
        Step();
        EXPECT_EQ(!logA.seen.empty(), c.aSees);
        if (c.aSees) {
            EXPECT_EQ(logA.detected, &b);
        }
        EXPECT_EQ(!logB.seen.empty(), c.bSees);
        // Both fighters go, and a frame passes, while the logs are still in scope; the next pair
        // then starts without neighbours.
        a.Object().Destroy();
        b.Object().Destroy();
        Step();
    }
}

TEST_F(FightTargetRules, ABalloonIsHitButNeverStartsMeleeAndAGolemOnItsWayStartsNone) {
    Fighter& worker = Make<Fighter>("worker", 0);
    BallonEnemy& balloon = Make<BallonEnemy>("balloon", 1);
    Golem& golem = MakeGolem("golem", -1);
    KestEnemy& foe = Make<KestEnemy>("foe", -1.5f);
    EventLog workerLog(worker), balloonLog(balloon), golemLog(golem);
    // Targets are set by hand so that melee alone is tested: the worker, already having a target,
    // logs "hit" without any detection before it.
    worker.Target = &balloon;
    balloon.Target = &worker;
    golem.Target = &foe;
    // The foe is his target and only half a metre away, so it is this flag that holds back his
    // melee.
    golem.IsRunToRaid = true;
    Step();
    Step();
    EXPECT_EQ(workerLog.seen, (std::vector<std::string>{"hit"}));
    EXPECT_TRUE(balloonLog.seen.empty());
    EXPECT_TRUE(golemLog.seen.empty());
    EXPECT_FALSE(golem.Object().FindInChildren<FightStartCollider>()->_isEnter);
    // The balloon's two triggers take different sides: its reach counts it as an enemy, its sight
    // does not.
    EXPECT_TRUE(balloon.Object().FindInChildren<FightStartCollider>()->IsEnemy);
    EXPECT_FALSE(balloon.Object().FindInChildren<FightDetectionCollider>()->IsEnemy());
}

}  // namespace
