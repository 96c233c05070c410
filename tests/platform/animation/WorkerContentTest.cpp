#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "AnimationFixture.h"
#include "platform/animation/AnimatorBehaviour.h"
#include "platform/animation/BodyIK.h"
#include "platform/animation/JointAttachment.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavMeshSource.h"
#include "platform/navigation/Navigation.h"
#include "platform/render/ModelRenderer.h"
#include "platform/render/Models.h"
#include "platform/timing/Time.h"

namespace {

// Stand-ins for the game's behaviours of the same names, doing what the worker's states rely on.
struct ClearsPutToStorage : AnimatorBehaviour {
    // The flag falls when the state is left, so a request stays visible for as long as the state
    // plays.
    void OnStateExit(Animator& animator) override { animator.SetBool("PutToStorage", false); }
};
struct ClearsCollecting : AnimatorBehaviour {
    // Clears the two flags that would send the colonist straight back to gathering. FromStorage
    // and ResourceTypeID keep their values, so Collect sets them each time.
    void OnStateExit(Animator& animator) override {
        animator.SetBool("IsCollecting", false);
        animator.SetBool("WithHandTool", false);
    }
};

// Lands 0.7 s after the fall begins, as the roster's landing does, and counts the landings it lets go.
struct LandsAfterAFall : AnimatorBehaviour {
    // Static because the behaviour is registered by type and created out of the test's reach; the
    // total spans all animators and must be set to 0 before a count.
    static inline int landings = 0;
    // Seconds until the landing; 0 or less means none is due.
    float left = 0;
    void OnStateEnter(Animator&) override { left = 0.7f; }
    void OnStateUpdate(Animator& animator) override {
        // The first test keeps the countdown from running on below 0, so Landed is set once for
        // each time the state is entered, however long it lasts.
        if (left > 0 && (left -= Time::Delta()) <= 0) {
            ++landings;
            animator.SetTrigger("Landed");
        }
    }
};

// Turns the colonist to the crystal as the walk begins and wakes it within 1.3 m, as the first start does.
struct WalksToTheCrystal : AnimatorBehaviour {
    // Static, like the closest distance below, so that the test can place the crystal and read the
    // result without holding the behaviour. Both keep their values from one run to the next.
    static inline Vec3 crystal{0};
    static inline float closest = 1e9f;
    void OnStateEnter(Animator& animator) override {
        SceneObject& body = animator.Object();
        // Turns once, on entering. From then on the root motion carries the colonist straight
        // ahead, so the walk passes the crystal if this direction is off.
        body.SetRotation(LookRotation(Flat(crystal - body.Position())));
    }
    void OnStateUpdate(Animator& animator) override {
        const float distance = Distance(animator.Object().Position(), crystal);
        // Measured before the trigger is set, so the value that ends the walk is recorded too.
        closest = std::min(closest, distance);
        if (distance <= 1.3f) animator.SetTrigger("ActivateZone");
    }
};
// Clearing the flag keeps the start from playing again. A trigger still set on leaving would
// otherwise wait for the next time a transition asks for it.
struct EndsTheStart : AnimatorBehaviour {
    void OnStateExit(Animator& animator) override {
        animator.SetBool("PlayStartAnimation", false);
        animator.ResetTrigger("ActivateZone");
    }
};

using Setter = std::function<void(Animator&)>;

/// How each ordinary state is reached from standing, by the parameters the characters' code sets.
struct Reached {
    const char* state;
    Setter set;
};

// Sets all four parameters, also the false ones, so nothing from an earlier request decides the
// state. The choice is copied into the returned function, which can be kept in the static table.
Setter Collect(bool withTool, int resource, bool fromStorage = false) {
    return [=](Animator& a) {
        a.SetBool("IsCollecting", true);
        a.SetBool("WithHandTool", withTool);
        a.SetBool("FromStorage", fromStorage);
        a.SetInt("ResourceTypeID", resource);
    };
}
// The choice number is written before the trigger, and a null id leaves the numbers alone, as for
// Sit. The names are kept as bare pointers, so they must outlive the setter; string literals do.
Setter Trigger(const char* trigger, const char* id = nullptr, int value = 0) {
    return [=](Animator& a) {
        if (id) a.SetInt(id, value);
        a.SetTrigger(trigger);
    };
}
// The level picks the state: 0 gives Punch, 1 gives ClubSmash and 2 gives SwordSlash.
Setter Fight(int weaponLevel) {
    return [=](Animator& a) {
        a.SetInt("WeaponLevel", weaponLevel);
        a.SetBool("IsFight", true);
    };
}

// Several tests loop over this list, so a new entry is also checked for yielding to a move, to the
// portal and to a fall. Falling, landing, leaving and the start sequence are not in it, as they
// have rules of their own. A state may appear more than once when different parameters lead to it.
const std::vector<Reached>& OrdinaryStates() {
    static const std::vector<Reached> states{
        {"Idle", [](Animator&) {}},
        {"Walk", [](Animator& a) { a.SetFloat("InputMagnitude", 0.5f); }},
        {"Run", [](Animator& a) { a.SetFloat("InputMagnitude", 1); }},
        {"Chop", Collect(true, 0)},
        {"Mine", Collect(true, 1)},
        {"MineIron", Collect(true, 3)},
        {"Fish", Collect(true, -1)},
        {"Pick", Collect(false, 2)},
        {"Pick", Collect(true, 2)},  // food with no rod: by hand, never stuck standing
        {"PickUp", Collect(false, 0, true)},
        {"PutDown", [](Animator& a) { a.SetBool("PutToStorage", true); }},
        {"Build", [](Animator& a) { a.SetBool("IsBuild", true); }},
        {"Punch", Fight(0)},
        {"ClubSmash", Fight(1)},
        {"SwordSlash", Fight(2)},
        {"LookAround", Trigger("IdleAction", "ActionID", 0)},
        {"Stretch", Trigger("IdleAction", "ActionID", 1)},
        {"Scratch", Trigger("IdleAction", "ActionID", 2)},
        {"Shrug", Trigger("IdleAction", "ActionID", 3)},
        {"TapFoot", Trigger("IdleAction", "ActionID", 4)},
        {"IdleWave", Trigger("IdleAction", "ActionID", 5)},
        {"Sit", Trigger("Sit")},
        {"Wave", Trigger("Wave")},
        {"Dance0", Trigger("Party", "ActionID", 0)},
        {"Dance1", Trigger("Party", "ActionID", 1)},
        {"Dance2", Trigger("Party", "ActionID", 2)},
        {"Dance3", Trigger("Party", "ActionID", 3)},
        {"Dance4", Trigger("Party", "ActionID", 4)},
        {"Dance5", Trigger("Party", "ActionID", 5)},
        {"DigByHand", Trigger("Excavation", "ActionID", 0)},
        {"DigWithShovel", Trigger("Excavation", "ActionID", 1)},
        {"Cheer0", Trigger("PlayFinishEventAnimation", "FinishAnimationID", 0)},
        {"Cheer1", Trigger("PlayFinishEventAnimation", "FinishAnimationID", 1)},
        {"Cheer2", Trigger("PlayFinishEventAnimation", "FinishAnimationID", 2)},
        {"Cheer3", Trigger("PlayFinishEventAnimation", "FinishAnimationID", 3)},
    };
    return states;
}

class Worker : public AnimationTest {
protected:
    Worker() {
        // Registration comes before AddAnimated, because an animator reports unknown behaviour
        // names as soon as it is added. Names whose effect these tests do not need get the plain
        // base class.
        AnimatorBehaviours::Register<ClearsPutToStorage>("PutToStorageAnimationBehaviour");
        AnimatorBehaviours::Register<ClearsCollecting>("PickUpAnimationBehaviour");
        AnimatorBehaviours::Register<AnimatorBehaviour>("CollectingAnimationBehaviour");
        AnimatorBehaviours::Register<AnimatorBehaviour>("BuildAnimationState");
        AnimatorBehaviours::Register<LandsAfterAFall>("LandingAnimationBehaviour");
        AnimatorBehaviours::Register<AnimatorBehaviour>("LookAround");
        AnimatorBehaviours::Register<WalksToTheCrystal>("WalkToActivate");
        AnimatorBehaviours::Register<EndsTheStart>("ActivateZone");
        // The count is static and would carry over from an earlier test in the same process.
        LandsAfterAFall::landings = 0;
        _animator = &AddAnimated(Controllers::Get("worker"));
    }

