/*
 * Checks the character models and the foreman's animations against what the clips and tools need
 * of them. The first tests only read model data: joints are compared with the worker's, and shirts
 * and headgear between people. ForemanClips then sets animator parameters, steps time and looks at
 * the state, the events heard or the feet. The picture fixtures pose people in front of an
 * offscreen camera, draw a frame and save it if a folder is given. Each fixture test works on
 * shared scene and animator state, so Stand or hiding the earlier people comes before a new case.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/animation/AnimationFixture.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/JointAttachment.h"
#include "platform/render/ModelRenderer.h"
#include "platform/render/Models.h"
#include "platform/render/Render.h"

namespace {

/// The colonist's skeleton: every part a colonist clip moves, the joints that tools and loads hang on, and the chain
/// above them.
std::set<std::string> ColonistJoints() {
    const ModelData& worker = Models::Get("worker");
    // These two are put in by hand, so they are required even if no clip has a track for them.
    std::set<std::string> joints{"toolR", "load"};
    for (const AnimatorState& state : Controllers::Get("worker").states) {
        for (const StateMotion& motion : state.motions) {
            for (const ClipTrack& track : motion.clip->tracks) joints.insert(track.part);
        }
    }
    // Climbs one generation a round. Only names that were new to the set go into the next round,
    // so the loop ends once the parents found are already known or the root is reached.
    for (std::set<std::string> up = joints; !up.empty();) {
        std::set<std::string> parents;
        for (const std::string& name : up) {
            const int part = worker.Find(name);
            if (part >= 0 && worker.parts[part].parent >= 0) {
                parents.insert(worker.parts[worker.parts[part].parent].name);
            }
        }
        up.clear();
        for (const std::string& parent : parents) {
            if (joints.insert(parent).second) up.insert(parent);
        }
    }
    return joints;
}

struct PersonModel {
    const char* name;
    bool colonistClips;  // plays the colonist's clips, so every joint sits where the colonist's does
};
constexpr PersonModel kPeople[] = {
    {"person_0", true}, {"person_1", true},    {"person_2", true},    {"person_3", true},      {"person_4", true},
    {"person_5", true}, {"person_temp", true}, {"person_shop", true}, {"person_native", true}, {"foreman", false},
};

// Catches a person who cannot play the colonist's clips or hold a tool: a joint missing or renamed, hung on another
// parent, or moved, so that a clip turns a limb about the wrong point.
TEST(CharacterModels, EveryPersonHasTheColonistsJoints) {
    const ModelData& worker = Models::Get("worker");
    const std::set<std::string> joints = ColonistJoints();
    // A floor on the count, since a nearly empty set would let the comparison below pass without
    // checking much.
    ASSERT_GE(joints.size(), 16u);
    for (const PersonModel& person : kPeople) {
        SCOPED_TRACE(person.name);
        const ModelData& model = Models::Get(person.name);
        for (const std::string& joint : joints) {
            const ModelPart& theirs = worker.parts[worker.Find(joint)];
            const int at = model.Find(joint);
            // Has to stop the test, because the index is used on the next line and -1 is no part.
            ASSERT_GE(at, 0) << "no " << joint;
            const ModelPart& part = model.parts[at];
            // A root part has no parent and is compared as an empty name, so a root must match a
            // root.
            const std::string parent = part.parent >= 0 ? model.parts[part.parent].name : "";
            const std::string theirParent = theirs.parent >= 0 ? worker.parts[theirs.parent].name : "";
            EXPECT_EQ(parent, theirParent) << joint;
            // Someone with clips of their own needs the same joint names and parents, but may have
            // other proportions.
            if (!person.colonistClips) continue;
            EXPECT_LT(Distance(part.position, theirs.position), 1e-5f) << joint;
            // A quaternion and its negative are the same rotation, so the sign of the dot product
            // is dropped. Equal unit rotations give 1.
            EXPECT_GT(std::abs(glm::dot(part.rotation, theirs.rotation)), 1 - 1e-6f) << joint;
            EXPECT_LT(Distance(part.scale, theirs.scale), 1e-5f) << joint;
        }
    }
}

std::string ColourName(Color colour) {
    // Turns a channel of 0 to 1 into a rounded 0 to 255, so 0.5 becomes 128. Whole numbers make
    // colours comparable as text without float noise.
    const auto byte = [](float channel) { return std::to_string(static_cast<int>(std::lround(channel * 255))); };
    return byte(colour.r) + "," + byte(colour.g) + "," + byte(colour.b);
}

/// What marks a person out from above besides the shirt: hair, hats and beards, by shape and colour; the face that
/// everyone has is left out.
std::set<std::string> Headgear(const ModelData& model) {
    std::set<std::string> look;
    const int head = model.Find("head");
    // Starting behind the head relies on children being listed after their parent. A piece of hair
    // listed before the head would be left out.
    for (int i = head + 1; i < static_cast<int>(model.parts.size()); ++i) {
        // Follows the parents up until the head or the top of the model is met, so a brim hung on
        // a hat counts as headgear too.
        int up = model.parts[i].parent;
        while (up >= 0 && up != head) up = model.parts[up].parent;
        const std::string& name = model.parts[i].name;
        const bool face = name.starts_with("eye") || name.starts_with("glint") || name.starts_with("cheek") ||
                          name.starts_with("ear") || name.starts_with("brow") || name == "mouth" || name == "nose";
        if (up != head || face || model.parts[i].shape == Shape::None) continue;
        // The set keeps one entry for each shape and colour, so ten equal tufts of hair weigh no
        // more than one. Size and place play no part.
        look.insert(std::to_string(static_cast<int>(model.parts[i].shape)) + " " + ColourName(model.parts[i].colour));
    }
    return look;
}

// Catches a person copied from another and left unchanged, or told apart only by a detail too small to see.
TEST(CharacterModels, NoTwoPeopleShareAShirtOrMostOfTheirHeadgear) {
    for (std::size_t a = 0; a < std::size(kPeople); ++a) {
        // Starting at a + 1 takes each pair once and never a person with themselves. Ten people
        // make 45 pairs.
        for (std::size_t b = a + 1; b < std::size(kPeople); ++b) {
            SCOPED_TRACE(std::string(kPeople[a].name) + " and " + kPeople[b].name);
            const ModelData& one = Models::Get(kPeople[a].name);
            const ModelData& other = Models::Get(kPeople[b].name);
            EXPECT_NE(one.parts[one.Find("torso")].colour, other.parts[other.Find("torso")].colour) << "one shirt";
            const std::set<std::string> first = Headgear(one), second = Headgear(other);
            std::vector<std::string> shared;
            std::set_intersection(first.begin(), first.end(), second.begin(), second.end(), std::back_inserter(shared));
            // Less than half of the smaller set may be shared. With 4 and 6 entries one common
            // entry passes (2 < 4) and two fail (4 < 4 is false). A person with no headgear fails
            // as well, since 0 < 0 is false.
            EXPECT_LT(2 * shared.size(), std::min(first.size(), second.size()));
        }
    }
}

// Catches a strong pickaxe that a colonist's hands would not hold as they hold the pickaxe.
TEST(CharacterModels, TheStrongPickaxeIsHeldLikeThePickaxe) {
    const ModelData& strong = Models::Get("strong_pickaxe");
    const ModelData& plain = Models::Get("pickaxe");
    // The lookup below indexes with this result, so a missing second grip has to end the test
    // here.
    ASSERT_GE(strong.Find("gripL"), 0);
    EXPECT_EQ(strong.parts[0].name, "grip");
    EXPECT_EQ(strong.parts[0].position, Vec3(0));
    EXPECT_LT(Distance(strong.parts[strong.Find("gripL")].position, plain.parts[plain.Find("gripL")].position), 0.02f);
    const ModelPart& head = strong.parts[strong.Find("head")];
    const ModelPart& plainHead = plain.parts[plain.Find("head")];
    EXPECT_NEAR(head.position.z, plainHead.position.z, 0.05f) << "the head where the swing expects it";
    // The volume of the head's box stands for its weight.
    EXPECT_GT(head.size.x * head.size.y * head.size.z, plainHead.size.x * plainHead.size.y * plainHead.size.z)
        << "heavier than the plain one";
    const ModelPart& point = strong.parts[strong.Find("point")];
    EXPECT_LT(point.position.y, 0) << "the long point leads the downward swing";
}

// One foreman under his own controller, which begins in the landing clip. Tests about anything
// later call Stand first to skip the landing and to undo the parameters of the case before.
class ForemanClips : public AnimationTest {
protected:
    ForemanClips() : _animator(AddAnimated(Controllers::Get("foreman"))) { _animator.SetModel(Models::Get("foreman")); }

    int Heard(const std::string& function) const {
        return static_cast<int>(std::count(_heard.begin(), _heard.end(), function));
    }
    /// From rest, past the landing.
    void Stand() {
        // Play enters the state directly, without waiting for a transition. The two parameters are
        // cleared before the step, because a leftover speed or fear would lead straight out of
        // Idle again.
        _animator.Play("Idle");
        _animator.SetInt("MoveSpeed", 0);
        _animator.SetBool("Fear", false);
        Step();
        // Events from earlier clips are dropped, so a later count starts at zero.
        _heard.clear();
    }

    Animator& _animator;
};

TEST_F(ForemanClips, TheControllerHasTheForemansParameters) {
    struct Parameter {
        const char* name;
        ParameterKind kind;
        float value;
    };
    constexpr Parameter kParameters[] = {
        {"MoveSpeed", ParameterKind::Int, 0},
        {"ActionID", ParameterKind::Int, 0},
        {"DoAction", ParameterKind::Trigger, 0},
        {"WaitForBuilding", ParameterKind::Trigger, 0},
        {"Build", ParameterKind::Trigger, 0},
        {"StopBuild", ParameterKind::Trigger, 0},
        {"MoveSpeedMultiplier", ParameterKind::Float, 1},
        {"Fear", ParameterKind::Bool, 0},
    };
    const AnimatorController& controller = _animator.Controller();
    // Equal counts together with the lookup of each name below also rule out a parameter that is
    // not in the table.
    EXPECT_EQ(controller.parameters.size(), std::size(kParameters));
    for (const Parameter& expected : kParameters) {
        const int at = controller.FindParameter(ParameterIdOf(expected.name));
        ASSERT_GE(at, 0) << expected.name;
        EXPECT_EQ(controller.parameters[at].kind, expected.kind) << expected.name;
        EXPECT_EQ(controller.parameters[at].defaultValue, expected.value) << expected.name;
    }
    // A track finds its part by name, so one that the model lacks would have nothing to move.
    for (const AnimatorState& state : controller.states) {
        for (const StateMotion& motion : state.motions) {
            for (const ClipTrack& track : motion.clip->tracks) {
                EXPECT_GE(Models::Get("foreman").Find(track.part), 0) << motion.clip->name << " moves " << track.part;
            }
        }
    }
}

TEST_F(ForemanClips, HeDropsInAndSaysSoOnceHeStands) {
    EXPECT_TRUE(_animator.IsInState("Landing"));
    // The checks at 0.75 s and 0.85 s enclose the moment of the event. The run asked for in
    // between must be kept waiting and has started by 1.05 s.
    RunFor(0.75f);
    EXPECT_EQ(Heard("Land"), 0);
    _animator.SetInt("MoveSpeed", 2);
    RunFor(0.1f);
    EXPECT_TRUE(_animator.IsInState("Landing")) << "a run waits for him to stand";
    EXPECT_EQ(Heard("Land"), 1);
    RunFor(0.2f);
    EXPECT_TRUE(_animator.IsInState("Run"));
}

TEST_F(ForemanClips, EachTriggerPlaysItsThreeClipsAndEndsAtRest) {
    struct Case {
        const char* trigger;
        const char* states;
    };
    const Case cases[] = {
        {"DoAction", "Action"}, {"WaitForBuilding", "Wait"}, {"Build", "Build"}, {"StopBuild", "StopBuild"}};
    for (const Case& c : cases) {
        for (int id = 0; id < 3; ++id) {
            // The state's name is the prefix with ActionID behind it, such as Wait2 for
            // WaitForBuilding with 2. Four triggers with three clips each make 12 states.
            const std::string state = c.states + std::to_string(id);
            SCOPED_TRACE(state);
            Stand();
            // Number and trigger are both set before the step, so the transition that takes the
            // trigger already sees which clip is meant.
            _animator.SetInt("ActionID", id);
            _animator.SetTrigger(c.trigger);
            Step();
            EXPECT_TRUE(_animator.IsInState(state)) << _animator.CurrentStateName();
            RunFor(1);
            EXPECT_TRUE(_animator.IsInState(state)) << "still playing";
            // Four seconds after the start the clip must be over and must have returned by itself,
            // as nothing else is set here.
            RunFor(3);
            EXPECT_TRUE(_animator.IsInState("Idle")) << _animator.CurrentStateName();
        }
    }
}

TEST_F(ForemanClips, EveryStandingClipYieldsToAMoveAndASiteTriggerWaitsForHimToStop) {
    for (const char* trigger : {"WaitForBuilding", "Build", "StopBuild"}) {
        for (const int speed : {1, 2}) {
            SCOPED_TRACE(std::string(trigger) + " then " + std::to_string(speed));
            Stand();
            _animator.SetTrigger(trigger);
            RunFor(0.5f);
            _animator.SetInt("MoveSpeed", speed);
            Step();
            EXPECT_TRUE(_animator.IsInState(speed == 1 ? "Walk" : "Run")) << _animator.CurrentStateName();
            // The trigger is raised while he moves and is not raised again. The check after the
            // stop therefore passes only if it stayed pending through the half second.
            _animator.SetTrigger("Build");
            RunFor(0.5f);
            EXPECT_TRUE(_animator.IsInState(speed == 1 ? "Walk" : "Run")) << "no build pose on the move";
            _animator.SetInt("MoveSpeed", 0);
            RunFor(0.1f);
            // Finding the name at position 0 is a test for a prefix. Build0 to Build2 pass, while
            // StopBuild0 does not.
            EXPECT_EQ(_animator.CurrentStateName().rfind("Build", 0), 0u) << _animator.CurrentStateName();
        }
    }
}

TEST_F(ForemanClips, HeCowersWhileAfraidButStillRunsWhenSentOff) {
    Stand();
    _animator.SetInt("MoveSpeed", 2);
    RunFor(0.3f);
    _animator.SetBool("Fear", true);
    RunFor(0.3f);
    EXPECT_TRUE(_animator.IsInState("Run")) << "he reaches his raid point first";
    _animator.SetInt("MoveSpeed", 0);
    RunFor(0.3f);
    EXPECT_TRUE(_animator.IsInState("Fear"));
    RunFor(3);
    EXPECT_TRUE(_animator.IsInState("Fear")) << "it loops";
    _animator.SetInt("MoveSpeed", 2);
    Step();
    EXPECT_TRUE(_animator.IsInState("Run"));
    _animator.SetInt("MoveSpeed", 0);
    RunFor(0.3f);
    EXPECT_TRUE(_animator.IsInState("Fear"));
    _animator.SetBool("Fear", false);
    RunFor(0.3f);
    EXPECT_TRUE(_animator.IsInState("Idle"));
}

// Catches gaits whose planted foot slides over the ground or floats above it, and a pace that is not the path agent's.
TEST_F(ForemanClips, BothGaitsCoverTheirPaceWithAPlantedFootThatStays) {
    for (const int gait : {1, 2}) {
        for (const float pace : {1.f, 2.5f}) {
            SCOPED_TRACE((gait == 1 ? "walk at " : "run at ") + std::to_string(pace));
            Stand();
            _animator.SetFloat("MoveSpeedMultiplier", pace);
            _animator.SetInt("MoveSpeed", gait);
            // Half a second lets the change from Idle to the gait finish, so it does not count in
            // the measurement.
            RunFor(0.5f);
            const Vec3 start = _animator.Object().Position();
            // The two heights start on the wrong side of each other, so that the first frame
            // replaces both.
            float slip = 0, lowest = 1, highest = -1;
            Vec3 planted{0};
            std::string foot;
            int steps = 0;
            for (int frame = 0; frame < 120; ++frame) {
                Step();
                const Vec3 left = _animator.JointWorldPose("footL").position;
                const Vec3 right = _animator.JointWorldPose("footR").position;
                // Whichever foot is lower in a frame is taken as the planted one.
                const std::string lower = left.y < right.y ? "footL" : "footR";
                const Vec3 at = lower == "footL" ? left : right;
                // Movement counts as slip only while the same foot stays lowest, since a change of
                // foot would add the whole stride. On the first frame no foot is known yet: it
                // adds no slip but does count as a step.
                if (lower == foot) slip += Distance(Vec2(at.x, at.z), Vec2(planted.x, planted.z));
                steps += lower != foot;
                foot = lower;
                planted = at;
                lowest = std::min(lowest, at.y);
                highest = std::max(highest, at.y);
            }
            const float travelled = Distance(_animator.Object().Position(), start);
            // The 120 frames are taken as 2 seconds, so a pace of 2.5 has to cover 5 metres. The
            // slip allowed over that way is about 0.3.
            EXPECT_NEAR(travelled, 2 * pace, 0.05f) << "metres a second as the multiplier says";
            EXPECT_LT(slip, 0.06f * travelled);
            EXPECT_LT(highest - lowest, 0.02f) << "the planted foot keeps to the ground";
            // Asks for 2.5 changes a metre when walking and 4 when running. A walk at 2.5 covers 5
            // metres and needs at least 13 changes, as 12.5 is the bound.
            EXPECT_GE(steps, 2 * pace * (gait == 1 ? 2.5f : 4)) << "a foot changes at every step";
        }
    }
}

/// The people and the foreman drawn close up offscreen from the game's angle, beside each other. The pictures go to
/// the folder in QUILLMERE_PICTURES when it is set.
class PeoplePicture : public CloseUpPicture {
protected:
    void SetUp() override { SetUpCloseUp(Vec3(0, 0.8f, 0), 20.f); }

    Animator& Place(const char* model, const char* controller, Vec3 at, float yaw) {
        Animator& animator = AddAnimated(Controllers::Get(controller));
        animator.Object().SetPosition(at);
        animator.Object().SetRotation(Yaw(yaw));
        animator.Object().Add<ModelRenderer>(model);
        // Without root motion a walking or running clip plays on the spot and the person stays in
        // the picture.
        animator.SetApplyRootMotion(false);
        return animator;
    }

    /// Draws the frame and keeps it under that name.
    static void Keep(const std::string& name) {
        Render::DrawFrame();
        // Four bytes for each pixel. This is checked whether or not pictures are saved, so the
        // test has something to fail on without a folder.
        ASSERT_EQ(Render::ReadPixels().size(), static_cast<std::size_t>(kSize.x * kSize.y * 4));
        if (const char* folder = std::getenv("QUILLMERE_PICTURES")) Render::SavePng(std::string(folder) + "/" + name);
    }
};

TEST_F(PeoplePicture, TheSixPeopleAndTheThreeKindsSideBySide) {
    const char* people[] = {"person_0", "person_1", "person_2", "person_3", "person_4", "person_5"};
    for (int i = 0; i < 6; ++i) {
        // The remainder gives the column and the whole division the row: person_5 gets column 1
        // and row 1, which is x 1.8, z -1.5 and a yaw of 205.
        Place(people[i], "worker", {(i % 3 - 1) * 1.8f, 0, (i / 3) * -3.f + 1.5f}, 180 + (i % 3 - 1) * 25.f);
    }
    RunFor(0.6f);
    Keep("people.png");
    for (const std::unique_ptr<SceneObject>& child : Root().Children()) {
        // Only objects with an animator are hidden. Whatever else hangs under the root stays for
        // the next picture.
        if (child->Find<Animator>()) child->SetActive(false);
    }
    const char* kinds[] = {"person_temp", "person_shop", "person_native"};
    for (int i = 0; i < 3; ++i) Place(kinds[i], "worker", {(i - 1) * 1.8f, 0, 1.2f}, 170 + (i - 1) * 20.f);
    // In front, the plain and the strong pickaxe at work, for comparison.
    std::vector<SceneObject*> picks;
    for (const char* pick : {"pickaxe", "strong_pickaxe"}) {
        // The list is still empty for the plain pickaxe, which puts it at x -1.2 and the strong
        // one at 1.2.
        Animator& miner = Place("person_1", "worker", {picks.empty() ? -1.2f : 1.2f, 0, -1.6f}, 120);
        miner.SetBool("IsCollecting", true);
        miner.SetBool("WithHandTool", true);
        miner.SetInt("ResourceTypeID", 1);
        SceneObject& tool = miner.Object().AddChild(pick);
        tool.Add<JointAttachment>("toolR");
        tool.Add<ModelRenderer>(pick);
        picks.push_back(&tool);
    }
    // Through the swing the strong head, a little longer, digs no deeper than the plain one.
    RunFor(0.5f);
    // Both start far above the swing, so the first frame sets them. Index 0 is the plain pickaxe
    // and 1 the strong one, in the order they were added.
    float lowest[2] = {10, 10};
    for (int frame = 0; frame < 90; ++frame) {
        Step();
        for (int i = 0; i < 2; ++i) {
            // A fixed point in the tool's own space, turned and moved into the world. Both tools
            // use the same offset, so the comparison shows a difference in how they are held and
            // swung, not in the length of their heads.
            const Vec3 point = picks[i]->Position() + picks[i]->Rotation() * Vec3(0, -0.3f, 0.85f);
            lowest[i] = std::min(lowest[i], point.y);
        }
    }
    // The strong one may reach at most 0.06 lower than the plain one.
    EXPECT_GT(lowest[1], lowest[0] - 0.06f);
    Keep("kinds.png");
}

/// Three foremen at a time, one above the other, nearer.
class ForemanPicture : public PeoplePicture {
protected:
    void SetUp() override { SetUpCloseUp(Vec3(0, 1.f, 0), 14.f); }
};

TEST_F(ForemanPicture, TheForemansClipsInASeries) {
    struct Pose {
        const char* state;
        float seconds;  // into the clip
    };
    // Each row is one picture with three poses. The moments must stay below the 2 seconds played
    // further down, or a pose would not be reached.
    const Pose pages[][3] = {{{"Landing", 0.25f}, {"Landing", 0.7f}, {"Idle", 1.f}},
                             {{"Walk", 0.3f}, {"Run", 0.2f}, {"Fear", 0.5f}},
                             {{"Action0", 1.5f}, {"Action1", 1.4f}, {"Action2", 0.9f}},
                             {{"Wait0", 1.f}, {"Wait1", 1.f}, {"Wait2", 0.8f}},
                             {{"Build0", 1.f}, {"Build1", 1.f}, {"Build2", 0.6f}},
                             {{"StopBuild0", 0.5f}, {"StopBuild1", 1.2f}, {"StopBuild2", 1.8f}}};
    for (std::size_t page = 0; page < std::size(pages); ++page) {
        for (const std::unique_ptr<SceneObject>& child : Root().Children()) {
            if (child->Find<Animator>()) child->SetActive(false);
        }
        std::vector<Animator*> foremen;
        for (int i = 0; i < 3; ++i) {
            const Pose& pose = pages[page][i];
            // Rows -1, 0 and 1 give z 2.8, 0 and -2.8 with yaws of 205, 180 and 155.
            const float row = static_cast<float>(i) - 1;
            Animator& foreman = Place("foreman", "foreman", {0, 0, -row * 2.8f}, 180 - row * 25);
            foreman.Play(pose.state);
            // Walk, Run and Fear last only while their parameter holds. Play alone would enter
            // them, and the controller would then lead back to Idle.
            if (std::string(pose.state) == "Walk") foreman.SetInt("MoveSpeed", 1);
            if (std::string(pose.state) == "Run") foreman.SetInt("MoveSpeed", 2);
            if (std::string(pose.state) == "Fear") foreman.SetBool("Fear", true);
            foremen.push_back(&foreman);
        }
        // Each plays from its start to its moment and holds there.
        for (float t = 0; t < 2.f; t += kFrame) {
            // A speed of 0 freezes the clip at its moment while the others play on. All three are
            // stepped together, so the longest, at 1.8 s, still has time to arrive.
            for (int i = 0; i < 3; ++i) foremen[i]->SetSpeed(t < pages[page][i].seconds ? 1.f : 0.f);
            Step();
        }
        for (int i = 0; i < 3; ++i) {
            // A moment chosen past the end of a clip would show here as another state.
            EXPECT_TRUE(foremen[i]->IsInState(pages[page][i].state)) << foremen[i]->CurrentStateName();
        }
        Keep("foreman_" + std::to_string(page + 1) + ".png");
    }
}

}  // namespace
