/*
 * Runs whole boss fights in a simulated scene, from the call through the walk to the win or the
 * loss, and checks how the boss container and the workers' raid state hand over to each other. The
 * fixture's constructor wires the scene, Adopt supplies the workers, and Start opens the event.
 * After that either simulated time or character events raised by hand carry the workers from leg
 * to leg. KillBoss and Beat bring about the two endings directly, so no test waits for real blows
 * to decide a fight. The boss whose turn it is lives in Prefs, which is why the tests read and
 * write that key.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/Character.h"
#include "characters/CharacterPool.h"
#include "characters/CharacterStats.h"
#include "characters/CharactersContainer.h"
#include "characters/FightState.h"
#include "characters/HealOnBonfireState.h"
#include "characters/IdleState.h"
#include "combat/BossesContainer.h"
#include "combat/Enemy.h"
#include "combat/RaidBossState.h"
#include "economy/CollectableResource.h"
#include "frame/CanvasUIScreens.h"
#include "frame/InstanceCollection.h"
#include "platform/storage/Prefs.h"
#include "support/EngineTest.h"
#include "support/Workers.h"

namespace {

/// A roster of workers on flat ground, three raid idle points, and a boss container with three bosses, each with
/// three fighting points and two assemble points.
class BossFight : public EngineTest {
protected:
    // The win test also uses this as the modulus of the saved boss index, and the saved index test
    // as the first index past the end.
    static constexpr int kBosses = 3;

    BossFight() {
        BuildFlatGround();
        SceneObject& rosterObject = Root().AddChild("roster");
        // Kept inactive until the pools, templates and idle points are in place, so that whatever
        // runs on activation meets a complete roster. The boss container below is built the same
        // way.
        rosterObject.SetActive(false);
        stats = &rosterObject.Add<CharacterStats>();
        roster = &rosterObject.Add<CharactersContainer>();
        roster->IsTest = true;
        registry = &Root().AddChild("registry").Add<InstanceCollection>();
        registry->_charactersContainer = roster;
        rosterObject.AddChild("ParticleHandler");
        roster->_regularPool = rosterObject.AddChild("regular pool").Add<RegularCharacterPool>();
        roster->_rewardedPool = rosterObject.AddChild("rewarded pool").Add<RewardedCharacterPool>();
        roster->_regularTemplates = {WorkerTemplate(0)};
        for (int i = 0; i < 3; ++i) {
            roster->_raidIdlePoints.emplace_back(Root().AddChild("raid idle", Vec3{-4.f + 4.f * i, 0, -6}));
        }
        rosterObject.SetActive(true);

        SceneObject& bossesObject = Root().AddChild("bosses");
        bossesObject.SetActive(false);
        bosses = &bossesObject.Add<BossesContainer>();
        for (int b = 0; b < kBosses; ++b) bosses->_bosses.push_back(MakeBoss(b));
        // The first number is the level a row serves, the last its health. Levels 3 and 4 have no
        // row of their own, which the fallback test at the end relies on.
        bosses->_properties = {{1, 10, 500}, {2, 12, 600}, {5, 20, 900}};
        bossesObject.SetActive(true);
        Step();
    }

    // The order matters: the points are added first, then each container collects its own, and
    // only then does the element take up the containers. A point added after FillArray would not
    // be among those collected.
    BossElement MakeBoss(int index) {
        SceneObject& object = Root().AddChild("boss " + std::to_string(index), Vec3{0, 0, 20});
        BossElement element;
        element.Name = "Boss " + std::to_string(index);
        element.Boss = &object.Add<Enemy>();
        auto& fightPoints = object.AddChild("fighting points").Add<BossCharactersPointsContainer>();
        for (int i = 0; i < 3; ++i) fightPoints.Object().AddChild("point", Vec3{-3.f + 3.f * i, 0, 17}).Add<Point>();
        auto& assemble = object.AddChild("assemble points").Add<BossAssemblePointsContainer>();
        for (int i = 0; i < 2; ++i) assemble.Object().AddChild("point", Vec3{-2.f + 4.f * i, 0, 8}).Add<Point>();
        fightPoints.FillArray();
        assemble.FillArray();
        element.SetPoints();
        return element;
    }

    /// Workers of the scene taken into the roster, idle and able to work.
    void Adopt(int count) {
        for (int i = 0; i < count; ++i) {
            Character& character = AddWorkerParts(Root().AddChild("worker " + std::to_string(i), Vec3{0, 0, -2}), i);
            roster->InitSceneCharacter(character, false);
            character.State = CharacterState::Idle;
            character.IsEnableToContinueTask = true;
            character.IsAlive = true;
            // Beat deals DefaultHealth as its damage, so a worker at a full 100 is beaten by a
            // single blow.
            character.DefaultHealth = character.CurrentHealth = 100;
            // Kept in order of adoption: the first test expects worker i at fighting point i % 3.
            workers.push_back(&character);
        }
        Step();
    }

    // Compares instances, not types: the current state must be the very object the character holds
    // for that kind of state.
    template <class State>
    bool Is(const Character& character) const {
        return character.CurrentState() == character.GetState(KindOf<State>());
    }
    // Reads the raid state whether or not it is the current one, so a test can check what a worker
    // still remembers of an event it has left.
    RaidBossState& BossState(const Character& character) const { return *character.StateOf<RaidBossState>(); }
    RaidBossState::EventState Phase(const Character& character) const { return BossState(character).Phase(); }

    void Start(int level = 1) { bosses->ActivateEvent(InteractiveEvent::Boss, level, false); }
    /// The boss's death as its fight state runs it: the dead event, then the death callback.
    void KillBoss() {
        // The second call arrives when the fight is already over and must change nothing. If both
        // counted as a win, the saved index would read 2 after the first kill, where the win test
        // expects 1.
        bosses->CompleteEvent();
        bosses->CompleteEvent();
        bosses->BossDead();
    }
    /// A worker beaten in a fight with `foe`.
    void Beat(Character& worker, Fighter& foe) {
        // The worker must be in its fight state and have a target before the damage comes, so the
        // three events are raised in this order.
        worker.OnActivateFightState.Raise();
        worker.OnDetectTarget.Raise(&foe, false);
        worker.OnTakeDamage.Raise(worker.DefaultHealth, true);
    }

    CharacterStats* stats = nullptr;
    CharactersContainer* roster = nullptr;
    InstanceCollection* registry = nullptr;
    BossesContainer* bosses = nullptr;
    std::vector<Character*> workers;
};

TEST_F(BossFight, TheGroupWalksInThreeLegsAndTheBossFightsOnlyOnceAllHaveAssembled) {
    Adopt(4);
    int bossReleased = 0;
    // Bound before Start, so a release that came too early would be counted as well.
    bosses->OnActivateBoss.Bind(*bosses, [&] { ++bossReleased; });
    Start();
    Enemy* boss = bosses->CurrentBoss();
    ASSERT_NE(boss, nullptr);
    EXPECT_TRUE(boss->Object().IsActive());
    // Until the group has assembled the boss is shown but inert: neither alive nor looking for a
    // target.
    EXPECT_FALSE(boss->IsAlive);
    EXPECT_FALSE(boss->EnableToSearch);
    for (Character* worker : workers) {
        EXPECT_TRUE(Is<RaidBossState>(*worker));
        EXPECT_EQ(BossState(*worker).TargetPosition, boss->Position());
    }

    // Time enough for all three legs: to the base wait point, to the event wait point and to the
    // fighting point.
    RunFor(20);
    const auto& fightPoints = bosses->_bosses[0].CharacterPoints->Points();
    for (std::size_t i = 0; i < workers.size(); ++i) {
        SCOPED_TRACE("worker " + std::to_string(i));
        EXPECT_EQ(Phase(*workers[i]), RaidBossState::EventState::Fighting);
        // Four workers and three fighting points: 0, 1, 2, 0.
        const Vec3 point = fightPoints[i % fightPoints.size()]->Object().Position();
        // Workers 0 and 3 share point 0, so the check asks for nearness and not for the exact
        // spot.
        EXPECT_LT(Distance(workers[i]->Position(), point), 0.6f);
    }
    EXPECT_EQ(bossReleased, 1);
}

TEST_F(BossFight, AWinSendsEveryWorkerBackOnceEvenOneFightingSomethingElseAndAdvancesTheBoss) {
    Adopt(3);
    Fighter& stray = Root().AddChild("stray", Vec3{0, 0, 14}).Add<Fighter>();
    Step();
    // Four kills with three bosses: the saved index goes 1, 2, 0, 1, so the turn wraps round and
    // the first boss is fought twice.
    for (int kill = 1; kill <= 4; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        Start();
        RunFor(20);
        // One worker is drawn into a fight with a stray enemy when the boss falls.
        Character& fighter = *workers[0];
        fighter.OnActivateFightState.Raise();
        fighter.OnDetectTarget.Raise(&stray, false);
        ASSERT_TRUE(Is<FightState>(fighter));

        KillBoss();
        EXPECT_EQ(Prefs::GetInt(BossesContainer::CurrentBossPrefab), kill % kBosses);
        EXPECT_EQ(bosses->CurrentBoss(), nullptr);
        // The two still in the boss fight leave it at once, with no time passing, while the third
        // is not pulled out of its own fight.
        for (Character* worker : {workers[1], workers[2]}) EXPECT_FALSE(worker->CurrentState() == &BossState(*worker));
        EXPECT_TRUE(Is<FightState>(fighter));

        // The stray escapes: the fighter goes back to work, not into the finished boss fight.
        fighter.OnExitFromTargetDetectionCollider.Raise();
        EXPECT_FALSE(fighter.CurrentState() == &BossState(fighter));
        // Nothing may tie the worker to the finished event. A listener left behind would pile up
        // from kill to kill and answer the next fight's end twice.
        EXPECT_EQ(BossState(fighter).EventContainer, nullptr);
        EXPECT_EQ(bosses->OnEventComplete.Count(), 0);
        RunFor(10);
        for (Character* worker : workers) {
            EXPECT_FALSE(worker->CurrentState() == &BossState(*worker));
            EXPECT_TRUE(worker->IsEnableToContinueTask);
        }
    }
}

TEST_F(BossFight, AWonFightEndsOnceAndItsDeathCallbackLeavesTheScreenAlone) {
    CanvasUIScreens& screens = Root().AddChild("screens").Add<CanvasUIScreens>();
    // Only this test puts screens in the registry; the others run their fights without them.
    registry->_canvasUIScreens = &screens;
    Adopt(2);
    Start();
    RunFor(20);
    screens.TurnOnBossMode();
    // The boss's dead event ends the fight; its death callback comes after whatever took the screen meanwhile.
    bosses->CompleteEvent();
    EXPECT_EQ(screens.GetCanvasMode(), CanvasMode::NormalMode);
    EXPECT_FALSE(bosses->IsRunning());
    // Raid mode serves as a marker: it reads as HideMode, so a second ending that reset the screen
    // would show up as NormalMode.
    screens.TurnOnRaidMode();
    bosses->CompleteEvent();
    EXPECT_EQ(screens.GetCanvasMode(), CanvasMode::HideMode) << "the fight was over already";
}

TEST_F(BossFight, ALostFightKeepsTheBossInTurnAndHidesItLater) {
    Adopt(2);
    Fighter& foe = Root().AddChild("foe", Vec3{0, 0, 10}).Add<Fighter>();
    Step();
    Start();
    RunFor(20);
    // Held here because CurrentBoss() turns null once the boss is hidden, and the object is still
    // to be checked then.
    Enemy* boss = bosses->CurrentBoss();
    // The fight is lost only when the last worker falls, so both are beaten.
    for (Character* worker : workers) Beat(*worker, foe);
    for (Character* worker : workers) {
        EXPECT_TRUE(Is<HealOnBonfireState>(*worker));
        EXPECT_EQ(BossState(*worker).EventContainer, nullptr);
    }
    EXPECT_EQ(Prefs::GetInt(BossesContainer::CurrentBossPrefab), 0);
    // Checks both sides of the delay, counted from the loss: one second before its end the boss
    // still stands, half a second after it the boss is gone.
    RunFor(bosses->_deactivateBossDelay - 1);
    EXPECT_TRUE(boss->Object().IsActive());
    RunFor(1.5f);
    EXPECT_FALSE(boss->Object().IsActive());
    EXPECT_EQ(bosses->CurrentBoss(), nullptr);
    EXPECT_EQ(bosses->CurrentBossPrefabID(), 0);
}

TEST_F(BossFight, ALossBeforeOrAfterAssemblingHoldsNobodyUpAndIsCountedOnce) {
    Adopt(3);
    Fighter& foe = Root().AddChild("foe", Vec3{0, 0, 0}).Add<Fighter>();
    int bossReleased = 0;
    bosses->OnActivateBoss.Bind(*bosses, [&] { ++bossReleased; });
    Step();

    // Lost on the way to the base wait point: the others still move on and the boss is released.
    Start();
    Beat(*workers[0], foe);
    RunFor(20);
    EXPECT_EQ(Phase(*workers[1]), RaidBossState::EventState::Fighting);
    EXPECT_EQ(Phase(*workers[2]), RaidBossState::EventState::Fighting);
    EXPECT_EQ(bossReleased, 1);
    KillBoss();
    RunFor(30);

    // Lost after assembling while another is still on its way: the boss waits for the last one. Arrivals by hand,
    // with no time passing.
    for (Character* worker : workers) {
        // Worker 0 was beaten in the first half, so all three are put back into the condition in
        // which Adopt leaves them.
        worker->ChangeState<IdleState>(true);
        worker->IsAlive = true;
        worker->IsEnableToContinueTask = true;
        worker->CurrentHealth = worker->DefaultHealth;
    }
    bossReleased = 0;
    Start();
    // Each raise ends one leg. After this round all three head for the event wait point; the next
    // two raises bring workers 0 and 1 past it, while worker 2 is still on its way.
    for (Character* worker : workers) worker->OnReached.Raise();  // base wait points
    ASSERT_EQ(Phase(*workers[0]), RaidBossState::EventState::RunToEventWaitPoint);
    workers[0]->OnReached.Raise();
    workers[1]->OnReached.Raise();
    ASSERT_EQ(Phase(*workers[0]), RaidBossState::EventState::RunToStartEventPoint);
    // Worker 0 had already been counted as assembled. If its loss lowered the number expected from
    // 3 to 2 but left the arrivals at 2, the boss would be released here without worker 2.
    Beat(*workers[0], foe);
    EXPECT_EQ(bossReleased, 0);
    workers[2]->OnReached.Raise();
    EXPECT_EQ(bossReleased, 1);
}

TEST_F(BossFight, ASavedBossIndexOutOfRangeAndALevelWithoutARowFallBackSafely) {
    struct Case {
        int level;
        int health;
    };
    // Each level gets the row nearest to it: 3 is closer to 2 than to 5 and gets 600, 4 is closer
    // to 5 and gets 900. Levels 0 and 10 lie outside the table and get its first and last rows.
    const Case cases[] = {{1, 500}, {2, 600}, {3, 600}, {4, 900}, {5, 900}, {10, 900}, {0, 500}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        const BossProperties* row = bosses->PropertiesFor(c.level);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->Health, c.health);
    }

    // One index far above the range, one below it, and the first one past the end.
    for (int saved : {7, -1, kBosses}) {
        SCOPED_TRACE("saved " + std::to_string(saved));
        Prefs::SetInt(BossesContainer::CurrentBossPrefab, saved);
        SceneObject& object = Root().AddChild("more bosses");
        object.SetActive(false);
        BossesContainer& container = object.Add<BossesContainer>();
        container._bosses = bosses->_bosses;
        object.SetActive(true);
        Step();
        EXPECT_EQ(container.CurrentBossPrefabID(), 0);
        container.ActivateEvent(InteractiveEvent::Boss, 1, false);
        EXPECT_EQ(container.CurrentBoss(), bosses->_bosses[0].Boss.Get());
        // The new container holds the same bosses as the fixture's, so the boss is put away before
        // the next round shows it again.
        container.HideBoss();
    }
}

}  // namespace