    // Matches the whole text the listener wrote, which includes a non-zero int argument:
    // "HitTarget(1)" is counted, while "HitTarget" alone would find nothing.
    int Heard(const std::string& function) const {
        return static_cast<int>(std::count(_heard.begin(), _heard.end(), function));
    }
    /// Standing afresh, then the state reached by `set`.
    void Reach(const Setter& set) {
        // Brings back the start state and the default parameters, so no flag or trigger of the
        // previous case is left.
        _animator->Rebind();
        _animator->Object().SetPosition(Vec3{0});
        // Cleared before the setter runs, so the count covers the new state from its first frame.
        _heard.clear();
        set(*_animator);
        // This tenth of a second is part of the state's time; tests that need an exact moment
        // subtract or add it.
        RunFor(0.1f);
    }
    void Move(float magnitude) {
        _animator->SetBool("IsStop", false);
        _animator->SetFloat("InputMagnitude", magnitude);
    }
    // Matches every state whose name begins with Fall, so the checks do not depend on which of
    // them is playing.
    bool Falling() const { return _animator->CurrentStateName().starts_with("Fall"); }

    Animator* _animator = nullptr;
};

TEST_F(Worker, HasEveryParameterTheCodeSetsOfItsKind) {
    const std::map<std::string, ParameterKind> expected{
        {"IsCollecting", ParameterKind::Bool},
        {"WithHandTool", ParameterKind::Bool},
        {"FromStorage", ParameterKind::Bool},
        {"ResourceTypeID", ParameterKind::Int},
        {"IsFight", ParameterKind::Bool},
        {"WeaponLevel", ParameterKind::Int},
        {"IsBuild", ParameterKind::Bool},
        {"PutToStorage", ParameterKind::Bool},
        {"IsStop", ParameterKind::Bool},
        {"InputMagnitude", ParameterKind::Float},
        {"MoveMultiplier", ParameterKind::Float},
        {"BuildingMultiplier", ParameterKind::Float},
        {"WoodChoppingMultiplier", ParameterKind::Float},
        {"StoneMiningMultiplier", ParameterKind::Float},
        {"IronMiningMultiplier", ParameterKind::Float},
        {"FoodCollectingMultiplier", ParameterKind::Float},
        {"ActionID", ParameterKind::Int},
        {"FinishAnimationID", ParameterKind::Int},
        {"IdleAction", ParameterKind::Trigger},
        {"Party", ParameterKind::Trigger},
        {"Excavation", ParameterKind::Trigger},
        {"ExitFromEvent", ParameterKind::Trigger},
        {"PlayFinishEventAnimation", ParameterKind::Trigger},
        {"ExitFromFinishEvent", ParameterKind::Trigger},
        {"FastExitFromFight", ParameterKind::Trigger},
        {"Landed", ParameterKind::Trigger},
        {"FastLand", ParameterKind::Trigger},
        {"Fall", ParameterKind::Trigger},
        {"Disappear", ParameterKind::Trigger},
        {"Sit", ParameterKind::Trigger},
        {"Wave", ParameterKind::Trigger},
        {"HitSpeed", ParameterKind::Float},
        {"PlayStartAnimation", ParameterKind::Bool},
        {"ActivateZone", ParameterKind::Trigger},
        {"IsLumber", ParameterKind::Bool},
    };
    const AnimatorController& controller = Controllers::Get("worker");
    for (const auto& [name, kind] : expected) {
        const int found = controller.FindParameter(ParameterIdOf(name));
        // An assertion that ends the test, since the index is used on the next line and is
        // negative when the name is not found.
        ASSERT_GE(found, 0) << name;
        EXPECT_EQ(controller.parameters[found].kind, kind) << name;
    }
    // The sizes must agree as well, so a parameter added to the controller has to be added to this
    // table too.
    EXPECT_EQ(controller.parameters.size(), expected.size());
}

TEST_F(Worker, EveryClipMovesOnlyPartsOfTheWorkerModelAndItsLeftArmCanReach) {
    const ModelData& model = Models::Get("worker");
    for (const AnimatorState& state : Controllers::Get("worker").states) {
        for (const StateMotion& motion : state.motions) {
            for (const ClipTrack& track : motion.clip->tracks) {
                // A track for a part the model lacks would move nothing and make the animator
                // report an error.
                EXPECT_GE(model.Find(track.part), 0) << motion.clip->name << " moves " << track.part;
            }
        }
    }
    // Made only to read the joint names BodyIK uses when nobody changes them.
    const BodyIK reach;
    const int hand = model.Find(reach._hand);
    ASSERT_GE(hand, 0);
    // Hand, forearm and upper arm must be direct parent and child: a part in between would break
    // the chain of two bones.
    EXPECT_EQ(model.parts[hand].parent, model.Find(reach._forearm));
    EXPECT_EQ(model.parts[model.Find(reach._forearm)].parent, model.Find(reach._upperArm));
    EXPECT_GE(model.Find("toolR"), 0) << "where tools are held";
}

TEST_F(Worker, AToolFollowsTheRightHandWithoutADisplay) {
    _animator->Object().Add<ModelRenderer>("worker");
    SceneObject& axe = _animator->Object().AddChild("axe");
    axe.Add<JointAttachment>("toolR");
    // Collect returns a setter; the second pair of brackets applies it at once. Resource 0 with a
    // tool is the chop.
    Collect(true, 0)(*_animator);
    RunFor(1);
    const Vec3 held = axe.Position();
    EXPECT_LT(Distance(held, _animator->JointWorldPose("handR").position), 1e-4f);
    RunFor(0.3f);
    // 0.3 s is a quarter of the 1.2 s stroke, enough for the tool to have moved clearly if it is
    // updated each frame.
    EXPECT_GT(Distance(axe.Position(), held), 0.1f) << "it swings with the chop";
}

TEST_F(Worker, ReportsAClipPartTheModelLacks) {
    ModelData model;
    model.name = "stub";
    // The only part is root, so the standing clip finds none of its other parts here.
    model.parts.push_back(ModelPart{.name = "root"});
    std::vector<PartPose> poses(1);
    _animator->EvaluatePose(model, poses);
    const std::vector<std::string> errors = TakeErrors();
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors[0].find("does not have"), std::string::npos) << errors[0];
}

