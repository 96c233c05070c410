/*
 * Drives one worker through its special states, among them idling, the last run to the portal,
 * captivity, wandering and guarding, and checks what shows from outside: times, target points and
 * counters. Time is simulated: a test steps frames and advances its own clock, and handlers bound
 * to events stamp their entries from it. Watch turns changes of the look point into a list of
 * walks, and subtracting the arrival before a walk gives the pause. The boosted run is tested
 * differently, by raising the worker's events by hand.
 */
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/CharactersContainer.h"
#include "characters/FreeCharacterIdle.h"
#include "characters/WorkerScene.h"
#include "events/SavingCharacterHandler.h"
#include "frame/EventManager.h"
#include "platform/render/ParticleEffect.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Text.h"

namespace {

using namespace worker_scene;

/// A rescue handler that counts the pleas it is asked for, with the time of each.
class Pleas : public SavingCharacterHandler {
public:
    // Must point at a non-empty vector before the first plea, because both handlers read its last
    // element without a check.
    std::vector<float>* clock = nullptr;
    std::vector<float> idle;
    std::vector<float> wave;
    void SayIdlePhrase(float /*delay*/) override { idle.push_back(clock->back()); }
    void SayWavePhrase(float /*delay*/) override { wave.push_back(clock->back()); }
};

// Keeps the clock and the records of one test. Handlers bound to the worker capture the fixture
// and read the same clock that Watch advances.
class SpecialStatesTest : public WorkerScene {
protected:
    /// Steps for `seconds`, noting the time and every new point the worker turns to walk to.
    void Watch(float seconds) {
        // Rounded, because a float quotient just below a whole number would lose a frame if it
        // were truncated.
        const int frames = static_cast<int>(std::lround(seconds / kFrame));
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            // The clock moves after the step, so a handler that runs inside Step stamps the time
            // at which the frame began, while a walk found below gets the time at which it ended.
            // A measured pause can therefore be one frame too long, which the upper bounds in the
            // tests allow for.
            now.back() += kFrame;
            // An arrival only lowers the point to the worker's own height; a new walk moves it.
            const Vec3 look = worker->LookAtPoint();
            if (look.x != lastLook.x || look.z != lastLook.z) {
                lastLook = worker->LookAtPoint();
                walks.push_back({now.back(), lastLook});
            }
        }
    }

    struct Walk {
        float at;
        Vec3 to;
    };
    // One element, advanced in place and never appended to, so back() is valid from the start.
    std::vector<float> now{0};
    // Set this to the worker's current look point before the first Watch. Otherwise the point it
    // already looks at may be recorded as walk 0 and shift every later index.
    Vec3 lastLook{};
    std::vector<Walk> walks;
    std::vector<float> arrivals;
};

TEST_F(SpecialStatesTest, AnIdleWorkerPlaysAnIdleActionEveryTenToSixteenSeconds) {
    Animator& model = worker->Object().Get<Animator>();
    worker->ChangeState<IdleState>(true);
    std::vector<float> actions;
    bool wasIdle = model.IsInState("Idle");
    for (int frame = 0; frame < static_cast<int>(60 / kFrame); ++frame) {
        Step();
        now.back() += kFrame;
        const bool idle = model.IsInState("Idle");
        // Counts the moment of leaving Idle, not the frames spent outside it, so a long action is
        // noted once.
        if (wasIdle && !idle) actions.push_back(now.back());
        wasIdle = idle;
    }
    // With at most about 16 s between actions, the third falls near 48 s at the latest, inside the
    // 60 s watched.
    ASSERT_GE(actions.size(), 3u);
    float last = 0;
    for (float at : actions) {
        // Gaps run from start to start. The first one runs from zero, the moment the idle state
        // was entered.
        EXPECT_GE(at - last, 10 - kFrame);
        EXPECT_LE(at - last, 16 + 2 * kFrame);
        last = at;
    }
    worker->ChangeState<CollectState>(true);
    const std::size_t before = actions.size();
    RunFor(20);
    EXPECT_EQ(actions.size(), before);  // the timer went with the idle state
}

TEST_F(SpecialStatesTest, TheFinalRunMakesTheWorkerUntouchableAndReportsItsArrivalOnce) {
    EventManager& bus = Root().AddChild("bus").Add<EventManager>();
    CharactersContainer& roster = Root().AddHiddenChild("roster").Add<CharactersContainer>();
    Step();
    int reports = 0;
    bus.OnCountPlaybableCharactersChanged.Bind(bus, [&] { ++reports; });
    worker->GoOnFinalPortal(Vec3{4, 0, 0}, roster);
    EXPECT_FALSE(worker->IsAlive || worker->EnableToSearch || worker->IsEnableToStartEvent);
    // Stops at the first report, so the distance below is measured on arrival; 600 frames bound
    // the wait if no report comes.
    for (int frame = 0; frame < 600 && reports == 0; ++frame) Step();
    EXPECT_EQ(reports, 1);
    EXPECT_LT(glm::distance(worker->Position(), Vec3{4, 0, 0}), 1.f);
    // A second arrival, raised by hand while the portal state is still current, must not be
    // reported again.
    worker->OnReached.Raise();
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(Is<GoToFinalPortalState>());
}

