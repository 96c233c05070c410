/*
 * Runs a foreman with real movement over flat ground and checks where he goes, what his animator
 * is told and when he emotes. The fixture builds him from his components, two idle points, a raid
 * point and a building site, and counts his arrivals and building emojis through his events. Tests
 * give an order, run until the next arrival or for a set time, and then look at state, position
 * and animator parameters. Time checks come in pairs just before and just after the expected
 * moment, so the lengths of the runs depend on each other.
 */
#include <string>
#include <vector>

#include "characters/AroundPlacer.h"
#include "characters/Foreman.h"
#include "characters/ForemanAnimator.h"
#include "characters/ForemanEmotions.h"
#include "characters/ForemanMover.h"
#include "economy/BuildingBase.h"
#include "economy/CollectableResource.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/navigation/NavAgent.h"
#include "platform/render/ParticleEffect.h"
#include "support/EngineTest.h"
#include "support/Workers.h"

namespace {

// Builds the controller in code with the parameters the tests read back. It has one state and no
// transitions, so nothing here uses up a trigger and a test can still find it set afterwards.
AnimatorController ForemanController() {
    AnimatorController controller;
    controller.name = "foreman";
    auto add = [&](const char* name, ParameterKind kind) {
        controller.parameters.push_back({name, ParameterIdOf(name), kind, 0});
    };
    add("MoveSpeed", ParameterKind::Int);
    add("ActionID", ParameterKind::Int);
    add("DoAction", ParameterKind::Trigger);
    add("MoveSpeedMultiplier", ParameterKind::Float);
    add("Fear", ParameterKind::Bool);
    add("WaitForBuilding", ParameterKind::Trigger);
    add("Build", ParameterKind::Trigger);
    add("StopBuild", ParameterKind::Trigger);
    // A clip without root motion, so that his own speed moves him.
    controller.states.push_back(AnimatorState{.name = "Idle", .motions = {{&Clips::Get("worker_idle")}}, .loop = true});
    return controller;
}

/// A foreman at the origin with two idle points, a raid point and a site whose foreman spot is at (0, 0, -10).
class ForemanTest : public EngineTest {
protected:
    ForemanTest() {
        BuildFlatGround();
        SceneObject& object = Root().AddChild("foreman");
        // Kept inactive until every component is added and the move speed is set, so that none of
        // them starts while the others are missing.
        object.SetActive(false);
        agent = &object.Add<NavAgent>();
        animator = &object.Add<Animator>(controller);
        object.Add<ForemanMover>()._moveSpeed = 10;
        object.Add<ForemanAnimator>();
        object.Add<ForemanEmotions>();
        foreman = &object.Add<Foreman>();
        object.SetActive(true);

        idlePoints = {&MakePoint("idle a", Vec3{8, 0, 0}), &MakePoint("idle b", Vec3{-8, 0, 0})};
        raidPoint = &MakePoint("raid", Vec3{0, 0, 10});
        // The site lies 4 units beyond the foreman's spot at -10, so the position checks can tell
        // walking to the spot from walking to the site itself.
        SceneObject& siteObject = Root().AddChild("site", Vec3{0, 0, -14});
        AroundPlacer& placer = siteObject.Add<AroundPlacer>();
        placer.SetForemanPosition(&MakePoint("foreman spot", Vec3{0, 0, -10}));
        site = &siteObject.Add<BuildingBase>();
        site->_placer = placer;

        foreman->OnReached.Bind(*foreman, [this] { ++arrivals; });
        foreman->OnBuilding.Bind(*foreman, [this] { ++builds; });
        // The handlers are bound before Init, which starts his idle life, so no arrival is missed
        // by the counter.
        foreman->Init({idlePoints[0], idlePoints[1]}, raidPoint);
        Step();
    }

    Point& MakePoint(const char* name, Vec3 at) {
        SceneObject& object = Root().AddChild(name, at);
        Point& point = object.Add<Point>();
        point._lookAtPoint = object.AddChild("look", Vec3{0, 0, 1});
        return point;
    }