// Each clip of the worker plays alone from its start for whole cycles at the pace of 1; the events it raises are
// counted per cycle. A clip that does not loop plays once.
TEST_F(Worker, EachClipRaisesItsEventsTheRightNumberOfTimesPerCycle) {
    using Counts = std::map<std::string, int>;
    // Keys are the texts the listener writes, with a non-zero int in brackets. A clip that is not
    // listed must raise nothing at all.
    const std::map<std::string, Counts> expected{
        {"worker_walk", {{"Step", 2}}},
        {"worker_run", {{"Step", 2}}},
        {"worker_chop", {{"SpawnParticle", 1}, {"CollectResource", 1}, {"PlayAbilityParticle(1)", 1}}},
        {"worker_mine", {{"SpawnParticle", 1}, {"CollectResource", 1}, {"PlayAbilityParticle(2)", 1}}},
        {"worker_fish", {{"SpawnParticle", 1}, {"CollectResource", 1}}},
        {"worker_pick", {{"CollectResource", 1}}},
        {"worker_pick_up", {{"CollectResource", 1}}},
        {"worker_put_down", {{"Unload", 1}}},
        {"worker_hammer", {{"SpawnParticle", 1}}},
        {"worker_dig_shovel", {{"SpawnParticle", 1}}},
        {"worker_punch", {{"HitTarget(1)", 1}, {"PlayAbilityParticle(3)", 1}}},
        {"worker_club_smash", {{"HitTarget(1)", 1}, {"PlayAbilityParticle(3)", 1}, {"SpawnParticle", 1}}},
        {"worker_sword_slash", {{"HitTarget(1)", 1}, {"PlayAbilityParticle(3)", 1}, {"SpawnParticle", 1}}},
        {"worker_land", {{"Land", 1}}},
        {"worker_disappear", {{"Disappeared", 1}}},
        {"worker_activate", {{"ActivateFirstZone", 1}}},
    };
    // A set, because several states may play the same clip and each clip needs one run. Just the
    // first motion of a state is taken.
    std::set<const AnimationClip*> clips;
    for (const AnimatorState& state : Controllers::Get("worker").states) clips.insert(state.motions.front().clip);
    for (const AnimationClip* clip : clips) {
        // The deque keeps earlier controllers in place as it grows, so animators that refer to
        // them stay valid.
        AnimatorController& alone = _controllers.emplace_back();
        alone.name = clip->name;
        // A single state without transitions or a speed parameter, so nothing can leave the clip
        // or change its pace.
        alone.states.push_back({.name = "play", .motions = {{clip, 0}}, .loop = clip->loop});
        Animator& animator = AddAnimated(alone);
        animator.SetApplyRootMotion(false);
        // The fixture's own worker stands by and writes to the same _heard, so this count also
        // relies on its standing state raising no events.
        _heard.clear();
        const int cycles = clip->loop ? 4 : 1;
        // Short of the last cycle's seam, where the next cycle's first event would fire.
        const float played = clip->loop ? cycles * clip->length - 0.004f : clip->length + 0.05f;
        // The last step is cut to what remains, so the run ends at the chosen time and does not
        // slip over the seam.
        for (float t = 0; t < played; t += 1.f / 240) Step(std::min(1.f / 240, played - t));
        Counts heard;
        for (const std::string& event : _heard) ++heard[event];
        for (auto& [event, count] : heard) {
            // Checked before dividing: 7 steps in 4 cycles would otherwise be rounded down to 1 a
            // cycle and hide the odd one.
            EXPECT_EQ(count % cycles, 0) << clip->name << " " << event;
            count /= cycles;
        }
        const auto found = expected.find(clip->name);
        EXPECT_EQ(heard, found == expected.end() ? Counts{} : found->second) << clip->name;
        animator.Object().Destroy();
        Step();
    }
}

