/*
 * Orders agents around two small meshes, lets simulated frames pass and checks where each agent
 * ends and how often its arrival is heard. The fixture builds the meshes before each test body; a
 * helper then makes an agent, picks its mesh by mask and hangs a fresh listener on it, which later
 * reads of the count go to. Tests give an order, advance time and only then look, because arrivals
 * and random paths come in a later step than the call that asks for them. Loops over cases destroy
 * their agent and take one more step before the next case begins.
 */
#include <functional>

#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshSource.h"
#include "platform/navigation/Navigation.h"
#include "platform/scene/SceneObject.h"
#include "platform/timing/Time.h"
#include "support/EngineTest.h"

namespace {

/// Counts the arrivals of an agent.
class Listener : public Component {
public:
    int heard = 0;
    void Heard() { ++heard; }
};

/// A 40 m square in two meshes: "fight" is open; "walk" has a wall across the middle with a way round at each end,
/// and a pond of its own that cannot be reached from the rest.
class Agents : public EngineTest {
protected:
    // The index given to Build decides the mask bit: "fight" at 0 answers to mask 1 and "walk" at
    // 1 to mask 2. Tests below rely on the 2, so the two builds cannot trade places.
    Agents() {
        NavMeshSource fight;
        fight.name = "fight";
        fight.groundPolygons.push_back({{-20, -20}, {20, -20}, {20, 20}, {-20, 20}});
        Navigation::Build(0, fight);
        NavMeshSource walk = fight;
        walk.name = "walk";
        // The wall covers x from -1 to 1 and z from -15 to 15. The ground ends at z = 20 and -20,
        // which leaves 5 m at each end, less the agent's radius, to walk round.
        walk.obstacleBoxes.push_back({Vec2{0, 0}, Vec2{2, 30}, 0});
        // The pond begins at x = 36, 16 m beyond the square's edge at x = 20, so no path joins the
        // two.
        walk.groundCircles.push_back({Vec2{40, 0}, 4});
        Navigation::Build(1, walk);
    }

    // Each call points _listener at the new agent's own listener, so the count starts at zero
    // again and an earlier agent's arrivals can no longer be read through Heard(). The mask is set
    // before the caller can give an order.
    NavAgent& Agent(Vec3 at, const char* graph = "walk") {
        SceneObject& object = Root().AddChild("agent", at);
        NavAgent& agent = object.Add<NavAgent>();
        agent._graphMask = Navigation::GraphMask(graph);
        _listener = &object.Add<Listener>();
        agent.OnArrived.Add(_listener, &Listener::Heard);
        return agent;
    }
    // Needs an earlier call to Agent(), since the pointer is null until then. The listener lives
    // on the agent's object, so read the count before that object is destroyed.
    int Heard() const { return _listener->heard; }

