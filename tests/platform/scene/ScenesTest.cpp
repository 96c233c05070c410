/*
 * Follows a change of scene from the request to the first frames of the new scene. Load only notes
 * the wish; the switch happens at the end of the frame, where the old scene is disabled and
 * destroyed before the new one is assembled and created. Objects under the persistent root live
 * through it. Tests register scenes 1 and 2, ask for one, run frames with Step and compare the
 * log, whose order shows which rule was applied.
 */
#include "platform/timing/Routine.h"
#include "platform/timing/Time.h"
#include "support/EngineTest.h"
#include "support/StepLog.h"

namespace {

using Lines = std::vector<std::string>;

class SceneSwitch : public EngineTest {
protected:
    // Scene 1: a registry and a bus stated to go first, two plain objects, one stated to start first and one last.
    void RegisterScenes() {
        Scenes::Register({1, "map", [this](SceneAssembly& scene) {
                              // Added in an order that differs from the stated ones, so the log
                              // can tell a stated order from the order of adding.
                              LoggedSteps& plain = Logged(scene.root.AddChild("plain"), "plain");
                              LoggedSteps& late = Logged(scene.root.AddChild("late"), "late");
                              LoggedSteps& registry = Logged(scene.root.AddChild("registry"), "registry");
                              LoggedSteps& bus = Logged(scene.root.AddChild("bus"), "bus");
                              Logged(scene.root.AddHiddenChild("hidden"), "hidden");
                              // Each of these is created and enabled before the next one's turn;
                              // the rest are all created first and then enabled.
                              scene.createFirst = {&registry, &bus};
                              scene.startFirst = {&bus};
                              scene.startLast = {&plain};
                              (void)late;
                          }});
        Scenes::Register({2, "other", [this](SceneAssembly& scene) { Logged(scene.root.AddChild("new"), "new"); }});
    }
    LoggedSteps& Logged(SceneObject& object, const std::string& name) { return object.Add<LoggedSteps>(log, name); }

    StepLog log;
};

TEST_F(SceneSwitch, AssemblesWholeThenCreatesTheFirstOnesThenAllCreatesEnablesAndStartsInTheStatedOrder) {
    RegisterScenes();
    Scenes::Load(1);
    EXPECT_EQ(Scenes::CurrentIndex(), -1) << "a load takes effect at the end of the frame";
    Step();
    EXPECT_EQ(Scenes::CurrentIndex(), 1);
    EXPECT_EQ(Scenes::CurrentName(), "map");
    EXPECT_EQ(log.Take(), (Lines{"registry:create", "registry:enable", "bus:create", "bus:enable", "plain:create",
                                 "late:create", "plain:enable", "late:enable"}));
    Step();
    // The bus and the plain object are moved to the two ends, and those not named keep the order
    // of adding in between. The hidden object does not start.
    EXPECT_EQ(log.Only("start"), (Lines{"bus:start", "late:start", "registry:start", "plain:start"}));
}

TEST_F(SceneSwitch, TheOldSceneOnlyDisablesAndDestroysAndIsGoneBeforeTheNewOneIsCreated) {
    RegisterScenes();
    Scenes::Load(2);
    Step();
    Step();
    log.Take();
    SceneObject& kept = Root().AddChild("kept");
    Logged(kept, "kept");
    // Moves the object under the persistent root, out of the scene that is about to go.
    kept.SurviveSceneSwitch();
    Step();
    log.Take();

    Scenes::Load(1);
    // True from the moment of the request, though the object stays until the frame ends.
    EXPECT_TRUE(Scenes::IsLeaving(Root().Child(0)));
    EXPECT_FALSE(Scenes::IsLeaving(kept));
    Step();
    const Lines lines = log.Take();
    const Lines expected{"kept:update", "kept:late", "new:disable", "new:destroy", "registry:create"};
    ASSERT_GE(lines.size(), expected.size());
    // Only the first five lines are compared, since the rest of the new scene's creation follows
    // them. The size check above keeps the range inside the list.
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + 5), expected) << "no update of the old scene after the load";
    EXPECT_EQ(kept.Parent(), &Scenes::PersistentRoot());
}

TEST_F(SceneSwitch, ABackgroundLoadWaitsWhileActivationIsHeld) {
    RegisterScenes();
    Scenes::LoadInBackground(2, false);
    EXPECT_EQ(Scenes::LoadProgress(), 0);
    // More frames than the load needs, to show that progress stops at 0.9 and goes no further
    // while activation is held.
    for (int frame = 0; frame < 10; ++frame) Step();
    EXPECT_FLOAT_EQ(Scenes::LoadProgress(), 0.9f);
    EXPECT_EQ(Scenes::CurrentIndex(), -1);
    Scenes::AllowActivation(true);
    Step();
    EXPECT_EQ(Scenes::CurrentIndex(), 2);
    EXPECT_EQ(log.Take(), (Lines{"new:create", "new:enable"}));
}

TEST_F(SceneSwitch, LoadingAnUnknownSceneIsReportedAndChangesNothing) {
    Scenes::Load(7);
    Step();
    EXPECT_EQ(Scenes::CurrentIndex(), -1);
    EXPECT_EQ(TakeErrors(), (Lines{"there is no scene with build index 7"}));
}

TEST_F(SceneSwitch, TheTimeScaleSurvives) {
    RegisterScenes();
    Time::SetScale(0.5f);
    Scenes::Load(2);
    Step();
    Step(0.1f);
    // The frame of 0.1 at half speed gives 0.05, so the scale set before the load still holds in
    // the new scene.
    EXPECT_FLOAT_EQ(Time::Delta(), 0.05f);
}

}  // namespace

namespace {

/// Counts frames in a routine, and on its way out asks for yet another scene.
class Lingering : public Component {
public:
    explicit Lingering(int& frames) : _frames(frames) {}

private:
    // Begun on enable and not on start, so the count already takes in the first frame.
    void OnEnable() override { StartRoutine(Count()); }
    // Runs while the switch to scene 1 is under way. If this request were kept, scene 2 would
    // follow and the test would not end in scene 1.
    void OnDestroy() override { Scenes::Load(2); }
    Routine Count() {
        while (true) {
            co_await NextFrame{};
            ++_frames;
        }
    }

    int& _frames;
};

TEST_F(SceneSwitch, ASurvivorKeepsItsRoutinesAndALoadAskedByTheOldSceneOnItsWayOutIsDropped) {
    RegisterScenes();
    int kept = 0;
    int left = 0;
    SceneObject& survivor = Root().AddChild("survivor");
    survivor.Add<Lingering>(kept);
    survivor.SurviveSceneSwitch();
    Root().AddChild("leaver").Add<Lingering>(left);
    Step();
    Scenes::Load(1);
    Step();
    Step();
    Step();
    EXPECT_EQ(Scenes::CurrentIndex(), 1);
    // Four frames run in all, one before the load and three after it. The survivor counts each of
    // them, and the other one stops when its scene begins to leave.
    EXPECT_EQ(kept, 4) << "every frame, also while the old scene was on its way out";
    EXPECT_EQ(left, 1) << "only in the frame before the load";
}

}  // namespace
