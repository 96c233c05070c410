/*
 * Plays the real joystick scene from its load: the hero's arrival, walking, gathering, and fights
 * with the spawned enemies. Touches are queued on the stick as a player would make them, while
 * many fight tests raise the characters' events directly, to reach a state without waiting for
 * contact. Start loads the scene and finds the hero and the stick, so it must come before the
 * other helpers. StartLanded also runs to the landing, and FirstEnemy counts its wait from that
 * moment.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/HandTool.h"
#include "characters/HandToolsHandler.h"
#include "characters/SpawnPortal.h"
#include "combat/FightStartCollider.h"
#include "economy/ResourcePresenter.h"
#include "joystick_scene/HandToolController.h"
#include "joystick_scene/Joystick.h"
#include "joystick_scene/KestCameraController.h"
#include "joystick_scene/KestCharacter.h"
#include "joystick_scene/KestCollectableResource.h"
#include "joystick_scene/KestEnemy.h"
#include "joystick_scene/KestEnemyContainer.h"
#include "joystick_scene/KestEnemyMover.h"
#include "joystick_scene/KestSpawnGroup.h"
#include "joystick_scene/ResourceCollector.h"
#include "joystick_scene/ResourcesCounter.h"
#include "platform/animation/Animator.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/input/Input.h"
#include "platform/navigation/NavAgent.h"
#include "platform/ui/Text.h"
#include "platform/ui/Ui.h"
#include "support/GameSceneTest.h"

namespace {

// The scene's data: the hero lands within 3 s; the group comes out 3 s after the start, 0.2 s after it is shown.
constexpr float kLanded = 3;
constexpr float kFirstSpawn = 3.2f;

class JoystickScene : public GameSceneTest {
protected:
    // The hero's object is still inactive right after the load, hence the true in its search. The
    // ASSERT needs a method that returns void; helpers that return a value report with ADD_FAILURE
    // or throw instead.
    void Start() {
        Load("joystick");
        hero = Scenes::FindFirst<KestCharacter>(true);
        stick = Scenes::FindFirst<Joystick>();
        ASSERT_TRUE(hero && stick);
    }
    void StartLanded() {
        Start();
        RunFor(kLanded);
    }
    // Finds the stick by name among the current touch targets, so the tests hold no screen
    // position. If it is missing, the failure is recorded and the test runs on with a zero point.
    Vec2 StickPoint() const {
        for (const Ui::Target& target : Ui::Targets()) {
            if (target.name == "joystick/stick") return target.point;
        }
        ADD_FAILURE() << "the stick is not shown";
        return Vec2{0};
    }
    /// A finger on the stick, pushed `offset` pixels from where it went down.
    void Hold(Vec2 offset = {0, 60}) {
        // The press and the push get a frame each, so the stick sees a finger go down before it
        // moves.
        Input::QueueTouch(0, TouchPhase::Began, StickPoint());
        Step();
        Input::QueueTouch(0, TouchPhase::Moved, StickPoint() + offset);
        Step();
    }
    void LetGo() {
        Input::QueueTouch(0, TouchPhase::Ended, StickPoint());
        Step();
    }
    // Returns the first node of the type. With none there is no reference to give back, so it
    // throws, which gtest reports as a failed test.
    KestCollectableResource& NodeOf(ResourceType type) const {
        for (KestCollectableResource* node : Scenes::FindAll<KestCollectableResource>()) {
            if (node->Type() == type) return *node;
        }
        throw std::runtime_error("no node of that type");
    }
    // Reads the text on the counter, not the amount behind it, so the display is tested too.
    std::string Counter(ResourceType type) const {
        return Scenes::FindFirst<ResourcesCounter>()->CounterOf(type)->Quantity()->Value();
    }
    /// The hero put down beside a node, facing away from it.
    void StandBeside(const KestCollectableResource& node) {
        hero->Object().SetPosition(node.Position() + Vec3{0, 0, -1.3f});
        Step();
    }
    // Skips references that have gone empty because their enemy was destroyed, so the size counts
    // the enemies that still exist. The container's order is kept, and the spawn test relies on it
    // to match enemies to points.
    std::vector<KestEnemy*> Enemies() const {
        std::vector<KestEnemy*> all;
        for (const Ref<KestEnemy>& enemy : Scenes::FindFirst<KestEnemyContainer>()->_enemies) {
            if (enemy) all.push_back(enemy.Get());
        }
        return all;
    }
    // Call it straight after StartLanded: it runs 3.2 + 0.1 - 3 = 0.3 s, which ends after the
    // first enemy is out and before the second, due 0.5 s later.
    KestEnemy& FirstEnemy() {
        RunFor(kFirstSpawn + 0.1f - kLanded);
        const std::vector<KestEnemy*> enemies = Enemies();
        if (enemies.empty()) throw std::runtime_error("no enemy came out");
        return *enemies.front();
    }
    // A wandering enemy either pauses or walks a path, so looking for a path alone would fail
    // during a pause.
    bool Wanders(const KestEnemy& enemy) const {
        const KestEnemyMover& mover = enemy.Object().Get<KestEnemyMover>();
        return mover.IsWaiting() || enemy.Object().Get<NavAgent>().HasPath();
    }
    const Animator& HeroAnimator() const { return hero->Object().Get<Animator>(); }
    const HandTool* Tool() const { return hero->Object().Get<HandToolController>().CurrentTool(); }

    KestCharacter* hero = nullptr;
    Joystick* stick = nullptr;
};

TEST_F(JoystickScene, TheHeroFallsOutOfThePortalUnderTheCentreCameraAndThenTakesTheStick) {
    Start();
    const KestCameraController& cameras = *Scenes::FindFirst<KestCameraController>();
    EXPECT_EQ(cameras.CenterCamera().Priority(), 1);
    EXPECT_EQ(cameras.FollowCamera().Priority(), 0);
    EXPECT_FALSE(hero->Object().IsActive()) << "the portal opens first";
    EXPECT_TRUE(Scenes::FindFirst<SpawnPortal>()->IsOpen(false));

    // Long enough for the portal to let the hero out, but still before the landing.
    RunFor(1.2f);
    ASSERT_TRUE(hero->Object().IsActive());
    const Vec3 spawn = Scenes::FindFirst<SpawnPortal>()->DefaultSpawnPoint();
    Hold();
    EXPECT_FALSE(stick->IsPressed()) << "a touch before the landing does nothing";
    LetGo();

    RunFor(kLanded - 1.2f);
    EXPECT_TRUE(stick->IsActive);
    EXPECT_EQ(cameras.FollowCamera().Priority(), 1);
    EXPECT_EQ(cameras.CenterCamera().Priority(), 0);
    EXPECT_EQ(hero->Position().y, 0) << "on the ground";
    EXPECT_NEAR(hero->Position().z, spawn.z - 1, 0.1f) << "a metre toward the camera";
    // The portal gets one more second, as it closes only after the hero has landed.
    RunFor(1);
    EXPECT_FALSE(Scenes::FindFirst<SpawnPortal>()->IsOpen(false)) << "closed behind the hero";

    // Pushed toward the bottom of the screen, the hero walks toward the camera by its own clips.
    const Vec3 landed = hero->Position();
    Hold({0, -60});
    RunFor(1);
    LetGo();
    EXPECT_LT(hero->Position().z, landed.z - 1);
    EXPECT_NEAR(hero->Position().x, landed.x, 0.2f);
}

TEST_F(JoystickScene, ASmallDeflectionNeitherTurnsNorWalksTheHero) {
    StartLanded();
    const Quat facing = hero->Object().Rotation();
    // 3 pixels, a twentieth of the push that Hold makes by default.
    Hold({60 * 0.05f, 0});
    RunFor(0.5f);
    EXPECT_EQ(HeroAnimator().GetFloat("InputMagnitude"), 0);
    EXPECT_EQ(hero->Object().Rotation(), facing);
    LetGo();
}

TEST_F(JoystickScene, GatheringFillsTheCountersWithTheRightToolUntilTheNodesAreDry) {
    StartLanded();
    struct Case {
        // Null stands for gathering with empty hands, as for food.
        ResourceType type;
        const HandTool* tool;
    };
    const HandToolsHandler& tools = *hero->Object().FindInChildren<HandToolsHandler>(true);
    const Case cases[] = {{ResourceType::Tree, tools.GetAxe()},
                          {ResourceType::Stone, tools.GetPickaxe()},
                          {ResourceType::Iron, tools.GetPickaxe()},
                          {ResourceType::Food, nullptr}};
    for (const Case& c : cases) {
        KestCollectableResource& node = NodeOf(c.type);
        StandBeside(node);
        Step();
        // Two frames after the hero is put down, one from StandBeside and one from the step above,
        // gathering must have begun.
        EXPECT_TRUE(hero->Object().Get<ResourceCollector>().IsCollecting()) << ResourceTypeName(c.type);
        EXPECT_EQ(Tool(), c.tool) << ResourceTypeName(c.type);
        RunFor(12);
        EXPECT_EQ(node.CurrentAmount(), 0) << ResourceTypeName(c.type);
        // Stone and iron share the pickaxe but not a counter: each of them ends at 5, not at a
        // common 10.
        EXPECT_EQ(Counter(c.type), "5") << ResourceTypeName(c.type);
        // The hero has not moved, so it is the empty node that ends the gathering and not the
        // distance.
        EXPECT_FALSE(hero->Object().Get<ResourceCollector>().IsCollecting()) << "dry";
    }
}

TEST_F(JoystickScene, HoldingTheStickStopsTheGatheringAndPutsTheToolAway) {
    StartLanded();
    KestCollectableResource& rock = NodeOf(ResourceType::Stone);
    StandBeside(rock);
    RunFor(0.2f);
    // Without a tool in hand here, the empty hand checked below would prove nothing.
    ASSERT_NE(Tool(), nullptr);
    Hold({1, 1});  // held, but inside the dead zone: the hero stays at the rock
    RunFor(0.2f);
    EXPECT_FALSE(hero->Object().Get<ResourceCollector>().IsCollecting());
    EXPECT_EQ(Tool(), nullptr);
    EXPECT_FALSE(HeroAnimator().GetBool("IsCollecting"));
    LetGo();
    // The hero still stands at the rock, so letting go is enough to start again.
    RunFor(0.2f);
    EXPECT_TRUE(hero->Object().Get<ResourceCollector>().IsCollecting()) << "again at the next contact";
}

TEST_F(JoystickScene, TheGroupComesOutOneByOneAtItsPointsInTurn) {
    Start();
    const KestSpawnGroup& group = *Scenes::FindFirst<KestSpawnGroup>();
    std::vector<float> times;
    float now = 0;
    // Ends with the third arrival or after 6 s. A time is noted per frame in which the count grew,
    // so two enemies in one frame would give one entry and fail the size check.
    while (now < 6 && times.size() < 3) {
        const std::size_t before = Enemies().size();
        Step();
        now += kFrame;
        if (Enemies().size() > before) times.push_back(now);
    }
    ASSERT_EQ(times.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        // The expected times are 3.2, 3.7 and 4.2 s, each within two frames.
        EXPECT_NEAR(times[i], kFirstSpawn + 0.5f * static_cast<float>(i), 2 * kFrame) << i;
        EXPECT_EQ(Enemies()[i]->Object().Get<KestEnemyMover>().StartPoint(), group._spawnPoints[i]->Position());
    }
    const std::vector<KestEnemy*> spawned = Enemies();
    RunFor(10);
    // Ten seconds later, an enemy that is not among the first three would mean a second spawn.
    for (KestEnemy* enemy : Enemies()) {
        EXPECT_NE(std::find(spawned.begin(), spawned.end(), enemy), spawned.end()) << "spawned once, never again";
    }
}

TEST_F(JoystickScene, AnEnemyStrikesOnlyWithinReach) {
    StartLanded();
    KestEnemy& enemy = FirstEnemy();
    enemy.DetectTarget(hero, false);
    // The miss comes first: from 2.6 away the health stays at 10, and from 2.4 the same hit of 1
    // leaves 9. The reach lies between the two.
    for (const auto& [distance, health] : {std::pair{2.6f, 10}, std::pair{2.4f, 9}}) {
        enemy.Object().SetPosition(hero->Position() + Vec3{distance, 0, 0});
        enemy.HitCharacter(1, 0);
        EXPECT_EQ(hero->CurrentHealth, health) << distance;
    }
}

TEST_F(JoystickScene, TheHeroStopsAtAFifthOfItsHealthAndStillGathers) {
    StartLanded();
    int deaths = 0;
    hero->OnDead.Bind(*hero, [&deaths] { ++deaths; });
    std::vector<int> healths;
    // From 10, the eighth hit reaches the floor of 2 and the ninth changes nothing. Both tell of a
    // death, hence the 2 below.
    for (int hit = 0; hit < 9; ++hit) {
        hero->OnTakeDamage.Raise(1, true);
        healths.push_back(hero->CurrentHealth);
    }
    EXPECT_EQ(healths, (std::vector<int>{9, 8, 7, 6, 5, 4, 3, 2, 2}));
    EXPECT_FALSE(hero->IsAlive);
    EXPECT_EQ(deaths, 2) << "each hit at the floor tells it again";
    // Raised by hand to just above the floor: 3 - 5 would be -2, and the health stops at 2.
    hero->CurrentHealth = 3;
    hero->OnTakeDamage.Raise(5, true);
    EXPECT_EQ(hero->CurrentHealth, 2);

    KestCollectableResource& tree = NodeOf(ResourceType::Tree);
    StandBeside(tree);
    RunFor(3);
    EXPECT_LT(tree.CurrentAmount(), 5) << "a defeated hero still gathers";
}

TEST_F(JoystickScene, AnEnemyTouchingTheHeroWhileTheStickIsHeldIsHitOnlyAfterTheRelease) {
    StartLanded();
    KestEnemy& enemy = FirstEnemy();
    FightStartCollider& reach = *hero->Object().FindInChildren<FightStartCollider>();
    // A held stick with almost no push: it keeps the hero from striking but does not walk it away.
    Hold({1, 1});
    hero->OnDetectTarget.Raise(&enemy, false);
    hero->OnStartHitting.Raise(&enemy, &reach);
    // Time enough for a swing to show, yet the enemy must keep its full health: the hero counts as
    // fighting, but its animator is not told so until the release.
    RunFor(1.5f);
    EXPECT_TRUE(hero->IsFighting());
    EXPECT_FALSE(HeroAnimator().GetBool("IsFighting"));
    EXPECT_EQ(enemy.CurrentHealth, enemy._health);

    LetGo();
    EXPECT_TRUE(HeroAnimator().GetBool("IsFighting"));
    // Far from the enemy: the hero's swings land at any range.
    hero->Object().SetPosition(enemy.Position() + Vec3{8, 0, 0});
    RunFor(1.7f);
    EXPECT_LT(enemy.CurrentHealth, enemy._health);
    // Asks for a tool first, so that an empty hand cannot match an empty sword slot.
    EXPECT_TRUE(Tool() && Tool() == hero->Object().FindInChildren<HandToolsHandler>(true)->Swords()[1].Get());

    Hold({1, 1});
    RunFor(0.1f);
    EXPECT_EQ(Tool(), nullptr) << "holding the stick puts the sword away";
    LetGo();
}

TEST_F(JoystickScene, AFightThatEndsBeforeAnyContactLeavesNoTrace) {
    StartLanded();
    KestEnemy& enemy = FirstEnemy();
    hero->OnDetectTarget.Raise(&enemy, false);
    enemy.OnDetectTarget.Raise(hero, false);
    // Both sides leave with no hit raised in between. Each must drop its target, and the hero must
    // be free to search again.
    hero->OnExitFromTargetDetectionCollider.Raise();
    enemy.OnExitFromTargetDetectionCollider.Raise();
    EXPECT_EQ(hero->Target.Get(), nullptr);
    EXPECT_EQ(enemy.Target.Get(), nullptr);
    EXPECT_TRUE(hero->EnableToSearch);
    EXPECT_EQ(enemy.State, EnemyState::Idle);
}

TEST_F(JoystickScene, AKilledEnemyStaysDownWhenTheHeroFallsBeforeItsRemoval) {
    StartLanded();
    KestEnemy& enemy = FirstEnemy();
    // Goes empty when the enemy is destroyed, so it can be asked after the removal. The plain
    // reference must not be used from then on.
    const Ref<KestEnemy> killed = enemy;
    enemy.OnDetectTarget.Raise(hero, false);
    enemy.OnRunToTarget.Raise(hero->Position());
    enemy.OnTakeDamage.Raise(enemy._health, true);
    EXPECT_EQ(enemy.State, EnemyState::Dead);
    // Eight hits of 1 take the hero from 10 to its floor of 2, where it counts as defeated.
    for (int hit = 0; hit < 8; ++hit) hero->OnTakeDamage.Raise(1, true);
    ASSERT_FALSE(hero->IsAlive);
    EXPECT_EQ(enemy.State, EnemyState::Dead) << "no longer bound to the hero's fall";
    RunFor(1);
    EXPECT_FALSE(Wanders(enemy));
    // With the second already run this makes 2.2 s since the death, just past the removal.
    RunFor(1.2f);
    EXPECT_FALSE(killed) << "removed two seconds after its death";
    // Three came out and one is gone.
    EXPECT_EQ(Enemies().size(), 2u);
}

TEST_F(JoystickScene, AnEnemyWhoseHeroIsDefeatedWandersAgainAndLeavesItAlone) {
    StartLanded();
    KestEnemy& enemy = FirstEnemy();
    enemy.OnDetectTarget.Raise(hero, false);
    enemy.OnRunToTarget.Raise(hero->Position());
    EXPECT_EQ(enemy.State, EnemyState::Fighting);
    for (int hit = 0; hit < 8; ++hit) hero->OnTakeDamage.Raise(1, true);
    // Checked with no frame in between: the hero's fall sends the enemy back to idle at once.
    EXPECT_EQ(enemy.State, EnemyState::Idle);
    EXPECT_EQ(enemy.Target.Get(), nullptr);
    // Next to the defeated hero, it sees nobody.
    enemy.Object().SetPosition(hero->Position() + Vec3{1, 0, 0});
    // A full second at one metre gives the enemy time to find a target, so the null below means
    // that it passes the hero over.
    RunFor(1);
    EXPECT_EQ(enemy.Target.Get(), nullptr);
    EXPECT_TRUE(Wanders(enemy));
}

}  // namespace