TEST_F(Worker, ReachesEveryOrdinaryStateFromStandingByItsParameters) {
    for (const Reached& reached : OrdinaryStates()) {
        Reach(reached.set);
        EXPECT_TRUE(_animator->IsInState(reached.state)) << reached.state << ", not " << _animator->CurrentStateName();
    }
}

// A fight, a gathering, an event or an idle moment never holds a colonist that the game sends walking, and a
// colonist can always leave through a portal or come out of one.
TEST_F(Worker, EveryOrdinaryStateYieldsToAMoveAndToThePortal) {
    for (const Reached& reached : OrdinaryStates()) {
        Reach(reached.set);
        // Run is itself reached by a magnitude of 1, so it is asked for 0.5 and must become Walk;
        // the other states are asked to run. Building a std::string makes the comparison one of
        // text and not of pointers.
        Move(reached.state == std::string{"Run"} ? 0.5f : 1);
        RunFor(0.1f);
        EXPECT_TRUE(_animator->IsInState(reached.state == std::string{"Run"} ? "Walk" : "Run"))
            << reached.state << " went to " << _animator->CurrentStateName();

        Reach(reached.set);
        _animator->SetTrigger("Disappear");
        // Long enough for the event to have been raised; the state then stays Disappear instead of
        // returning to standing.
        RunFor(1.2f);
        EXPECT_TRUE(_animator->IsInState("Disappear")) << reached.state;
        EXPECT_EQ(Heard("Disappeared"), 1) << reached.state;

        Reach(reached.set);
        _animator->SetTrigger("Fall");
        RunFor(0.1f);
        EXPECT_TRUE(Falling()) << reached.state << " went to " << _animator->CurrentStateName();
    }
}