TEST_F(SpecialStatesTest, ACaptivePacesItsPrisonPausesAndPleads) {
    Pleas& pleas = Root().AddChild("prison").Add<Pleas>();
    pleas.clock = &now;
    const std::vector<Ref<SceneObject>> points{Root().AddChild("p0", Vec3{3, 0, 0}),
                                               Root().AddChild("p1", Vec3{0, 0, 3}),
                                               Root().AddChild("p2", Vec3{-3, 0, 0})};
    worker->OnReached.Bind(*worker, [this] { arrivals.push_back(now.back()); });
    lastLook = worker->LookAtPoint();
    worker->SetImprisoned(true, false, points, &pleas);
    Watch(240);

    ASSERT_GE(walks.size(), 6u);
    // Nobody walks before walk 0, so its time is the opening wait of 3 s, counted from the
    // imprisonment at clock zero.
    EXPECT_NEAR(walks[0].at, 3, 2 * kFrame);
    std::set<int> pauses;
    for (std::size_t i = 0; i < walks.size(); ++i) {
        // The points are visited in list order and round again: walks 0, 1 and 2 go to p0, p1 and
        // p2, and walk 3 returns to p0.
        EXPECT_EQ(walks[i].to, points[i % 3]->Position()) << "walk " << i;
        if (i == 0) continue;
        // The pause runs from the arrival just before this walk.
        float arrived = 0;
        // Arrivals are stored in time order, so the last one that passes the test is the latest
        // before this walk.
        for (float at : arrivals) {
            if (at < walks[i].at) arrived = at;
        }
        // Rounding to whole seconds hides the frame or so of skew, so that equal pauses fall
        // together in the set.
        pauses.insert(static_cast<int>(std::lround(walks[i].at - arrived)));
    }
    for (int pause : pauses) EXPECT_TRUE(pause == 5 || pause == 7 || pause == 20) << pause;
    // Only the 5 s pause has to turn up in the run; 7 and 20 are allowed but not demanded.
    EXPECT_TRUE(pauses.count(5));
    // Pleas come 30 to 35 s apart, and a wave restarts their count.
    std::vector<float> all = pleas.idle;
    all.insert(all.end(), pleas.wave.begin(), pleas.wave.end());
    // The scan below keeps the last earlier entry, which is the nearest one only if both kinds of
    // plea are merged in time order.
    std::sort(all.begin(), all.end());
    ASSERT_FALSE(pleas.idle.empty());
    EXPECT_GE(all.front(), 30 - kFrame);
    // Only the idle pleas are held to the spacing, measured from the nearest earlier plea of
    // either kind. With a wave at 40 s, an idle plea at 72 s gives 32 and passes.
    for (float idle : pleas.idle) {
        float before = 0;
        for (float at : all) {
            if (at < idle) before = at;
        }
        EXPECT_GE(idle - before, 30 - 2 * kFrame);
        EXPECT_LE(idle - before, 35 + 2 * kFrame);
    }

    // Freed with a message: the pacing and the pleas stop at once.
    const std::size_t walked = walks.size();
    const std::size_t pleaded = pleas.idle.size();
    Get<ImprisonedState>().PlayFinishEventAnimation();
    // Longer than the 35 s limit between pleas and the 20 s pause, so a timer left running would
    // show.
    Watch(60);
    EXPECT_EQ(walks.size(), walked);
    EXPECT_EQ(pleas.idle.size(), pleaded);
}

TEST_F(SpecialStatesTest, ANativeWandersAroundItsSpawnAndRestsSevenToNineSeconds) {
    SceneObject& spawn = Root().AddChild("pyramid", Vec3{10, 0, 10});
    worker->OnReached.Bind(*worker, [this] { arrivals.push_back(now.back()); });
    lastLook = worker->LookAtPoint();
    worker->GoAborigineIdle(spawn);
    Watch(120);
    ASSERT_GE(walks.size(), 4u);
    // Walk 0 has no arrival before it, so there is no rest to measure; it is left out of the
    // distance check too.
    for (std::size_t i = 1; i < walks.size(); ++i) {
        float arrived = 0;
        for (float at : arrivals) {
            if (at < walks[i].at) arrived = at;
        }
        const float rest = walks[i].at - arrived;
        EXPECT_GE(rest, 7 - kFrame) << "walk " << i;
        EXPECT_LE(rest, 9 + 2 * kFrame) << "walk " << i;
        EXPECT_LT(glm::distance(walks[i].to, spawn.Position()), 9.5f);
    }

    // Paused, it neither walks nor plans the next walk.
    Get<AborigineIdleState>().Pause();
    const std::size_t walked = walks.size();
    // More than three times the longest rest, so a walk still planned would begin within it.
    Watch(30);
    EXPECT_EQ(walks.size(), walked);
}