    bool StandsAt(const Point& point) const { return Distance(foreman->Position(), point.Position()) < 0.2f; }
    // Waits for one more arrival than there were at the start, for at most `most` seconds. The
    // ASSERT leaves just this helper, so after a failure the calling test carries on with its next
    // line.
    void RunUntilArrived(float most = 5) {
        const int before = arrivals;
        for (float t = 0; t < most && arrivals == before; t += kFrame) Step();
        ASSERT_GT(arrivals, before) << "no arrival";
    }

    // Filled by its initialiser before the constructor body hands it to the Animator, and kept as
    // a member so that it lasts as long as the fixture does.
    AnimatorController controller = ForemanController();
    NavAgent* agent = nullptr;
    Animator* animator = nullptr;
    Foreman* foreman = nullptr;
    std::vector<Point*> idlePoints;
    Point* raidPoint = nullptr;
    BuildingBase* site = nullptr;
    int arrivals = 0;
    int builds = 0;
};

TEST_F(ForemanTest, HeWandersBetweenHisIdlePointsRestingAtEachAndNeverPicksTheSameTwice) {
    // The walk begins 2 + 0.3 = 2.3 s after Init. The checks at 2.2 s and 2.4 s sit on either side
    // of that.
    RunFor(2.2f);
    EXPECT_EQ(animator->GetInt("MoveSpeed"), 0) << "the walk starts 0.3 s after its order, 2 s after Init";
    RunFor(0.2f);
    EXPECT_EQ(animator->GetInt("MoveSpeed"), 1);
    EXPECT_EQ(animator->GetFloat("MoveSpeedMultiplier"), 10);
    // Null at first, so the first point he reaches passes the check for being a different one.
    Point* previous = nullptr;
    for (int walk = 0; walk < 4; ++walk) {
        RunUntilArrived();
        Point* now = foreman->CurrentPoint();
        EXPECT_TRUE(StandsAt(*now));
        EXPECT_NE(now, previous);
        EXPECT_EQ(animator->GetInt("MoveSpeed"), 0);
        previous = now;
        // The rest lasts 5 s and the walk starts 0.3 s after its order. After 4.9 s he still
        // stands there, and 0.5 s more brings him past 5.3 s and on his way.
        RunFor(4.9f);
        EXPECT_TRUE(StandsAt(*now)) << "rests 5 s";
        RunFor(0.5f);
    }
}

TEST_F(ForemanTest, ASiteCallsHimToItsSpotWhereHeWaitsThenBuildsWithTheEmojiRepeatingAndLeavesWhenItIsBuilt) {
    // The site has to be known before WaitForBuild, which sends him to that site's foreman spot.
    foreman->SetBuilding(site);
    foreman->WaitForBuild();
    EXPECT_EQ(foreman->CurrentState(), ForemanState::WaitForBuilding);
    Step();
    EXPECT_EQ(animator->GetInt("MoveSpeed"), 2) << "he runs at once";
    RunUntilArrived();
    EXPECT_LT(Distance(foreman->Position(), Vec3{0, 0, -10}), 0.2f);
    EXPECT_TRUE(animator->IsTriggerSet("WaitForBuilding"));

    foreman->StartBuilding();
    EXPECT_EQ(foreman->CurrentState(), ForemanState::Building);
    EXPECT_TRUE(animator->IsTriggerSet("Build"));
    EXPECT_EQ(builds, 1);
    // The first emoji comes with StartBuilding, the second at 8 s and the third at 13 s. The runs
    // end at 7.9, 8.1 and 13.1 s, just around those moments.
    RunFor(7.9f);
    EXPECT_EQ(builds, 1);
    RunFor(0.2f);
    EXPECT_EQ(builds, 2) << "again from 8 s";
    RunFor(5);
    EXPECT_EQ(builds, 3) << "and every 5 s";

    foreman->StopBuilding();
    EXPECT_EQ(foreman->CurrentState(), ForemanState::Idle);
    EXPECT_EQ(foreman->CurrentBuildingState(), ForemanBuildingState::Null);
    EXPECT_TRUE(animator->IsTriggerSet("StopBuild"));
    // Ten seconds would hold two more emojis at a 5 s rhythm, so a count that stays at 3 shows the
    // repeating has ended.
    RunFor(10);
    EXPECT_EQ(builds, 3) << "the emoji rolls stopped";
    EXPECT_TRUE(foreman->CurrentPoint() != nullptr) << "walks off 2 s later";
}

TEST_F(ForemanTest, ARaidSendsHimToCowerAndAfterwardsHeGoesBackToWhatHeWasDoing) {
    struct Case {
        const char* what;
        bool building;
    };
    // Both cases use the same foreman. The building case runs first and ends with StopBuilding,
    // which leaves him idle as the second case needs.
    for (const Case& c : {Case{"while building", true}, Case{"while idle", false}}) {
        SCOPED_TRACE(c.what);
        if (c.building) {
            foreman->SetBuilding(site);
            foreman->WaitForBuild();
            RunUntilArrived();
            foreman->StartBuilding();
        }
        foreman->ActivateRaid();
        EXPECT_EQ(foreman->CurrentState(), ForemanState::Raid);
        RunUntilArrived();
        EXPECT_TRUE(StandsAt(*raidPoint));
        EXPECT_TRUE(animator->GetBool("Fear"));

        foreman->DeactivateRaid();
        EXPECT_FALSE(animator->GetBool("Fear"));
        if (c.building) {
            // ContinueBuilding covers the way back from the raid point. On arrival he changes to
            // Building by himself, with no second StartBuilding call.
            EXPECT_EQ(foreman->CurrentState(), ForemanState::ContinueBuilding);
            RunUntilArrived();
            EXPECT_EQ(foreman->CurrentState(), ForemanState::Building);
            EXPECT_LT(Distance(foreman->Position(), Vec3{0, 0, -10}), 0.2f);
            foreman->StopBuilding();
        } else {
            EXPECT_EQ(foreman->CurrentState(), ForemanState::Idle);
            // The idle wait starts anew after a raid, so as after Init he is still standing at 2.2
            // s.
            RunFor(2.2f);
            EXPECT_EQ(animator->GetInt("MoveSpeed"), 0);
            RunUntilArrived();
            EXPECT_TRUE(StandsAt(*foreman->CurrentPoint()));
        }
    }
}

TEST_F(ForemanTest, EmojiOfAKindComeFromItsEntriesAtItsChance) {
    ForemanEmotions& emotions = foreman->Object().Get<ForemanEmotions>();
    ASSERT_EQ(emotions._typeSettings.size(), 4u);
    emotions._typeSettings[1].ShowChance = 40;
    // Starts at -1 to show that GetParticle writes it. The chance of 40 is handed back even while
    // the kind has no entry and the result is null.
    int chance = -1;
    EXPECT_EQ(emotions.GetParticle(ForemanEmotionType::WaitForBuilding, chance), nullptr);
    EXPECT_EQ(chance, 40);
    emotions._emojis.push_back({[](SceneObject& parent) -> ParticleEffect& {
                                    return parent.AddHiddenChild("wait").Add<ParticleEffect>(ParticleSettings::Hit());
                                },
                                ForemanEmotionType::WaitForBuilding});
    // The result points at the particle held inside the entry and is no copy of it, so the
    // addresses have to match.
    EXPECT_EQ(emotions.GetParticle(ForemanEmotionType::WaitForBuilding, chance), &emotions._emojis[0].Particle);
    EXPECT_EQ(emotions.GetParticle(ForemanEmotionType::Raid, chance), nullptr);
}

}  // namespace