// Whatever the game sets meanwhile, the fall lasts until its landing, the landing until "Land", the leap until
// "Disappeared", each exactly once. Whatever was asked meanwhile waits for the colonist to stand.
TEST_F(Worker, TheFallTheLandingAndTheLeaveCannotBeCutShort) {
    // Requests by trigger stay latched and flags stay set, so each keeps pressing on every later
    // frame and not just on the one in which it is made.
    const std::vector<std::pair<const char*, Setter>> interruptions{
        {"FastLand", Trigger("FastLand")},
        {"FastExitFromFight", Trigger("FastExitFromFight")},
        {"ExitFromEvent", Trigger("ExitFromEvent")},
        {"ExitFromFinishEvent", Trigger("ExitFromFinishEvent")},
        {"Party", Trigger("Party")},
        {"Excavation", Trigger("Excavation")},
        {"PlayFinishEventAnimation", Trigger("PlayFinishEventAnimation")},
        {"Sit", Trigger("Sit")},
        {"Wave", Trigger("Wave")},
        {"IdleAction", Trigger("IdleAction")},
        {"Fall", Trigger("Fall")},
        {"a move", [](Animator& a) { a.SetFloat("InputMagnitude", 1); }},
        {"gathering", Collect(true, 0)},
        {"a fight", Fight(2)},
        {"building", [](Animator& a) { a.SetBool("IsBuild", true); }},
        {"a put-down", [](Animator& a) { a.SetBool("PutToStorage", true); }},
        {"the start", [](Animator& a) { a.SetBool("PlayStartAnimation", true); }},
    };
    for (const auto& [name, interrupt] : interruptions) {
        SCOPED_TRACE(name);
        // During the fall.
        Reach(Trigger("Fall"));
        interrupt(*_animator);
        // Reach has run 0.1 s, so this stops at 0.6 s, just before the landing at 0.7 s. The next
        // 0.3 s passes that moment, and the last 0.5 s covers the landing's event.
        RunFor(0.5f);
        EXPECT_TRUE(Falling()) << _animator->CurrentStateName();
        RunFor(0.3f);
        EXPECT_TRUE(_animator->IsInState("Landing")) << _animator->CurrentStateName();
        RunFor(0.5f);
        EXPECT_EQ(Heard("Land"), 1);

        // During the landing, before its "Land".
        Reach(Trigger("Fall"));
        // 0.8 s after the fall began, which is 0.1 s into the landing and before its event.
        RunFor(0.7f);
        ASSERT_TRUE(_animator->IsInState("Landing"));
        interrupt(*_animator);
        RunFor(0.5f);
        EXPECT_EQ(Heard("Land"), 1);

        // During the leap into the portal.
        Reach(Trigger("Disappear"));
        interrupt(*_animator);
        RunFor(1);
        EXPECT_TRUE(_animator->IsInState("Disappear")) << _animator->CurrentStateName();
        EXPECT_EQ(Heard("Disappeared"), 1);
        // Whatever was asked for, the colonist must not turn from the leap to a landing.
        EXPECT_EQ(Heard("Land"), 0);
    }
    // A leave asked during the fall comes once the colonist has landed.
    Reach(Trigger("Fall"));
    // The trigger stays set through the fall and the landing, and is used when the colonist can
    // leave.
    _animator->SetTrigger("Disappear");
    RunFor(3);
    EXPECT_EQ(Heard("Land"), 1);
    EXPECT_EQ(Heard("Disappeared"), 1);
}

// A landing or an instant landing left over from before never ends a new fall early: the fall waits for its own
// landing, which then lets the roster go on once.
TEST_F(Worker, AFallBeatsALatchedLanding) {
    const std::vector<std::vector<const char*>> latched{{"FastLand"}, {"Landed"}, {"FastLand", "Landed"}};
    for (const auto& triggers : latched) {
        // With a frame in between, the controller can look at the old triggers while still
        // standing; without it, they meet the fall in the same frame.
        for (const bool before : {false, true}) {
            SCOPED_TRACE(std::string{triggers.front()} + (before ? ", a frame before" : ", the same frame"));
            _animator->Rebind();
            _heard.clear();
            LandsAfterAFall::landings = 0;
            for (const char* trigger : triggers) _animator->SetTrigger(trigger);
            if (before) Step();
            _animator->SetTrigger("Fall");
            // Ends 0.1 s before the fall's own landing at 0.7 s, so an older trigger that cut the
            // fall short would show here.
            RunFor(0.6f);
            EXPECT_TRUE(Falling()) << _animator->CurrentStateName();
            EXPECT_EQ(Heard("Land"), 0);
            RunFor(1.2f);
            EXPECT_EQ(LandsAfterAFall::landings, 1);
            EXPECT_EQ(Heard("Land"), 1);
            EXPECT_TRUE(_animator->IsInState("Idle")) << _animator->CurrentStateName();
            // Both triggers must be used up or cleared by now, or they would wait for the next
            // fall.
            EXPECT_FALSE(_animator->IsTriggerSet("FastLand"));
            EXPECT_FALSE(_animator->IsTriggerSet("Landed"));
        }
    }
}

