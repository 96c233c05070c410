#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/BossesContainer.h"
#include "combat/Enemy.h"
#include "combat/EnemyContainer.h"
#include "combat/Raid.h"
#include "combat/RaidContainer.h"
#include "frame/InstanceCollection.h"
#include "platform/animation/AnimationFixture.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"
#include "platform/render/Mesh.h"
#include "platform/render/ModelRenderer.h"
#include "platform/render/Models.h"
#include "platform/render/Render.h"
#include "platform/ui/Canvas.h"
#include "support/GameSceneTest.h"

namespace {

/// The creatures of the mist: each model has a controller of the same name.
struct Creature {
    const char* name;
    bool boss;
};
constexpr Creature kCreatures[] = {
    {"enemy_0", false}, {"enemy_1", false}, {"enemy_2", false}, {"enemy_3", false},
    {"boss_0", true},   {"boss_1", true},   {"boss_2", true},
};

// Metres: zones, towers and bullets see only an enemy's body, which reaches 1.5 m above its feet, whatever the height
// of the model drawn round it.
constexpr float kBodyHeight = 1.5f;
// Metres: about the height of a minion, to which the close-up pictures shrink the bosses.
constexpr float kMinionHeight = 2.f;

/// The lowest and highest point of a model's mesh in a pose, in model space.
struct Span {
    float low = 1e9f;
    float high = -1e9f;
};

Span MeshSpan(const ModelData& model, std::span<const PartPose> poses) {
    std::vector<Mat4> joints;
    Meshes::JointMatrices(model, poses, joints);
    Span span;
    for (const MeshVertex& vertex : Meshes::Get(model).vertices) {
        const float y = (joints[static_cast<int>(vertex.part)] * Vec4(vertex.position, 1)).y;
        span.low = std::min(span.low, y);
        span.high = std::max(span.high, y);
    }
    return span;
}

std::vector<PartPose> RestPose(const ModelData& model) {
    std::vector<PartPose> poses;
    for (const ModelPart& part : model.parts) poses.push_back({part.position, part.rotation, part.scale});
    return poses;
}

/// Every clip a controller plays, once each.
std::set<const AnimationClip*> ClipsOf(const AnimatorController& controller) {
    std::set<const AnimationClip*> clips;
    for (const AnimatorState& state : controller.states) {
        for (const StateMotion& motion : state.motions) clips.insert(motion.clip);
    }
    return clips;
}

class CreatureClips : public AnimationTest {
protected:
    Animator& Spawn(const Creature& creature) {
        _heard.clear();
        Animator& animator = AddAnimated(Controllers::Get(creature.name));
        animator.SetModel(Models::Get(creature.name));
        animator.SetApplyRootMotion(false);
        Step();
        return animator;
    }
    int Hits() const { return static_cast<int>(std::count(_heard.begin(), _heard.end(), "HitTarget")); }
    static float AttackLength(const Animator& animator) {
        const AnimatorController& controller = animator.Controller();
        return controller.states[controller.FindState("Attack")].motions.front().clip->length;
    }
};

// Catches a creature the enemy's code cannot drive: a parameter missing, misspelt or of another kind, or a clip
// that turns a part its model does not have.
TEST_F(CreatureClips, EveryControllerHasTheEnemysParametersAndMovesOnlyItsOwnParts) {
    struct Parameter {
        const char* name;
        ParameterKind kind;
        float value;
    };
    constexpr Parameter kParameters[] = {
        {"Idle", ParameterKind::Trigger, 0},      {"Run", ParameterKind::Trigger, 0},
        {"Walk", ParameterKind::Trigger, 0},      {"Fight", ParameterKind::Bool, 0},
        {"Dead", ParameterKind::Trigger, 0},      {"CollectFromStorage", ParameterKind::Bool, 0},
        {"Animator ID", ParameterKind::Float, 1}, {"HitSpeed", ParameterKind::Float, 1},
    };
    for (const Creature& creature : kCreatures) {
        SCOPED_TRACE(creature.name);
        const AnimatorController& controller = Controllers::Get(creature.name);
        EXPECT_EQ(controller.parameters.size(), std::size(kParameters));
        for (const Parameter& expected : kParameters) {
            const int at = controller.FindParameter(ParameterIdOf(expected.name));
            ASSERT_GE(at, 0) << expected.name;
            EXPECT_EQ(controller.parameters[at].kind, expected.kind) << expected.name;
            EXPECT_EQ(controller.parameters[at].defaultValue, expected.value) << expected.name;
        }
        const ModelData& model = Models::Get(creature.name);
        for (const AnimationClip* clip : ClipsOf(controller)) {
            EXPECT_TRUE(clip->name.starts_with(std::string(creature.name) + "_")) << clip->name << " is another's";
            for (const ClipTrack& track : clip->tracks) {
                EXPECT_GE(model.Find(track.part), 0) << clip->name << " moves " << track.part;
            }
        }
        // Raiders carry their plunder on the hips' "load".
        for (const char* joint : {"hips", "load"}) EXPECT_GE(model.Find(joint), 0) << joint;
    }
}

// Catches a clip that sinks a living creature into the ground or lifts its feet off it, a creature left smaller than
// the colonists it fights (the body that zones see is not the model), and a boss no bigger than its minions.
TEST_F(CreatureClips, EveryCreatureStandsOnTheGroundAsTallAsAColonistAndTheBossesTallerStill) {
    float tallestMinion = 0;
    for (const Creature& creature : kCreatures) {
        const ModelData& model = Models::Get(creature.name);
        const Span rest = MeshSpan(model, RestPose(model));
        if (creature.boss) {
            EXPECT_GT(rest.high, 1.25f * tallestMinion) << creature.name << " towers over its minions";
        } else {
            // About 2 m, as tall as a colonist; the thorn beast goes on four legs, a little lower.
            EXPECT_GT(rest.high, 1.6f) << creature.name;
            EXPECT_LT(rest.high, 2.4f) << creature.name;
            tallestMinion = std::max(tallestMinion, rest.high);
        }
        // The ground's margins grow with the creature.
        const float size = rest.high / 1.5f;
        for (const AnimationClip* clip : ClipsOf(Controllers::Get(creature.name))) {
            if (clip->name.ends_with("_death")) continue;  // the dead sink away
            SCOPED_TRACE(clip->name);
            AnimatorController& alone = _controllers.emplace_back();
            alone.name = clip->name;
            alone.states.push_back({.name = "play", .motions = {{clip, 0}}, .loop = clip->loop});
            Animator& animator = AddAnimated(alone);
            animator.SetApplyRootMotion(false);
            for (int moment = 0; moment < 12; ++moment) {
                std::vector<PartPose> poses = RestPose(model);
                animator.EvaluatePose(model, poses);
                const Span span = MeshSpan(model, poses);
                EXPECT_GT(span.low, -0.06f * size) << "moment " << moment << ": into the ground";
                // The wisp floats, and a bound at a run leaves the ground for a moment.
                if (!clip->name.starts_with("enemy_2") && !clip->name.ends_with("_run")) {
                    EXPECT_LT(span.low, 0.12f * size) << "moment " << moment << ": off the ground";
                }
                animator.Advance(clip->length / 12);
            }
        }
    }
}

// Catches a move, a fight, a plunder or a death that no parameter reaches, a blow that does not land once a cycle
// at the fighter's hit speed, a frozen creature that still deals blows, and a death that gives way to anything.
TEST_F(CreatureClips, TheParametersReachEveryStateAndOnlyTheAttackRaisesItsBlow) {
    for (const Creature& creature : kCreatures) {
        SCOPED_TRACE(creature.name);
        Animator& animator = Spawn(creature);
        animator.SetFloat("Animator ID", 3);
        EXPECT_TRUE(animator.IsInState("Idle"));
        const struct {
            const char* trigger;
            const char* state;
        } moves[] = {{"Walk", "Walk"}, {"Run", "Run"}, {"Walk", "Walk"},
                     {"Idle", "Idle"}, {"Run", "Run"}, {"Idle", "Idle"}};
        for (const auto& move : moves) {
            animator.SetTrigger(move.trigger);
            RunFor(0.5f);
            EXPECT_TRUE(animator.IsInState(move.state)) << move.trigger << ": " << animator.CurrentStateName();
        }
        RunFor(3);
        EXPECT_TRUE(_heard.empty()) << "standing and moving raise nothing: " << _heard.front();

        const float cycle = AttackLength(animator);
        animator.SetBool("Fight", true);
        RunFor(4 * cycle);
        EXPECT_TRUE(animator.IsInState("Attack"));
        EXPECT_GE(Hits(), 3);
        EXPECT_LE(Hits(), 4);
        _heard.clear();
        animator.SetFloat("HitSpeed", 2);
        RunFor(4 * cycle);
        EXPECT_GE(Hits(), 7) << "twice the hit speed, twice the blows";
        EXPECT_LE(Hits(), 9);

        _heard.clear();
        animator.SetSpeed(0);  // frozen
        RunFor(3 * cycle);
        EXPECT_EQ(Hits(), 0) << "a frozen creature deals no blow";
        animator.SetSpeed(1);
        RunFor(2 * cycle);
        EXPECT_GE(Hits(), 3) << "and fights on when it thaws";

        animator.SetBool("Fight", false);
        RunFor(0.5f);
        EXPECT_TRUE(animator.IsInState("Idle")) << animator.CurrentStateName();
        animator.SetBool("CollectFromStorage", true);
        RunFor(0.5f);
        EXPECT_TRUE(animator.IsInState("Plunder")) << animator.CurrentStateName();
        animator.SetTrigger("Run");  // hit while plundering, it turns to fight or flee
        RunFor(0.5f);
        EXPECT_TRUE(animator.IsInState("Run")) << animator.CurrentStateName();
        animator.SetTrigger("Idle");
        RunFor(0.5f);
        EXPECT_TRUE(animator.IsInState("Plunder")) << "the plunder goes on while the flag is up";
        animator.SetBool("CollectFromStorage", false);
        RunFor(0.5f);
        EXPECT_TRUE(animator.IsInState("Idle")) << animator.CurrentStateName();

        animator.SetBool("Fight", true);
        RunFor(cycle * 0.2f);
        _heard.clear();
        animator.SetTrigger("Dead");
        RunFor(0.3f);
        EXPECT_TRUE(animator.IsInState("Death")) << animator.CurrentStateName();
        for (const char* trigger : {"Idle", "Run", "Walk"}) animator.SetTrigger(trigger);
        RunFor(3);
        EXPECT_TRUE(animator.IsInState("Death")) << "the dead stay down: " << animator.CurrentStateName();
        EXPECT_TRUE(_heard.empty()) << "no blow from the dead";
        animator.Object().Destroy();
        Step(0);
    }
}

std::string ColourName(Color colour) {
    const auto byte = [](float channel) { return std::to_string(static_cast<int>(std::lround(channel * 255))); };
    return byte(colour.r) + "," + byte(colour.g) + "," + byte(colour.b);
}

// Catches a creature copied from another and left nearly as it was, and eyes that are not the mist's: pink and
// glowing on the minions, gold on the bosses.
TEST(CreatureModels, EachCreatureHasItsOwnLookAndItsKindsEyes) {
    std::map<std::string, std::multiset<std::string>> looks;
    for (const Creature& creature : kCreatures) {
        const ModelData& model = Models::Get(creature.name);
        for (const char* eye : {"eyeL", "eyeR"}) {
            const int at = model.Find(eye);
            ASSERT_GE(at, 0) << creature.name << " " << eye;
            EXPECT_TRUE(model.parts[at].emissive) << creature.name;
            EXPECT_EQ(model.parts[at].colour, Color::Hex(creature.boss ? 0xFFC83A : 0xFF4F7A)) << creature.name;
        }
        for (const ModelPart& part : model.parts) {
            if (part.shape != Shape::None) {
                looks[creature.name].insert(std::to_string(static_cast<int>(part.shape)) + " " +
                                            ColourName(part.colour));
            }
        }
    }
    for (auto one = looks.begin(); one != looks.end(); ++one) {
        for (auto other = std::next(one); other != looks.end(); ++other) {
            std::vector<std::string> shared;
            std::set_intersection(one->second.begin(), one->second.end(), other->second.begin(), other->second.end(),
                                  std::back_inserter(shared));
            EXPECT_LT(shared.size(), 0.75 * std::min(one->second.size(), other->second.size()))
                << one->first << " and " << other->first;
        }
    }
}

/// Each creature drawn close up, by day and by night: a row a clip (two ways of standing, walk, run, attack, plunder,
/// death), at three moments of it, left to right. Bosses are drawn shrunk to the minions' size to fit. The pictures
/// go to the folder in QUILLMERE_PICTURES when it is set.
class CreaturePicture : public CloseUpPicture {
protected:
    void SetUp() override { SetUpCloseUp(Vec3(0, 0.6f, 0), 27.f); }
};

TEST_F(CreaturePicture, EveryClipOfEveryCreature) {
    const char* const kRows[] = {"idle_0", "idle_1", "walk", "run", "attack", "plunder", "death"};
    Render::DrawFrame();
    const std::vector<std::uint8_t> empty = Render::ReadPixels();
    for (const Creature& creature : kCreatures) {
        SCOPED_TRACE(creature.name);
        const ModelData& model = Models::Get(creature.name);
        const float shrink = creature.boss ? kMinionHeight / MeshSpan(model, RestPose(model)).high : 1;
        SceneObject& group = Root().AddChild(creature.name);
        for (int row = 0; row < static_cast<int>(std::size(kRows)); ++row) {
            const AnimationClip& clip = Clips::Get(std::string(creature.name) + "_" + kRows[row]);
            AnimatorController& alone = _controllers.emplace_back();
            alone.name = clip.name;
            alone.states.push_back({.name = "play", .motions = {{&clip, 0}}, .loop = clip.loop});
            for (int column = 0; column < 3; ++column) {
                Animator& animator = AddAnimated(alone, &group);
                SceneObject& body = animator.Object();
                body.SetPosition({(static_cast<float>(column) - 1) * 2.6f, 0, (3 - static_cast<float>(row)) * 2.2f});
                body.SetRotation(Yaw(column == 1 ? 90.f : 200.f));
                body.SetLocalScale(shrink);
                body.Add<ModelRenderer>(creature.name);
                animator.SetApplyRootMotion(false);
                animator.Advance(clip.length * (static_cast<float>(column) + 0.5f) / 3);
            }
        }
        Step(0);
        for (const bool night : {false, true}) {
            Render::SetEnvironment(night ? Environment::Night() : Environment::Day());
            Render::DrawFrame();
            if (const char* folder = std::getenv("QUILLMERE_PICTURES")) {
                Render::SavePng(std::string(folder) + "/" + creature.name + (night ? "_night" : "") + ".png");
            }
            if (night) continue;
            const std::vector<std::uint8_t> drawn = Render::ReadPixels();
            ASSERT_EQ(drawn.size(), empty.size());
            int changed = 0;
            for (std::size_t i = 0; i < drawn.size(); i += 4) changed += drawn[i] != empty[i];
            EXPECT_GT(changed, 20000) << "the creatures are drawn";
        }
        Render::SetEnvironment(Environment::Day());
        group.Destroy();
        Step(0);
    }
}

// Catches a body that zones, towers and bullets would see above or below 1.5 m, a second collider on the enemy's layer
// (a sight or melee sphere would let a zone burn a creature from afar), a model that floats or sinks on the island, and
// a health bar drawn inside its creature's head.
class CreaturesOnTheIsland : public GameSceneTest {};

TEST_F(CreaturesOnTheIsland, TheBodyReachesItsHeightAndTheBarHangsOverTheHead) {
    Load("map_1");
    EnemyContainer& enemies = *InstanceCollection::Instance->EnemyContainer();
    SceneObject& holder = Root().AddHiddenChild("holder");
    std::vector<Enemy*> built;
    std::set<std::string> models;
    for (const Ref<Raid>& raid : enemies._raidContainer->_raids) {
        for (const RaidContent& content : raid->Content) {
            Enemy& enemy = content.EnemyPrefab(holder);
            if (models.insert(enemy.Object().Get<ModelRenderer>().Model().name).second) built.push_back(&enemy);
        }
    }
    EXPECT_EQ(models.size(), 4u) << "the raids hold every kind between them";
    ASSERT_NE(enemies._bossesContainer.Get(), nullptr);
    for (const BossElement& boss : enemies._bossesContainer->_bosses) built.push_back(&*boss.Boss);
    Step(0);

    const int enemyLayer = Layers::Index("enemy");
    for (const Enemy* enemy : built) {
        const SceneObject& object = enemy->Object();
        SCOPED_TRACE(object.Get<ModelRenderer>().Model().name);
        const float feet = object.Position().y;
        std::vector<const Collider*> bodies;
        for (const Collider* collider : object.FindAllInChildren<Collider>(true))
            if (collider->Layer() == enemyLayer) bodies.push_back(collider);
        ASSERT_EQ(bodies.size(), 1u);
        EXPECT_EQ(&bodies[0]->Object(), &object) << "the body is the creature's own";
        const WorldShape body = bodies[0]->Placed();
        ASSERT_EQ(body.kind, WorldShape::Kind::Sphere);
        EXPECT_NEAR(body.centre.y + body.radius - feet, kBodyHeight, 0.01f);
        EXPECT_LE(body.centre.y - body.radius - feet, 0.01f) << "the body reaches down to the feet";

        const ModelData& model = object.Get<ModelRenderer>().Model();
        const Span rest = MeshSpan(model, RestPose(model));
        const float scale = object.Scale().y;
        // The wisp hovers a hand above the ground; the others stand on it.
        const bool hovers = model.name == "enemy_2";
        EXPECT_GT(rest.low * scale, -0.05f) << "the model sinks into the ground";
        EXPECT_LT(rest.low * scale, hovers ? 0.3f : 0.1f * scale) << "the model floats off the ground";
        EXPECT_GT(object.FindDescendant("health bar")->Get<Canvas>()._lift.y, rest.high * scale + 0.2f);
    }
}

}  // namespace
