/*
 * Drives one worker through fighting, being beaten and healing, mostly by raising the worker's own
 * events and then checking state, flags and reports. The fixture notes each health report as a
 * pair of full and current health, and counts stopped fights. A fight is started by activating it
 * and then announcing the foe. Healing is tested at the bonfire, in a safe zone and by the heal
 * spell, with frames run wherever timing matters. Several tests reuse one worker for all their
 * cases, so state, flags and notes have to be set back between cases.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "characters/WorkerScene.h"
#include "economy/BuffsForGems.h"

namespace {

using namespace worker_scene;
using HealthTold = std::vector<std::pair<float, float>>;

class FightAndHealingTest : public WorkerScene {
protected:
    FightAndHealingTest() {
        worker->OnHealthChanged.Bind(*worker, [this](float full, float now) { told.emplace_back(full, now); });
        worker->OnStopFight.Bind(*worker, [this] { ++fightsStopped; });
        foe = &Root().AddChild("foe", Vec3{2, 0, 0}).Add<Fighter>();
        Step();
    }

    // Writes the two fields directly, so no health report is raised and `told` holds just what the
    // tested action causes.
    void Hurt(int full, int current) {
        worker->DefaultHealth = full;
        worker->CurrentHealth = current;
    }
    /// The detection collider meets the foe.
    void StartFight() {
        // Activation has to come before the target, because the fight state is what takes up the
        // detected foe. The notes are cleared last, so a case sees no reports from the setup.
        worker->OnActivateFightState.Raise();
        worker->OnDetectTarget.Raise(foe, false);
        told.clear();
    }

    Fighter* foe = nullptr;
    HealthTold told;
    int fightsStopped = 0;
};

TEST_F(FightAndHealingTest, AWorkerIsBeatenAtAFifthOfItsHealthAndWalksToTheBonfire) {
    struct Case {
        int full;
        int damage;
        int left;
        bool beaten;
    };
    // The limit is inclusive: 10 hit by 8 leaves 2, exactly a fifth, and he is beaten, while 7
    // leaves 3 and he fights on. A hit of 12 on 8 health would go below zero, yet 1 is left.
    const Case cases[] = {{8, 7, 1, true}, {8, 12, 1, true}, {10, 8, 2, true}, {10, 7, 3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.full) + " hit by " + std::to_string(c.damage));
        // The case before may have left him beaten and on his way to the fire, so state, life and
        // health are all put back before the next fight.
        worker->ChangeState<IdleState>(true);
        worker->IsAlive = true;
        Hurt(c.full, c.full);
        StartFight();
        int deaths = 0;
        worker->OnDead.Bind(*worker, [&] { ++deaths; });
        worker->OnTakeDamage.Raise(c.damage, true);
        EXPECT_EQ(worker->CurrentHealth, c.left);
        EXPECT_EQ(told, (HealthTold{{static_cast<float>(c.full), static_cast<float>(c.left)}}));
        EXPECT_EQ(deaths, c.beaten ? 1 : 0);
        EXPECT_EQ(worker->IsAlive, !c.beaten);
        EXPECT_EQ(Is<HealOnBonfireState>(), c.beaten);
        EXPECT_EQ(Is<FightState>(), !c.beaten);
        // Whoever listened to the beaten worker's end does not hear the next one.
        EXPECT_EQ(worker->OnDead.Count(), c.beaten ? 0 : 1);
        // The handler refers to `deaths`, which ends with this pass of the loop. In the case he
        // survives it is still bound here, so it must go before the next pass.
        worker->OnDead.Clear();
    }
}

TEST_F(FightAndHealingTest, TheFightEndsWhenTheFoeDiesOrEscapesAndHitsLandOnlyOnATarget) {
    std::vector<std::pair<int, bool>> blows;
    foe->OnTakeDamage.Bind(*foe, [&](int damage, bool byCharacter) { blows.emplace_back(damage, byCharacter); });
    worker->OnActivateFightState.Raise();
    worker->OnHitTarget.Raise(4, 0);  // nobody to hit yet
    EXPECT_TRUE(blows.empty());
    EXPECT_FALSE(worker->IsEnableToHealOnSafeZone);

    for (bool dies : {true, false}) {
        SCOPED_TRACE(dies ? "dies" : "escapes");
        StartFight();
        EXPECT_EQ(worker->Target.Get(), foe);
        // The foe gets the damage and a true flag, but not the hit id 1. With one such blow in
        // each pass, the final list holds {4, true} twice and nothing from the early hit without a
        // target.
        worker->OnHitTarget.Raise(4, 1);
        // Zeroed just before the ending, so the count of 1 belongs to the foe's death or escape
        // alone.
        fightsStopped = 0;
        if (dies) {
            foe->OnDead.Raise();
        } else {
            worker->OnExitFromTargetDetectionCollider.Raise();
        }
        EXPECT_EQ(fightsStopped, 1);
        EXPECT_TRUE(Is<IdleState>());  // no task to resume: off to the idle place
        EXPECT_EQ(worker->Target.Get(), nullptr);
        EXPECT_TRUE(worker->IsEnableToHealOnSafeZone && worker->EnableToSearch);
        EXPECT_EQ(foe->OnDead.Count(), 0);  // the fight let go of the foe
    }
    EXPECT_EQ(blows, (std::vector<std::pair<int, bool>>{{4, true}, {4, true}}));
}

TEST_F(FightAndHealingTest, TheBonfireHealsStepByStepAndThenTheWorkerGoesBackToWork) {
    stats->CurrentHealingValueOnSafeZone = 1;
    stats->CurrentHealingDelayOnBoneFire = 1;
    Hurt(8, 3);
    worker->GoHealing();
    EXPECT_FALSE(worker->IsEnableToContinueTask);
    EXPECT_TRUE(told.empty());  // healing starts on arrival at the fire
    // The limit of 600 frames makes a worker who never arrives fail the next check instead of
    // hanging the test.
    for (int frame = 0; frame < 600 && told.empty(); ++frame) Step();
    EXPECT_EQ(told, (HealthTold{{8, 4}}));
    EXPECT_LT(glm::distance(worker->Position(), idlePlace->GiveNewPosition()), 1.f);
    // Going from 3 to 8 takes five steps of 1, one second apart, and the first has just happened.
    // The last is due 4 s from here, so he is still healing after 3.5 s and done after 4.5 s.
    RunFor(3.5f);
    EXPECT_TRUE(Is<HealOnBonfireState>());
    RunFor(1);
    EXPECT_EQ(told, (HealthTold{{8, 4}, {8, 5}, {8, 6}, {8, 7}, {8, 8}}));
    EXPECT_TRUE(Is<IdleState>());
    EXPECT_TRUE(worker->IsAlive && worker->EnableToSearch && worker->IsEnableToContinueTask);
    RunFor(3);
    EXPECT_EQ(told.size(), 5u);
}

TEST_F(FightAndHealingTest, TheHealSpellEndsABonfireStayAtOnce) {
    Hurt(8, 2);
    worker->GoHealing();
    // Raising the arrival by hand skips the walk, so the spell meets a worker whose healing has
    // already begun.
    worker->OnReached.Raise();
    worker->ApplyHealSpell(nullptr);
    EXPECT_EQ(worker->CurrentHealth, 8);
    EXPECT_TRUE(Is<IdleState>());
}

TEST_F(FightAndHealingTest, AZoneHealsByTheBoughtMultiplierRoundedUpAndStopsAtFullHealth) {
    BuffsForGems& buffs = Root().AddChild("buffs").Add<BuffsForGems>();
    buffs._healingByZoneBuff = 1.5f;
    registry->_buffsForGems = &buffs;
    stats->CurrentHealingValueOnSafeZone = 1;
    stats->CurrentHealingDelayOnSafeZone = 1;
    Hurt(8, 3);
    HealOnSaveZoneState& zone = Get<HealOnSaveZoneState>();
    zone.Enter();
    EXPECT_TRUE(worker->IsHealingOnSafeZone);
    // A step is 1 * 1.5 = 1.5, rounded up to 2, so health goes 3, 5, 7 and then 8 instead of 9.
    // Three steps fit into 2.05 s at a delay of 1 s because the first does not wait.
    RunFor(2.05f);
    EXPECT_EQ(told, (HealthTold{{8, 5}, {8, 7}, {8, 8}}));  // the last step would overshoot
    EXPECT_FALSE(zone.IsHealing());
    EXPECT_FALSE(worker->IsHealingOnSafeZone);

    // A heal spell during the zone's healing ends it with one health report.
    Hurt(8, 3);
    zone.Enter();
    // Cleared after entering, since entering the zone can already heal and report a step. The
    // spell's single report is then all that is left.
    told.clear();
    worker->ApplyHealSpell(nullptr);
    EXPECT_EQ(told, (HealthTold{{8, 8}}));
    EXPECT_FALSE(zone.IsHealing());
}

TEST_F(FightAndHealingTest, AZoneDoesNotReviveAWorkerThatAnEventOrTheFinalRunTookOutOfTheFights) {
    struct Case {
        std::string name;
        void (*enter)(Character&);
        bool revived;
    };
    const Case cases[] = {
        {"idle", [](Character& c) { c.ChangeState<IdleState>(true); }, true},
        {"guarding", [](Character& c) { c.ChangeState<GuardBaseState>(true); }, false},
        {"final run", [](Character& c) { c.ChangeState<GoToFinalPortalState>(true); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.enter(*worker);
        // Cleared after the state change, so nothing done on entering the state can set these
        // flags again before the zone is tried.
        worker->IsAlive = worker->EnableToSearch = false;
        // One point short of full, so entering the zone completes the healing at once and revival
        // can be checked without running time.
        Hurt(8, 7);
        Get<HealOnSaveZoneState>().Enter();
        EXPECT_EQ(worker->CurrentHealth, 8);
        EXPECT_EQ(worker->IsAlive, c.revived);
        EXPECT_EQ(worker->EnableToSearch, c.revived);
    }
}

}  // namespace