TEST_F(Worker, PutsDownOnceForEachRequestAndAgainForOneMadeWhileItPlays) {
    _animator->SetBool("PutToStorage", true);
    RunFor(3);
    EXPECT_EQ(Heard("Unload"), 1);
    EXPECT_TRUE(_animator->IsInState("Idle"));
    // The flag was set by the test and is cleared by the behaviour on leaving the state, which is
    // why 3 s bring one unloading and no second round.
    EXPECT_FALSE(_animator->GetBool("PutToStorage"));

    for (const float askedAt : {0.3f, 1.1f}) {  // before and after the first load leaves the hands
        SCOPED_TRACE(askedAt);
        Reach([](Animator& a) { a.SetBool("PutToStorage", true); });
        // Reach has already run 0.1 s, so the second request comes at 0.3 s or 1.1 s after the
        // first. Each must end in an unloading of its own.
        RunFor(askedAt - 0.1f);
        _animator->SetBool("PutToStorage", true);
        RunFor(4);
        EXPECT_EQ(Heard("Unload"), 2);
        EXPECT_TRUE(_animator->IsInState("Idle"));
        EXPECT_FALSE(_animator->GetBool("PutToStorage"));
    }
}

TEST_F(Worker, GathersByHandOrToolAndTakesAStoredLoadInOneGo) {
    for (const float pace : {1.f, 2.f}) {
        Reach(Collect(true, 0));
        _animator->SetFloat("WoodChoppingMultiplier", pace);
        RunFor(6);
        EXPECT_TRUE(_animator->IsInState("Chop"));
        // 6 s at 1.2 s a stroke is 5, or 10 at double pace. One more or less is allowed because
        // the window may open and close within a stroke.
        EXPECT_NEAR(Heard("CollectResource"), 5 * pace, 1) << "a stroke every 1.2 s at a pace of 1";
    }
    _animator->SetBool("IsCollecting", false);
    RunFor(0.5f);
    EXPECT_TRUE(_animator->IsInState("Idle"));

    // With FromStorage set the state plays once and ends by itself: its behaviour clears
    // IsCollecting on the way out, which the last check reads.
    Reach(Collect(false, 0, true));
    RunFor(4);
    EXPECT_EQ(Heard("CollectResource"), 1);
    EXPECT_TRUE(_animator->IsInState("Idle"));
    EXPECT_FALSE(_animator->GetBool("IsCollecting"));
}

TEST_F(Worker, IdleActionsAndTheWavePlayOnceAndStandAgain) {
    for (const Reached& reached : OrdinaryStates()) {
        const std::string state = reached.state;
        const AnimatorController& controller = Controllers::Get("worker");
        // Looping states do not end by themselves. The pick-up and the put-down do, but the tests
        // above cover them along with their flags.
        if (state == "PickUp" || state == "PutDown" || controller.states[controller.FindState(state)].loop) continue;
        Reach(reached.set);
        RunFor(4);
        EXPECT_TRUE(_animator->IsInState("Idle")) << state << " is still in " << _animator->CurrentStateName();
    }
}

TEST_F(Worker, EveryEventAnimationEndsOnItsExitTrigger) {
    for (const Reached& reached : OrdinaryStates()) {
        const std::string state = reached.state;
        const bool finish = state.starts_with("Cheer");
        // Picks the cheers, dances, digging and sitting by name. Both exit triggers must end each
        // of them, whichever trigger started it.
        if (!finish && !state.starts_with("Dance") && !state.starts_with("Dig") && state != "Sit") continue;
        for (const char* exit : {"ExitFromEvent", "ExitFromFinishEvent"}) {
            Reach(reached.set);
            RunFor(2);
            EXPECT_TRUE(_animator->IsInState(state)) << state << " lasts until it is ended";
            _animator->SetTrigger(exit);
            RunFor(0.1f);
            EXPECT_TRUE(_animator->IsInState("Idle")) << state << " on " << exit;
        }
    }
}

TEST_F(Worker, PutsTheWeaponAwayAtOnceOrWhenTheFightEnds) {
    for (const int level : {0, 1, 2}) {
        Reach(Fight(level));
        _animator->SetTrigger("FastExitFromFight");
        // One frame has to be enough, although IsFight is still set and asks for the fight.
        Step();
        EXPECT_TRUE(_animator->IsInState("Idle")) << level;
        EXPECT_TRUE(_animator->GetBool("IsFight")) << "the flag is the fight state's to clear";

        Reach(Fight(level));
        _animator->SetFloat("HitSpeed", 2);
        RunFor(4);
        // Hits expected in 4 s at double speed, from the length of the clip now playing: a clip of
        // 1 s would give 8. The margin of 1.5 covers the 0.1 s in Reach and the partly played
        // first and last strokes.
        EXPECT_NEAR(Heard("HitTarget(1)"),
                    4 * 2 /
                        Controllers::Get("worker")
                            .states[Controllers::Get("worker").FindState(_animator->CurrentStateName())]
                            .motions.front()
                            .clip->length,
                    1.5f)
            << "at the hit speed";
        _animator->SetBool("IsFight", false);
        RunFor(0.3f);
        EXPECT_TRUE(_animator->IsInState("Idle"));
    }
}