TEST_F(SpecialStatesTest, ABoostedRunLeavesOnePuffPerFootstepUntilTheArrival) {
    std::vector<ParticleEffect*> puffs;
    // The list keeps plain pointers to components that the scene holds, so its growth leaves them
    // valid. Its size tells how many puffs were made, as opposed to reused.
    worker->BoostedRunParticle = [&puffs](SceneObject& parent) -> ParticleEffect& {
        puffs.push_back(&parent.AddHiddenChild("puff").Add<ParticleEffect>(ParticleSettings::Smoke()));
        return *puffs.back();
    };
    worker->Init(*stats, nullptr, nullptr);  // the overlay takes the template at initialisation
    // The position is set before the event is raised, since two events at the same place count as
    // one footstep.
    auto footstep = [this](float x) {
        worker->Object().SetPosition(Vec3{x, 0, 0});
        worker->OnStep.Raise();
    };
    auto shown = [&puffs] {
        return std::count_if(puffs.begin(), puffs.end(), [](ParticleEffect* p) { return p->Object().IsActiveSelf(); });
    };
    // Switches the puffs off by hand, so that any puff shown later was started by a later
    // footstep.
    auto finish = [&puffs] {
        for (ParticleEffect* puff : puffs) puff->Object().SetActive(false);
    };

    // In this test a stored 2 makes the run a boosted one and a stored 1 does not.
    Prefs::SetInt(CharacterStats::kBoostSpeedKey, 2);
    worker->OnStartMove.Raise(1.f);
    worker->OnStartMove.Raise(1.f);  // two starts before an arrival still make one puff a step
    footstep(1);
    footstep(1);  // the same footstep heard again
    EXPECT_EQ(puffs.size(), 1u);
    footstep(2);
    EXPECT_EQ(puffs.size(), 2u);  // the first one still plays
    RunFor(1.1f);
    EXPECT_EQ(shown(), 0) << "a played puff turns itself off";
    footstep(3);
    EXPECT_EQ(puffs.size(), 2u);  // a finished puff is used again
    EXPECT_EQ(shown(), 1);

    // After the arrival nothing until the next run; a walk or an unboosted run leaves none.
    for (int i = 0; i < 3; ++i) worker->OnReached.Raise();
    finish();
    footstep(4);
    worker->OnStartMove.Raise(0.5f);
    footstep(5);
    Prefs::SetInt(CharacterStats::kBoostSpeedKey, 1);
    worker->OnStartMove.Raise(1.f);
    footstep(6);
    EXPECT_EQ(shown(), 0);

    Prefs::SetInt(CharacterStats::kBoostSpeedKey, 2);
    worker->OnStartMove.Raise(1.f);
    footstep(7);
    EXPECT_EQ(shown(), 1);
    // Still the two puffs that once played together: the new run took a finished one.
    EXPECT_EQ(puffs.size(), 2u);
}

TEST_F(SpecialStatesTest, AFreedCaptiveGreetsWithOneOfItsHellosAndHidesItsFace) {
    SceneObject& sign = Root().AddChild("greeting");
    // Off while the component is added and its fields are filled, so that it comes to life with
    // the label and the face in place.
    sign.SetActive(false);
    FreeCharacterIdle& greeting = sign.Add<FreeCharacterIdle>();
    greeting._label = &sign.AddChild("label").Add<Text>();
    greeting._face = &sign.AddChild("face").Add<Image>();
    sign.SetActive(true);
    Step();
    const std::vector<std::string>& hellos = greeting._randomHello;
    // The choice is random, so the test asks only that the text is one of the list.
    EXPECT_NE(std::find(hellos.begin(), hellos.end(), greeting._label->Value()), hellos.end());
    greeting.ChangeStateToActive();
    EXPECT_FALSE(greeting._face->Object().IsActiveSelf());
}

TEST_F(SpecialStatesTest, AGuardRunsToItsPostAndBackToItAfterAnInterruption) {
    GuardBaseState& guard = Get<GuardBaseState>();
    worker->ChangeState<GuardBaseState>(false);
    guard.InitEvent(Vec3{5, 0, 0}, true);
    RunFor(8);
    EXPECT_LT(glm::distance(worker->Position(), Vec3{5, 0, 0}), 1.f);
    // Putting the worker back at the start imitates an interruption that carried it away. Continue
    // gets no target, so the state has to remember the post given to InitEvent.
    worker->Object().SetPosition(Vec3{0, 0, 0});
    guard.Continue(*mover);
    RunFor(8);
    EXPECT_LT(glm::distance(worker->Position(), Vec3{5, 0, 0}), 1.f);
}

}  // namespace
