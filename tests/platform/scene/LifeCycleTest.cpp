/*
 * Pins down when a component's steps run and in which order, from creation through frames, pause
 * and quit to destruction. LoggedSteps components write lines such as "a:update" into the
 * fixture's log; a test changes the scene, runs frames with Step and compares what log.Take
 * returns. Since taking also empties the log, each comparison covers just the time since the last
 * one. Further tests cover faults in a step, moving between parents, the place of routines in the
 * frame and opening links.
 */
#include <stdexcept>

#include "platform/core/Ref.h"
#include "platform/host/Device.h"
#include "platform/host/Engine.h"
#include "platform/scene/Template.h"
#include "support/EngineTest.h"
#include "support/StepLog.h"

namespace {

using Lines = std::vector<std::string>;

class LifeCycle : public EngineTest {
protected:
    LoggedSteps& Logged(SceneObject& object, const std::string& name) { return object.Add<LoggedSteps>(log, name); }

    StepLog log;
};

/// Fails in the step it is told to.
class Faulty : public Component {
public:
    int updates = 0;

private:
    void OnUpdate() override {
        // Counted before the throw, so the number shows that the component is still called in the
        // frame after its first fault.
        ++updates;
        throw std::runtime_error("broken update");
    }
};

TEST_F(LifeCycle, ActivationCreatesTheWholeSubtreeBeforeEnablingAndStartsBeforeTheFirstUpdate) {
    SceneObject& top = Root().AddHiddenChild("top");
    // Not hidden itself, yet it stays quiet too, because what counts is whether its parents are
    // shown.
    SceneObject& child = top.AddChild("child");
    Logged(top, "top");
    Logged(child, "child");
    Step();
    EXPECT_TRUE(log.lines.empty()) << "a hidden object's steps wait";

    top.SetActive(true);
    // No frame has run since SetActive, so both steps happen inside that call. With every create
    // ahead of the first enable, an enable step can use what a create step in the same subtree has
    // set up.
    EXPECT_EQ(log.Take(), (Lines{"top:create", "child:create", "top:enable", "child:enable"}));
    Step();
    EXPECT_EQ(log.Take(), (Lines{"top:start", "child:start", "top:update", "child:update", "top:late", "child:late"}));
    Step();
    EXPECT_EQ(log.Take(), (Lines{"top:update", "child:update", "top:late", "child:late"}));
}

TEST_F(LifeCycle, HidingDisablesAndShowingAgainNeitherCreatesNorStartsTwice) {
    SceneObject& object = Root().AddChild("object");
    Logged(object, "a");
    Step();
    // Drops the lines of the first showing, so a second create or start would stand out below.
    log.Take();
    object.SetActive(false);
    Step();
    object.SetActive(true);
    Step();
    // The frame spent hidden adds no line between the disable and the enable.
    EXPECT_EQ(log.Take(), (Lines{"a:disable", "a:enable", "a:update", "a:late"}));
}

TEST_F(LifeCycle, ADisabledComponentIsCreatedButNotStartedUntilEnabled) {
    SceneObject& object = Root().AddHiddenChild("object");
    LoggedSteps& steps = Logged(object, "a");
    // Switched off while the object is still hidden, so that showing it reaches a component that
    // is already disabled.
    steps.SetEnabled(false);
    object.SetActive(true);
    Step();
    EXPECT_EQ(log.Take(), (Lines{"a:create"}));
    steps.SetEnabled(true);
    Step();
    EXPECT_EQ(log.Take(), (Lines{"a:enable", "a:start", "a:update", "a:late"}));
}

TEST_F(LifeCycle, AComponentAddedToAShownObjectRunsCreateAndEnableAtOnce) {
    SceneObject& object = Root().AddChild("object");
    Logged(object, "a");
    // Start is absent because it waits for the next frame, and none has run.
    EXPECT_EQ(log.Take(), (Lines{"a:create", "a:enable"}));
}

TEST_F(LifeCycle, ATemplateStaysQuietUntilInstantiated) {
    // The template builds under the parent it is given and returns the component that stands for
    // the whole. Its root is hidden, so calling it directly, as below, runs no steps.
    Template<LoggedSteps> source = [this](SceneObject& parent) -> LoggedSteps& {
        SceneObject& root = parent.AddHiddenChild("made");
        Logged(root.AddChild("part"), "part");
        return Logged(root, "made");
    };
    SceneObject& holder = Root().AddChild("holder");
    source(holder);
    Step();
    EXPECT_TRUE(log.lines.empty());

    LoggedSteps& made = Instantiate(source, Vec3{1, 2, 3});
    EXPECT_EQ(made.Position(), (Vec3{1, 2, 3}));
    // The part got its component first, yet "made" leads: the steps follow the tree from parent to
    // child, not the order of adding.
    EXPECT_EQ(log.Take(), (Lines{"made:create", "part:create", "made:enable", "part:enable"}));
}

TEST_F(LifeCycle, DestructionWaitsForTheEndOfTheFrameThenDisablesAndDestroysTheSubtree) {
    SceneObject& object = Root().AddChild("object");
    Logged(object, "a");
    Logged(object.AddChild("child"), "b");
    Step();
    log.Take();
    const Ref<SceneObject> reference{object};

    // This only marks the object. It still gets its update and late update in the next frame and
    // is freed at the end of it, which is when the reference turns empty.
    object.Destroy();
    EXPECT_TRUE(reference);
    EXPECT_TRUE(object.IsDestroyPending());
    Step();
    EXPECT_FALSE(reference);
    // The whole subtree is disabled before any of it is destroyed, parent ahead of child in both
    // rounds.
    EXPECT_EQ(log.Take(),
              (Lines{"a:update", "b:update", "a:late", "b:late", "a:disable", "b:disable", "a:destroy", "b:destroy"}));
    EXPECT_EQ(Root().ChildCount(), 0);
}

TEST_F(LifeCycle, AnObjectNeverShownIsDestroyedWithoutSteps) {
    // It was never created, so there is nothing for a disable or destroy step to undo.
    Logged(Root().AddHiddenChild("hidden"), "a").Object().Destroy();
    Step();
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(LifeCycle, AFaultInOneComponentIsReportedAndTheOthersGoOn) {
    SceneObject& object = Root().AddChild("object");
    Faulty& faulty = object.Add<Faulty>();
    // Added after the faulty one, so its update comes later in the same frame and would be lost if
    // the exception ended the frame.
    Logged(object, "after");
    Step();
    Step();
    EXPECT_EQ(faulty.updates, 2);
    EXPECT_EQ(log.Only("update").size(), 2u);
    EXPECT_EQ(TakeErrors(), (Lines{"broken update", "broken update"}));
}

TEST_F(LifeCycle, UsingAnEmptyReferenceThrowsAndTheFrameGoesOn) {
    struct Reader : Component {
        Ref<SceneObject> target;
        int reads = 0;
        void OnUpdate() override {
            // Counted before the target is used, so a frame that throws is counted as well.
            ++reads;
            target->Name();
        }
    };
    SceneObject& target = Root().AddChild("target");
    Reader& reader = Root().AddChild("reader").Add<Reader>();
    reader.target = target;
    Step();
    target.Destroy();
    Step();
    EXPECT_EQ(reader.target.Get(), nullptr);
    Step();
    // The target is there in the first frame and still there in the second, as destruction waits
    // for its end. The third read finds the reference empty, which makes three reads and one
    // error.
    EXPECT_EQ(reader.reads, 3);
    const Lines errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("empty reference to SceneObject"), std::string::npos) << errors[0];
}

TEST_F(LifeCycle, PauseAndQuitReachTheComponentsAndQuitDisables) {
    Logged(Root().AddChild("a"), "a");
    Logged(Scenes::PersistentRoot().AddChild("kept"), "kept");
    Step();
    log.Take();
    _engine->Resume();
    EXPECT_TRUE(log.lines.empty()) << "no resume without a pause";
    _engine->Pause();
    // The second pause adds no line, and the frame run while paused brings no update.
    _engine->Pause();
    Step();
    _engine->Resume();
    EXPECT_EQ(log.Take(), (Lines{"a:pause", "kept:pause", "a:resume", "kept:resume"}));
    _engine->Quit();
    Step();
    // Quit reaches the components before they are disabled, and the frame run afterwards adds
    // nothing.
    EXPECT_EQ(log.Take(), (Lines{"a:quit", "kept:quit", "a:disable", "kept:disable"}));
    EXPECT_TRUE(_engine->IsQuitting());
}

TEST_F(LifeCycle, ReparentingKeepsTheWorldPoseAndFollowsTheNewParentsActivity) {
    SceneObject& from = Root().AddChild("from", Vec3{1, 0, 0});
    SceneObject& to = Root().AddHiddenChild("to", Vec3{0, 0, 5});
    // Turned and scaled so that keeping the world pose takes a new local one: (1, 1, 0) in the
    // world becomes (2.5, 0.5, 0.5) here, with a local scale of a half.
    to.SetLocalRotation(Yaw(90));
    to.SetLocalScale(2);
    SceneObject& moved = from.AddChild("moved", Vec3{0, 1, 0});
    Logged(moved, "moved");
    log.Take();

    moved.SetParent(to);
    EXPECT_NEAR(Distance(moved.Position(), Vec3{1, 1, 0}), 0, 1e-5f);
    EXPECT_NEAR(moved.Scale().x, 1, 1e-6f);
    EXPECT_EQ(log.Take(), (Lines{"moved:disable"}));
    // With false the local pose is kept and the world pose gives way, so the object moves to (3.5,
    // 0.5, 0.5).
    moved.SetParent(from, false);
    EXPECT_NEAR(Distance(moved.Position(), from.ToWorld(moved.LocalPosition())), 0, 1e-5f);
    EXPECT_EQ(log.Take(), (Lines{"moved:enable"}));
    // An object cannot go under its own child, as the tree would become a loop.
    EXPECT_THROW(from.SetParent(moved), std::logic_error);
}

TEST_F(LifeCycle, ChildOrderIsData) {
    SceneObject& parent = Root().AddChild("parent");
    for (const char* name : {"a", "b", "c"}) parent.AddChild(name);
    // An index past the end means the last place: a, b, c becomes b, c, a. Moving the second to
    // the front then gives c, b, a.
    parent.Child(0).SetSiblingIndex(99);
    parent.Child(1).SetSiblingIndex(0);
    EXPECT_EQ(parent.Child(0).Name(), "c");
    EXPECT_EQ(parent.Child(1).Name(), "b");
    EXPECT_EQ(parent.Child(2).Name(), "a");
    EXPECT_EQ(parent.Child(2).SiblingIndex(), 2);
}

}  // namespace