// The first colonist of a new game lands, looks around, and walks on its own feet toward the crystal until it is
// close enough to wake it, at any frame rate; nothing but a portal cuts this short, as it is the only way out of the
// dark.
TEST_F(Worker, TheFirstColonistWalksToTheCrystalAndWakesIt) {
    for (const float fps : {15.f, 60.f, 144.f}) {
        SCOPED_TRACE(fps);
        // About 9.5 m from the start and well away from the direction of the first yaw, so the
        // walk arrives only if the behaviour turns the body.
        WalksToTheCrystal::crystal = {3, 0, 9};
        // Static, so without this the distance of the previous frame rate would pass for this
        // one's.
        WalksToTheCrystal::closest = 1e9f;
        _animator->Rebind();
        _animator->Object().SetPosition(Vec3{0});
        _animator->Object().SetRotation(Yaw(-60));
        _heard.clear();
        // Set together with the fall, so that it is already there when the landing ends and the
        // controller chooses between standing and the start.
        _animator->SetBool("PlayStartAnimation", true);
        _animator->SetTrigger("Fall");
        RunFor(3, 1 / fps);
        _animator->SetFloat("InputMagnitude", 1);  // the dispatcher must not steer it, but if it does
        _animator->SetTrigger("IdleAction");
        _animator->SetTrigger("Party");
        RunFor(9, 1 / fps);
        EXPECT_EQ(Heard("ActivateFirstZone"), 1);
        // The walk must come within 1.3 m to set its trigger, and the lower bound leaves 0.3 m for
        // the ground covered in one long frame at 15 a second.
        EXPECT_LE(WalksToTheCrystal::closest, 1.3f);
        EXPECT_GT(WalksToTheCrystal::closest, 1.0f) << "it stops on waking the crystal";
        // The behaviour of the last state of the start clears this flag on leaving, so it also
        // shows that the sequence ran to its end.
        EXPECT_FALSE(_animator->GetBool("PlayStartAnimation"));
        EXPECT_FALSE(_animator->IsInState("StartWalk"));
    }
}

TEST_F(Worker, RunsSixMetresAndWalksTwoASecondAtAPaceOfSix) {
    const struct {
        float magnitude;
        const char* state;
        float metres;
        // Footfalls a second, two for each cycle: a run cycle takes 0.35 s and a walk cycle 2.2 /
        // 6 = 0.367 s, so about 5.7 and 5.5.
        float steps;
    } gaits[] = {{1, "Run", 6, 2 / 0.35f}, {0.5f, "Walk", 2.1f, 2 / (2.2f / 6)}};
    for (const auto& gait : gaits) {
        Reach([&](Animator& a) { a.SetFloat("InputMagnitude", gait.magnitude); });
        // Lets the fade from standing finish, since travel is blended during it and would fall
        // short of the full speed.
        RunFor(0.5f);
        ASSERT_TRUE(_animator->IsInState(gait.state));
        const float start = _animator->Object().Position().z;
        _heard.clear();
        RunFor(2);
        EXPECT_NEAR(_animator->Object().Position().z - start, 2 * gait.metres, 0.05f) << gait.state;
        EXPECT_NEAR(Heard("Step"), 2 * gait.steps, 1) << gait.state;
    }
    // InputMagnitude still holds 0.5 from the walk, so IsStop alone has to bring the colonist to a
    // stand.
    _animator->SetBool("IsStop", true);
    RunFor(0.5f);
    EXPECT_TRUE(_animator->IsInState("Idle"));
}

