/*
 * Plays events into a worker's BuildState and compares its sub-state and the number of hits the
 * site has taken. StartAt makes the site, enters the state and raises the start event, in that
 * order. From there the tests raise reached and stop events, pause, or let scene time run, and Now
 * and site.hits show the result.
 */
#include <string>

#include <gtest/gtest.h>

#include "characters/WorkerScene.h"

namespace {

using namespace worker_scene;
using BuilderStates::State;

class BuildStateTest : public WorkerScene {
protected:
    /// Construction starts with the worker standing `distance` from the site's centre.
    Site& StartAt(float distance) {
        Site& site = MakeSite(Vec3{distance, 0, 0});
        worker->ChangeState<BuildState>(true);
        worker->OnStartBuilding.Raise(&site, mover);
        return site;
    }
    State Now() const { return Get<BuildState>().CurrentState(); }
};

TEST_F(BuildStateTest, ANearBuilderHammersAtOnceAndAFarOneRunsFirst) {
    struct Case {
        float distance;
        State before;
        int hitsBefore;
    };
    // The distance at which a builder counts as near lies between 1.5 and 5. Only the near one has
    // hit the site before OnReached.
    for (const Case& c : {Case{1.5f, State::ProcessBuilding, 1}, Case{5, State::RunToBuilding, 0}}) {
        SCOPED_TRACE(c.distance);
        Site& site = StartAt(c.distance);
        EXPECT_EQ(Now(), c.before);
        EXPECT_EQ(site.hits, c.hitsBefore);
        if (c.before == State::RunToBuilding) worker->OnReached.Raise();
        EXPECT_EQ(Now(), State::ProcessBuilding);
        EXPECT_EQ(site.hits, 1);
        worker->OnStopBuilding.Raise();
        EXPECT_EQ(Now(), State::NotBuilding);
    }
}

TEST_F(BuildStateTest, HitsComeOncePerIntervalAndTwiceAsOftenAtDoubleSpeed) {
    for (float interval : {1.f, 0.5f}) {
        SCOPED_TRACE(interval);
        stats->CurrentBuildingTime = interval;
        Site& site = StartAt(1);
        RunFor(3 - 0.05f);
        // One hit falls at the start and one after each interval. With 0.5 s that makes 6 hits by
        // 2.95 s and the seventh at 3 s, so the two checks close in on the last hit from both
        // sides.
        EXPECT_EQ(site.hits, 1 + static_cast<int>(3 / interval) - 1);
        RunFor(0.1f);
        EXPECT_EQ(site.hits, 1 + static_cast<int>(3 / interval));
        worker->OnStopBuilding.Raise();
        RunFor(3);
        EXPECT_EQ(site.hits, 1 + static_cast<int>(3 / interval));  // no hit after the end
    }
}

TEST_F(BuildStateTest, ASecondStartKeepsOneHitPerInterval) {
    Site& site = StartAt(1);
    worker->OnStartBuilding.Raise(&site, mover);  // the site's start reaches a builder that hammers already
    EXPECT_EQ(site.hits, 2);
    RunFor(3.05f);
    EXPECT_EQ(site.hits, 5);  // 2 at once, then 1 a second, not 2
}

TEST_F(BuildStateTest, APauseStopsTheHitsAndTheResumeRunsBackToHammer) {
    Site& site = StartAt(1);
    BuildState& build = Get<BuildState>();
    build.Pause();
    RunFor(3);
    EXPECT_EQ(site.hits, 1);
    // Continue gives back the place to run to, here the site's own position.
    EXPECT_EQ(build.Continue(*mover), (Vec3{1, 0, 0}));
    EXPECT_EQ(Now(), State::RunToBuilding);
    worker->OnReached.Raise();
    EXPECT_EQ(site.hits, 2);
}

TEST_F(BuildStateTest, AWaitingBuilderStartsWhereverItStandsAndAResumeKeepsItWaiting) {
    Site& site = MakeSite(Vec3{9, 0, 0});
    worker->ChangeState<BuildState>(true);
    worker->OnWaitForBuilding.Raise(&site);
    EXPECT_EQ(Now(), State::WaitForStartBuilding);

    BuildState& build = Get<BuildState>();
    build.Pause();
    build.Continue(*mover);
    worker->OnReached.Raise();
    EXPECT_EQ(Now(), State::WaitForStartBuilding);
    EXPECT_EQ(site.hits, 0);

    // The start comes from 9 away, farther than the 5 that made a builder run, yet the hammering
    // begins at once.
    worker->OnStartBuilding.Raise(&site, mover);
    EXPECT_EQ(Now(), State::ProcessBuilding);
    EXPECT_EQ(site.hits, 1);
    // Leaving the state without a stop event has to end the hits too.
    worker->ChangeState<IdleState>(true);
    RunFor(2);
    EXPECT_EQ(site.hits, 1);
}

}  // namespace