namespace {

/// Notes where in the frame its update, its routine and its late update come.
class FrameOrder : public Component {
public:
    explicit FrameOrder(Lines& notes) : _notes(notes) {}

private:
    void OnStart() override { StartRoutine(EveryFrame()); }
    void OnUpdate() override { _notes.push_back("update"); }
    void OnLateUpdate() override { _notes.push_back("late"); }
    Routine EveryFrame() {
        while (true) {
            co_await NextFrame{};
            _notes.push_back("routine");
        }
    }

    Lines& _notes;
};

TEST_F(LifeCycle, UpdatesThenRoutinesThenLateUpdatesAndAQuitAskedForEndsTheFrames) {
    Lines notes;
    Root().AddChild("order").Add<FrameOrder>(notes);
    Step();
    // Drops the first frame, in which the component and its routine start, to compare a settled
    // one.
    notes.clear();
    Step();
    EXPECT_EQ(notes, (Lines{"update", "routine", "late"}));
    Device::RequestQuit();
    // The request is acted on during this frame. Its own notes are cleared, and only the frame
    // after it has to be empty.
    Step();
    EXPECT_TRUE(_engine->IsQuitting());
    notes.clear();
    Step();
    EXPECT_TRUE(notes.empty());
}

TEST(Device, OpensOnlyPlainHttpsLinks) {
    std::vector<std::string> opened;
    Device::SetUrlOpener([&](const std::string& url) { opened.push_back(url); });
    // The scheme may be in capitals, but http, other schemes, a missing host and a space in the
    // address are turned down without calling the opener.
    for (const char* url : {"https://example.org/page?a=1", "HTTPS://example.org", "http://example.org",
                            "file:///etc/passwd", "https://", "https:///x", "https://a b", "javascript:alert(1)"}) {
        Device::OpenUrl(url);
    }
    // The opener holds a reference to the local list, so it has to be taken out before the test
    // returns.
    Device::SetUrlOpener({});
    EXPECT_EQ(opened, (Lines{"https://example.org/page?a=1", "HTTPS://example.org"}));
}

}  // namespace