// A foot on the ground keeps still while the root carries the body: its world speed while planted is near 0 at the
// pace of 6 (6.9 at most with a plain colonist's random share), and each foot is planted for a good part of a cycle.
TEST_F(Worker, FeetDoNotSlideWhileTheyCarryTheBody) {
    // JointWorldPose needs a model, and there is no renderer here to bring one.
    _animator->SetModel(Models::Get("worker"));
    const struct {
        const char* state;
        float pace;
        float plantedShare;  // of a cycle, at least, for each foot
    } gaits[] = {{"Run", 6, 0.15f}, {"Walk", 6, 0.5f}, {"Run", 6.9f, 0.15f}, {"Walk", 6.9f, 0.5f}};
    for (const auto& gait : gaits) {
        SCOPED_TRACE(std::string{gait.state} + " at " + std::to_string(gait.pace));
        _animator->Rebind();
        _animator->Object().SetPosition(Vec3{0});
        _animator->SetFloat("MoveMultiplier", gait.pace);
        _animator->SetFloat("InputMagnitude", gait.state == std::string{"Run"} ? 1 : 0.5f);
        // Goes into the gait without a fade, so the first samples are not mixed with the standing
        // pose.
        _animator->Play(gait.state);
        const AnimationClip& clip =
            *Controllers::Get("worker").states[Controllers::Get("worker").FindState(gait.state)].motions.front().clip;
        const float cycle = clip.length / gait.pace;
        // Metres in one pass of the clip divided by the seconds that pass takes at this pace.
        const float bodySpeed = clip.RootMotionBetween(0, clip.length, 0).z / cycle;
        constexpr int kSamples = 400;
        // A step is 1/400 of a cycle at either pace, so a share of the samples is the same share
        // of the cycle.
        const float dt = cycle / kSamples;
        for (const char* foot : {"footL", "footR"}) {
            std::vector<Vec3> path;
            // 401 positions give 400 moves between neighbours. The second foot is sampled over the
            // following cycle, which is no different as the gait repeats.
            for (int i = 0; i <= kSamples; ++i) {
                path.push_back(_animator->JointWorldPose(foot).position);
                Step(dt);
            }
            float lowest = 1e9f;
            for (const Vec3& p : path) lowest = std::min(lowest, p.y);
            int planted = 0;
            float fastest = 0;
            for (std::size_t i = 1; i < path.size(); ++i) {
                // A move counts as planted when both its ends are within 1 cm of the foot's lowest
                // point, which leaves out touching down and lifting off.
                if (path[i].y > lowest + 0.01f || path[i - 1].y > lowest + 0.01f) continue;
                ++planted;
                fastest = std::max(fastest, Length(Flat(path[i] - path[i - 1])) / dt);
            }
            // For the run 0.15 * 400 = 60 samples and for the walk 200. Without this a foot that
            // hardly touches the ground would pass the speed check with next to nothing measured.
            EXPECT_GE(planted, gait.plantedShare * kSamples) << foot;
            // The foot's world speed already includes the body's travel, so a planted foot should
            // be near 0; for a body at 6 m/s the limit is 0.48 m/s.
            EXPECT_LT(fastest, 0.08f * bodySpeed) << foot << " slides at " << fastest << " m/s";
            EXPECT_LT(lowest, 0.12f) << foot << " reaches the ground";
        }
    }
}

TEST_F(Worker, EveryClipEventIsOneTheGameHandles) {
    // The fixture listens to every event, so a misspelt name would raise no error in the other
    // tests. A new event in a clip has to be added here.
    const std::set<std::string> known{
        "CollectResource",   "Unload",   "SpawnParticle", "Step", "PlayAbilityParticle", "Land", "Disappeared",
        "ActivateFirstZone", "HitTarget"};
    for (const AnimatorState& state : Controllers::Get("worker").states) {
        for (const StateMotion& motion : state.motions) {
            for (const ClipEvent& event : motion.clip->events) {
                EXPECT_TRUE(known.contains(event.function)) << motion.clip->name << " calls " << event.function;
                if (event.function == "PlayAbilityParticle") {
                    EXPECT_TRUE(event.intValue >= 1 && event.intValue <= 3) << motion.clip->name;
                }
            }
        }
    }
}

TEST_F(Worker, AnAgentRunsAtThePaceOfTheRunsRootMotionAndArrives) {
    NavMeshSource ground;
    ground.name = "ground";
    // A flat square of 40 m by 40 m around the origin, which holds both the start and the
    // destination 12 m away.
    ground.groundPolygons.push_back({{-20, -20}, {20, -20}, {20, 20}, {-20, 20}});
    Navigation::Build(0, ground);
    SceneObject& body = Root().AddChild("colonist");
    NavAgent& agent = body.Add<NavAgent>();
    agent._movedByRootMotion = true;
    // The animator is on a child of the agent's object, so its root motion goes up to the agent,
    // which moves the body.
    Animator& animator = AddAnimated(Controllers::Get("worker"), &body);
    int arrivals = 0;
    agent.SetDestination({12, 0, 0});
    // On arrival the callback stops the animation too; otherwise the run would go on sending root
    // motion to an agent that has nowhere left to go.
    agent.WhenArrived(body, [&] {
        ++arrivals;
        animator.SetFloat("InputMagnitude", 0);
        animator.SetBool("IsStop", true);
    });
    animator.SetFloat("InputMagnitude", 1);
    RunFor(1);
    // Accepts 4.8 to 6 m: the run's 6 m in a second less what is lost while it fades in from
    // standing.
    EXPECT_NEAR(Distance(body.Position(), Vec3{0}), 6 - 0.6f, 0.6f) << "about 6 m a second, after the fade in";
    EXPECT_EQ(animator.Object().LocalPosition(), Vec3{0}) << "the model stays on the agent";
    // 12 m at 6 m/s takes a little over 2 s, so 3 s in all leaves time to arrive and to show that
    // the callback is not called twice.
    RunFor(2);
    EXPECT_EQ(arrivals, 1);
    EXPECT_LT(Distance(body.Position(), Vec3{12, 0, 0}), 0.05f);
    RunFor(0.5f);
    EXPECT_TRUE(animator.IsInState("Idle"));
}

}  // namespace