    Listener* _listener = nullptr;
};

TEST_F(Agents, EveryMoveOrderEndsInExactlyOneArrival) {
    struct Case {
        const char* what;
        Vec3 start;
        // Runs the whole story of a case, including any frames that pass between two orders.
        std::function<void(NavAgent&)> orders;
        Vec3 arrivesAt;
        // The default suits goals on the mesh. The cases that end at a nearest point allow 0.6,
        // because that point depends on how far the mesh keeps from an edge.
        float within = 0.05f;
    };
    const Vec3 goal{-10, 0, 8};
    const Case cases[] = {
        {"to a point across the wall", Vec3{10, 0, 0}, [&, this](NavAgent& agent) { agent.SetDestination(goal); },
         goal},
        {"to where it stands", goal, [&, this](NavAgent& agent) { agent.SetDestination(goal); }, goal},
        {"to a pond it cannot reach: the nearest reachable point", Vec3{10, 0, 0},
         [](NavAgent& agent) {
             // The square's edge at x = 20 is the nearest ground that can be reached. The agent's
             // radius keeps it a little inside, hence about 19.5.
             agent.SetDestination(Vec3{40, 0, 0});
         },
         Vec3{19.5f, 0, 0}, 0.6f},
        {"into the wall: the nearest point beside it", Vec3{10, 0, 0},
         [](NavAgent& agent) {
             // At x = 0.3 the wall's face at x = 1 is 0.7 m away and the one at x = -1 is 1.3 m
             // away, so the agent should end on the side it started from.
             agent.SetDestination(Vec3{0.3f, 0, 0});
         },
         Vec3{1.5f, 0, 0}, 0.6f},
        {"twice to one point in one frame", Vec3{10, 0, 0},
         [&, this](NavAgent& agent) {
             agent.SetDestination(goal);
             agent.SetDestination(goal);
         },
         goal},
        {"replaced on the way: only the new order arrives", Vec3{10, 0, 0},
         [&, this](NavAgent& agent) {
             agent.SetDestination(goal);
             // Half a second gets the agent under way but not to the goal, so the second order
             // meets one that is still running.
             RunFor(0.5f);
             agent.SetDestination(Vec3{12, 0, -12});
         },
         Vec3{12, 0, -12}},
        {"carried off by something else on the way", Vec3{10, 0, 0},
         [&, this](NavAgent& agent) {
             agent.SetDestination(goal);
             RunFor(0.5f);
             // The move bypasses the agent. It must still reach the goal from its new place and
             // not count the interrupted way as an arrival.
             agent.Object().SetPosition(Vec3{15, 0, -15});
         },
         goal},
    };
    for (const Case& test : cases) {
        NavAgent& agent = Agent(test.start);
        test.orders(agent);
        // Holds even for the agent that already stands on its goal: the order itself must not
        // raise the event, or a caller that subscribes just after it would miss the arrival.
        EXPECT_EQ(Heard(), 0) << "never at once: " << test.what;
        EXPECT_TRUE(agent.HasPath()) << test.what;
        // Time enough for the longest way round the wall, and for a wrong second arrival to show
        // up in the count.
        RunFor(30);
        EXPECT_EQ(Heard(), 1) << test.what;
        EXPECT_LT(Distance(agent.Object().Position(), test.arrivesAt), test.within)
            << test.what << " at " << agent.Object().Position().x << "," << agent.Object().Position().z;
        EXPECT_FALSE(agent.HasPath()) << test.what;
        EXPECT_TRUE(agent.HasArrived()) << test.what;
        // The object goes at the end of a frame, so the extra step clears it away before the next
        // case adds its own agent.
        agent.Object().Destroy();
        Step();
    }
}

TEST_F(Agents, AStopEndsTheOrderWithoutArrival) {
    NavAgent& agent = Agent(Vec3{10, 0, 0});
    agent.SetDestination(Vec3{-10, 0, 0});
    RunFor(0.3f);
    agent.Stop();
    const Vec3 stoppedAt = agent.Object().Position();
    RunFor(5);
    EXPECT_EQ(Heard(), 0);
    EXPECT_TRUE(agent.IsStopped());
    EXPECT_FALSE(agent.HasPath());
    // Compared exactly: after a stop the agent may not even glide to a halt.
    EXPECT_EQ(agent.Object().Position(), stoppedAt);
    agent.SetDestination(Vec3{-10, 0, 0});
    EXPECT_FALSE(agent.IsStopped()) << "an order takes the stop back";
    RunFor(30);
    EXPECT_EQ(Heard(), 1);

    // The count is already 1 from the order before, so an arrival of this one would make it 2.
    agent.SetDestination(Vec3{10, 0, 0});
    RunFor(0.3f);
    agent.Object().SetActive(false);  // hidden on the way, as a pooled enemy is
    agent.Object().SetActive(true);
    RunFor(30);
    EXPECT_EQ(Heard(), 1) << "hiding drops the order";
    EXPECT_FALSE(agent.HasPath());
}

/// Orders its agent to where it stands in one frame's update and listens only in that frame's late update.
class LateListener : public Component {
public:
    int heard = 0;
    bool ordered = false;

private:
    void OnUpdate() override {
        // One order only; another in a later frame would bring a second arrival and spoil the
        // count of 1.
        if (ordered) return;
        Object().Get<NavAgent>().SetDestination(Position());
        ordered = true;
    }
    void OnLateUpdate() override {
        // Subscribing twice would count one arrival as two.
        if (!ordered || listening) return;
        Object().Get<NavAgent>().OnArrived.Add(this, &LateListener::Heard);
        listening = true;
    }
    void Heard() { ++heard; }
    bool listening = false;
};

// There is no way to walk, so the arrival is due as early as it can be. It must still wait until
// the late update of the same frame has passed, or the listener would hear nothing.
TEST_F(Agents, AListenerAddedLaterInTheFrameOfTheOrderStillHearsTheArrival) {
    SceneObject& object = Root().AddChild("agent", Vec3{5, 0, 5});
    object.Add<NavAgent>();
    LateListener& listener = object.Add<LateListener>();
    RunFor(1);
    EXPECT_EQ(listener.heard, 1);
}

TEST_F(Agents, WhenArrivedAlsoHearsAnArrivalThatCameBeforeIt) {
    NavAgent& agent = Agent(Vec3{5, 0, 5});
    int early = 0;
    int late = 0;
    int replaced = 0;
    agent.SetDestination(Vec3{5, 0, 6});
    // The callback belongs to the order in force when it is given. The next line replaces that
    // order, so this callback must be dropped, not carried over.
    agent.WhenArrived(*_listener, [&] { ++replaced; });
    agent.SetDestination(Vec3{5, 0, 5});
    agent.WhenArrived(*_listener, [&] { ++early; });
    RunFor(0.3f);  // a mover that listens only after a start delay
    ASSERT_EQ(Heard(), 1);
    // The arrival is already past and no other follows, so this callback can run only if the agent
    // remembers that its last order was fulfilled.
    agent.WhenArrived(*_listener, [&] { ++late; });
    RunFor(1);
    EXPECT_EQ(early, 1);
    EXPECT_EQ(late, 1);
    EXPECT_EQ(replaced, 0) << "a replaced order never arrives";
}

// The way is 20 m along x. With root motion of 3 m a frame, six steps reach x = 3 and a seventh
// would end at 6, so the last step has to be cut to the 2 m that remain. At a speed of 40, a frame
// of 0.1 s covers up to 4 m.
TEST_F(Agents, AStepNeverOvershootsTheEndOfThePath) {
    struct Case {
        float frame;
        bool rootMotion;
    };
    for (const Case test : {Case{0.1f, false}, Case{1.f / 240, false}, Case{0.1f, true}, Case{1.f / 240, true}}) {
        NavAgent& agent = Agent(Vec3{-15, 0, 0}, "fight");
        agent._speed = 40;
        agent._acceleration = 0;
        agent._movedByRootMotion = test.rootMotion;
        agent.SetDestination(Vec3{5, 0, 0});
        // Lies below the start at x = -15, so the first frame replaces it.
        float farthest = -100;
        // At 1/240 s, 300 frames are 1.25 s, or 50 m at full speed, which is ample for 20 m. The
        // limit keeps an agent that does not arrive from hanging the test.
        for (int frame = 0; frame < 300 && Heard() == 0; ++frame) {
            if (test.rootMotion) agent.TakeRootMotion(Vec3{0, 0, 3}, kNoRotation);  // far more than a step needs
            Step(test.frame);
            farthest = std::max(farthest, agent.Object().Position().x);
        }
        EXPECT_EQ(Heard(), 1) << test.frame << test.rootMotion;
        EXPECT_LE(farthest, 5 + 1e-4f) << test.frame << test.rootMotion;
        EXPECT_NEAR(agent.Object().Position().x, 5, 1e-4f) << test.frame << test.rootMotion;
        agent.Object().Destroy();
        Step();
    }
}

TEST_F(Agents, RootMotionAloneMovesAnAgentThatTakesIt) {
    NavAgent& agent = Agent(Vec3{0, 0, -10}, "fight");
    agent._movedByRootMotion = true;
    agent.SetDestination(Vec3{0, 0, 10});
    RunFor(1);
    EXPECT_EQ(agent.Object().Position(), (Vec3{0, 0, -10})) << "no root motion, no movement";
    // Ten frames of 0.1 m make 1 m, from z = -10 to -9. Only the length of the motion counts: x
    // stays 0 although the clip moves along x.
    for (int frame = 0; frame < 10; ++frame) {
        agent.TakeRootMotion(Vec3{0.1f, 0, 0}, kNoRotation);  // sideways: the path decides the way, not the clip
        Step();
    }
    EXPECT_NEAR(agent.Object().Position().z, -9, 1e-4f);
    EXPECT_NEAR(agent.Object().Position().x, 0, 1e-4f);
}

TEST_F(Agents, TheMaskPicksTheMesh) {
    for (const char* graph : {"fight", "walk"}) {
        NavAgent& agent = Agent(Vec3{-10, 0, 0}, graph);
        agent.SetDestination(Vec3{10, 0, 0});
        // The open way is 20 m at the start, so after one step less than 20 is left. Round the
        // wall it is about 37 m: 17.5 to a corner, 2 along the end and 17.5 back.
        Step();
        const bool open = std::string(graph) == "fight";
        // A straight way has a single corner, its end; going round the wall adds more.
        EXPECT_EQ(agent.Corners().size() == 1, open) << graph;
        EXPECT_EQ(agent.RemainingDistance() < 20, open) << graph;
        bool crossedTheWall = false;
        for (int frame = 0; frame < 3000 && Heard() == 0; ++frame) {
            Step();
            const Vec3 at = agent.Object().Position();
            // Tests for the wall's own area, x within 1 and z within 15. Passing round an end does
            // not set it.
            crossedTheWall = crossedTheWall || (std::abs(at.x) < 1 && std::abs(at.z) < 15);
        }
        EXPECT_EQ(Heard(), 1) << graph;
        EXPECT_EQ(crossedTheWall, open) << graph;
        agent.Object().Destroy();
        Step();
    }
    EXPECT_EQ(Navigation::GraphMask("walk"), 2u);
    // An unknown mesh name gives an empty mask, not an error.
    EXPECT_EQ(Navigation::GraphMask("swim"), 0u);
}

TEST_F(Agents, TurningRateZeroKeepsTheHeadingAndAFastOneFacesTheWay) {
    for (float rate : {0.f, 3000.f}) {
        NavAgent& agent = Agent(Vec3{0}, "fight");
        agent._turningRate = rate;
        agent.SetDestination(Vec3{10, 0, 0});
        RunFor(0.2f);
        // Unturned, the agent faces yaw 0; the way along +x is yaw 90.
        EXPECT_NEAR(YawOf(agent.Object().Forward()), rate == 0 ? 0 : 90, 0.5f) << rate;
        agent.Object().Destroy();
        Step();
    }
}

TEST_F(Agents, ItBrakesOverTheLastStretch) {
    NavAgent& agent = Agent(Vec3{0}, "fight");
    agent._slowDownDistance = 2;
    agent.SetDestination(Vec3{10, 0, 0});
    RunFor(1);
    EXPECT_EQ(agent.SlowDownMultiplier(), 1);
    EXPECT_NEAR(agent.CurrentSpeed(), agent._speed, 1e-3f);
    while (agent.RemainingDistance() > 1 && Heard() == 0) Step();
    // The loop ends just under 1 m from the goal, and 1 of 2 m gives a multiplier of 0.5. The
    // tolerance covers the part of a step that went past the mark.
    EXPECT_NEAR(agent.SlowDownMultiplier(), 0.5f, 0.05f);
    EXPECT_LT(agent.CurrentSpeed(), agent._speed * 0.6f);
}

/// Asks for a random path in its first late update and is destroyed at the end of that frame.
class AsksAndGoes : public Component {
public:
    explicit AsksAndGoes(int& calls) : _calls(calls) {}

private:
    void OnLateUpdate() override {
        // Destroy only marks the object until the frame ends, so this keeps a marked object from
        // asking again.
        if (Object().IsDestroyPending()) return;
        // The callback holds the test's counter and not this component. Should it run after the
        // owner is gone, it would raise the count and fail the test instead of touching a
        // destroyed object.
        Navigation::RandomPath(Vec3{0}, 6, Navigation::GraphMask("walk"), *this,
                               [&calls = _calls](const std::vector<Vec3>&) { ++calls; });
        Object().Destroy();
    }
    int& _calls;
};

TEST_F(Agents, ARandomPathComesInTheNextStepAndEndsWithinItsLength) {
    SceneObject& owner = Root().AddChild("owner");
    std::vector<Vec3> corners;
    int calls = 0;
    const Vec3 from{-10, 0, -10};
    for (int draw = 0; draw < 5; ++draw) {
        Navigation::RandomPath(from, 6, Navigation::GraphMask("walk"), owner, [&](const std::vector<Vec3>& path) {
            corners = path;
            ++calls;
        });
        EXPECT_EQ(calls, draw) << "never at once";
        Step();
        // Stops the test here, since without a new answer the corners below would be those of the
        // previous draw.
        ASSERT_EQ(calls, draw + 1);
        ASSERT_FALSE(corners.empty());
        // The straight distance cannot exceed the length of the path, so 6 m bounds it however the
        // path bends.
        EXPECT_LE(Distance(corners.back(), from), 6 + 1e-3f);
        EXPECT_TRUE(Navigation::MeshFor(2)->Nearest(corners.back(), 0.01f)) << "on the mesh";
    }
    // Asked in a late update by an object that is gone at the end of that frame.
    Root().AddChild("asker").Add<AsksAndGoes>(calls);
    // In the first step the object asks and goes; the second is the one in which the answer would
    // come. The count stays at the 5 from the draws above.
    Step();
    Step();
    EXPECT_EQ(calls, 5) << "not once its owner is gone";
}

}  // namespace
