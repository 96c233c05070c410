/*
 * Drives a tower through simulated frames and reads the outcome from outside: the health enemies
 * lose, the radius of the range trigger, the width of the zone and the number of bullets shown.
 * The fixture constructor makes what outlives a tower, and Build adds the tower itself, so a test
 * can build, destroy and build again over the same saved preferences. Saved levels have to be
 * written before Build, because the tower takes its level when it starts. Time moves only through
 * Step and RunFor, which is why the waits are chosen around the shooting interval. The crystal
 * tests reuse the fixture with no site, and the level comes from a raid that starts and ends.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/Bullet.h"
#include "combat/Enemy.h"
#include "combat/EnemyMover.h"
#include "combat/TowerAttackable.h"
#include "economy/BuffsForGems.h"
#include "economy/BuildingBase.h"
#include "frame/CrystalBob.h"
#include "frame/FadingObject.h"
#include "frame/InstanceCollection.h"
#include "platform/physics/Collider.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Prefs.h"
#include "support/EngineTest.h"

namespace {

// High enough that no test here kills by damage: the longest series, 4.5 s at 37 every 0.25 s,
// takes under 700. Death is set by hand through IsAlive instead.
constexpr int kStartHealth = 10000;

/// One tower on open ground: its range trigger, a muzzle per level 4 m up, a pool of small bullets, its own zone and
/// a construction site; and an enemy whose body is a sphere up to 1.5 m with a wide sight sphere on a child, as the
/// enemies are built.
class TowerTest : public EngineTest {
protected:
    TowerTest() {
        world = &Root().AddChild("world");
        // Kept inactive until Build shows it, so the registry's fields are filled before anything
        // below the world is active.
        world->SetActive(false);
        InstanceCollection& registry = world->Add<InstanceCollection>();
        buffs = &world->AddChild("buffs").Add<BuffsForGems>();
        registry._buffsForGems = buffs;
        site = &world->AddChild("far_tower_0 site").Add<BuildingBase>();
        site->BuildingName = "far_tower_0";
        site->BuildingID = 5;
        SceneObject& zoneObject = world->AddChild("tower zone");
        zoneObject.SetLocalScale(10);
        zone = &zoneObject.Add<FadingObject>();
        zone->startDistance = 0.5f;
    }

    /// Puts the tower up with `pool` bullets and shows the world.
    TowerAttackable& Build(int pool = 6, std::vector<float> ranges = {6, 7, 8}) {
        // A second call adds another tower and moves the tower and range pointers to it. The
        // caller has to destroy the first one, or both shoot.
        SceneObject& object = world->AddChild("tower");
        // On a repeated call the world is already active, so this alone holds the tower back while
        // its fields are filled.
        object.SetActive(false);
        range = &object.Add<SphereCollider>(0.0f, Vec3{0}, true);
        tower = &object.Add<TowerAttackable>();
        tower->_sphereCollider = range;
        tower->_build = site;
        tower->_fading = zone;
        tower->_poolSize = pool;
        tower->_shootDistance = std::move(ranges);
        // One widening per level, added to the zone's start of 0.5 when that level is reached:
        // completing all three gives 3.5, then 5.5, then 6.5.
        tower->_addingDistanceColorFade = {3, 2, 1};
        for (int level = 1; level <= 3; ++level)
            tower->_positionsForBullets.emplace_back(&object.AddChild("muzzle", Vec3{0, 4, 0}));
        tower->_projectile = [](SceneObject& parent) -> Bullet& {
            SceneObject& shot = parent.AddChild("bullet");
            // Bullets start hidden, so ShownBullets counts just those in flight.
            shot.SetActive(false);
            shot.Add<SphereCollider>(0.3f, Vec3{0}, true);
            Bullet& bullet = shot.Add<Bullet>();
            bullet._particleCollision = &shot.AddChild("impact");
            return bullet;
        };
        object.SetActive(true);
        world->SetActive(true);
        zone->Init(1, false);
        Step();
        return *tower;
    }

    // The body spans heights 0 to 1.5 m (centre 0.75, radius 0.75), while the sight sphere sits on
    // a child so that the tower can tell the two apart.
    Enemy& PutEnemy(Vec3 at) {
        SceneObject& object = world->AddChild("enemy", at);
        object.Add<SphereCollider>(0.75f, Vec3{0, 0.75f, 0}, true);
        object.Add<EnemyMover>();
        Enemy& enemy = object.Add<Enemy>();
        object.AddChild("sight").Add<SphereCollider>(5.0f, Vec3{0, 0.6f, 0}, true);
        object.SetActive(true);
        enemy.Init(nullptr);
        // Written after Init, so whatever Init does to the health, Taken counts from kStartHealth.
        enemy.CurrentHealth = kStartHealth;
        return enemy;
    }

    static int Taken(const Enemy& enemy) { return kStartHealth - enemy.CurrentHealth; }

    // Reads each bullet's own active flag, so it needs a tower that Build has already put up.
    int ShownBullets() const {
        int shown = 0;
        for (const Ref<Bullet>& bullet : tower->Bullets()) shown += bullet->Object().IsActiveSelf() ? 1 : 0;
        return shown;
    }

    // The key belongs to tower 0, the id a tower has here unless a test changes it. It takes
    // effect at the next Build.
    void SetCraftLevel(int level) { Prefs::SetInt(TowerAttackable::CraftLevelKey(0), level); }

    SceneObject* world = nullptr;
    BuffsForGems* buffs = nullptr;
    BuildingBase* site = nullptr;
    FadingObject* zone = nullptr;
    SphereCollider* range = nullptr;
    TowerAttackable* tower = nullptr;
};

TEST_F(TowerTest, ARangeSeesOnlyAnEnemysBodyAndDropsItWhenItLeavesOrDies) {
    SetCraftLevel(1);
    Build();
    // The sight sphere reaches into the 6 m range; the body, 9 m off, does not.
    Enemy& enemy = PutEnemy({9, 0, 0});
    // Twice the 1 s interval of level 1, long enough for a shot to land if the sight sphere
    // counted as a body.
    RunFor(2);
    EXPECT_TRUE(tower->EnemiesInRange().empty());
    EXPECT_EQ(Taken(enemy), 0);

    enemy.Object().SetPosition({3, 0, 0});
    // Half a second leaves room for one flight but not for a second shot, so the damage is exactly
    // one hit of 10.
    RunFor(0.5f);
    ASSERT_EQ(tower->EnemiesInRange().size(), 1u);
    EXPECT_EQ(Taken(enemy), 10) << "shot at once after the quiet spell, hit once";

    // Two frames are allowed for the departure to be noticed by the trigger and the tower.
    enemy.Object().SetPosition({20, 0, 0});
    Step();
    Step();
    EXPECT_TRUE(tower->EnemiesInRange().empty());

    Enemy& dead = PutEnemy({0, 0, 3});
    Step();
    // The body stays inside the range, so nothing but the tower's own look at IsAlive can remove
    // it. The first enemy is far away and cannot draw the shots.
    dead.IsAlive = false;
    RunFor(3);
    EXPECT_EQ(Taken(dead), 0);
    EXPECT_TRUE(tower->EnemiesInRange().empty()) << "the dead are dropped before a target is chosen";
}

TEST_F(TowerTest, EachLevelShootsAtItsRateWithItsDamage) {
    struct Case {
        int level;
        bool baseTower;
        float buff;
        float interval;
        int damage;
    };
    // Level 1 to 3 damage is 10, 20 and 30, a base tower at level 1 does 30, and the buff
    // multiplies before the fraction is cut: 30 * 1.25 = 37.5 gives 37.
    const Case cases[] = {
        {1, false, 1.0f, 1.0f, 10}, {2, false, 1.0f, 0.75f, 20}, {3, false, 1.0f, 0.25f, 30},
        {1, true, 1.0f, 1.0f, 30},  {1, false, 1.5f, 1.0f, 15},  {3, false, 1.25f, 0.25f, 37},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << (c.baseTower ? " base" : "") << " buff " << c.buff);
        SetCraftLevel(c.level);
        buffs->SetDamageByTowerBuff(c.buff);
        Build();
        // Set after the tower started but before an enemy exists, so every measured shot sees it.
        tower->_isBaseTower = c.baseTower;
        Enemy& enemy = PutEnemy({0, 0, 3});
        std::vector<float> hits;
        float time = 0;
        int before = Taken(enemy);
        // At the slowest interval of 1 s this still gives the three hits, hence two gaps, that are
        // asked for below.
        while (time < 4.5f) {
            Step();
            time += kFrame;
            if (Taken(enemy) != before) {
                // Compared frame by frame, so two bullets landing together would show as double
                // damage.
                EXPECT_EQ(Taken(enemy) - before, c.damage);
                hits.push_back(time);
                before = Taken(enemy);
            }
        }
        ASSERT_GE(hits.size(), 3u);
        // A hit is noticed only at the end of a frame, so a gap can be off by about one frame
        // either way.
        for (std::size_t i = 1; i < hits.size(); ++i) EXPECT_NEAR(hits[i] - hits[i - 1], c.interval, 1.5f * kFrame);
        EXPECT_EQ(tower->LastDamage(), c.damage);
        // A tower left standing would also shoot the next case's enemy and spoil both the damage
        // and the gaps.
        tower->Object().Destroy();
        enemy.Object().Destroy();
        Step();
    }
}

TEST_F(TowerTest, EveryCompletionOfTheSiteRaisesTheLevelRangeAndZone) {
    Build();
    EXPECT_EQ(tower->CurrentLevel(), 0);
    float size = zone->SavedDistance();
    const float growth[] = {3, 2, 1};
    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE(level);
        // Reporting the site as built is what raises the level. The radius follows the table 6, 7,
        // 8, which is 5 plus the level.
        site->ChangeState(BuildingState::Built, false);
        Step();
        EXPECT_EQ(tower->CurrentLevel(), level);
        EXPECT_FLOAT_EQ(range->Radius(), 5.0f + static_cast<float>(level));
        size += growth[level - 1];
        EXPECT_FLOAT_EQ(zone->SavedDistance(), size);
    }
}

TEST_F(TowerTest, ARestoredLevelTakesItsRangeAtOnceWithoutWideningTheZone) {
    SetCraftLevel(2);
    Build();
    EXPECT_EQ(tower->CurrentLevel(), 2);
    EXPECT_FLOAT_EQ(range->Radius(), 7);
    // Widening goes with reaching a level, not with reading it back: the zone keeps 0.5 rather
    // than 0.5 + 2.
    EXPECT_FLOAT_EQ(zone->SavedDistance(), 0.5f);
}

TEST_F(TowerTest, ABulletThatMissesGoesBackToThePoolAndTheTowerShootsOn) {
    SetCraftLevel(1);
    // With a single bullet, a second shot is possible only if the missed one came back.
    Build(1);
    Enemy& enemy = PutEnemy({0, 0, 4});
    // The shot leaves at the first second; the enemy steps aside before it lands.
    while (ShownBullets() == 0) Step();
    // Behind the tower but still within 6 m, so the tower keeps a target while the flying shot
    // passes through empty ground.
    enemy.Object().SetPosition({0, 0, -4});
    RunFor(0.6f);
    EXPECT_EQ(Taken(enemy), 0);
    EXPECT_EQ(ShownBullets(), 0) << "a bullet that touched nobody is free again";
    // 1.6 s after the first shot, the second one has left at 1 s and landed, and the third is not
    // due before 2 s.
    RunFor(1);
    EXPECT_EQ(Taken(enemy), 10) << "the one bullet of the pool is shot again";
}

TEST_F(TowerTest, ABulletHurtsEveryLivingBodyOnItsWayAndHidesAMomentAfterTheFirst) {
    SetCraftLevel(1);
    Build(1);
    // Muzzles at head height: the shot flies level, through whatever stands on its line.
    for (const Ref<SceneObject>& muzzle : tower->_positionsForBullets) muzzle->SetLocalPosition({0, 1.5f, 0});
    Enemy& target = PutEnemy({0, 0, 5});
    while (ShownBullets() == 0) Step();
    // Placed once the bullet is out, so the farther enemy is already the one aimed at and this one
    // merely stands in the way.
    Enemy& near = PutEnemy({0, 0, 2});
    Enemy& dead = PutEnemy({0, 0, 3.5f});
    dead.IsAlive = false;
    // The bullet is still shown at 0.45 s and gone at 0.65 s, which places the first hit between
    // 0.05 and 0.25 s after the shot. The next shot is due at 1 s, so it cannot confuse the count.
    RunFor(0.45f);
    EXPECT_EQ(Taken(near), 10);
    EXPECT_EQ(Taken(target), 10) << "the flight goes on after the first hit";
    EXPECT_EQ(Taken(dead), 0);
    EXPECT_EQ(ShownBullets(), 1);
    RunFor(0.2f);
    EXPECT_EQ(ShownBullets(), 0) << "hidden 0.4 s after its first hit";
}

TEST_F(TowerTest, LevelsOutsideTheTablesReadSafely) {
    struct Case {
        const char* what;
        int savedTestLevel;
        int craftLevel;
        std::vector<float> ranges;
        int level;
        float radius;
    };
    // A level outside 0 to 3 counts as 0 with no range. A valid level beyond the rows uses the
    // last row, and with no rows the level stands but the radius is 0.
    const std::vector<Case> cases = {
        {"a saved test level above 3", 7, 0, {6, 7, 8}, 0, 0},
        {"a negative saved test level", -2, 0, {6, 7, 8}, 0, 0},
        {"a craft level above 3", 0, 5, {6, 7, 8}, 0, 0},
        {"a level with no row takes the last", 0, 3, {6}, 3, 6},
        {"no rows at all", 0, 2, {}, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both keys are written for each case, zeros included, so nothing saved by the case before
        // decides the level.
        Prefs::SetInt(TowerAttackable::LevelKey(0), c.savedTestLevel);
        SetCraftLevel(c.craftLevel);
        Build(6, c.ranges);
        // Leaves fewer muzzles than levels and no widening rows, so a level 3 tower has to shoot
        // from a table of one.
        tower->_positionsForBullets.resize(1);
        tower->_addingDistanceColorFade.clear();
        EXPECT_EQ(tower->CurrentLevel(), c.level);
        EXPECT_FLOAT_EQ(range->Radius(), c.radius);
        // Levels 4 and 0 lie outside 1 to 3, so both calls have to leave the level as it is.
        tower->UpgradeTowerForTest(4);
        tower->UpgradeTowerForTest(0);
        EXPECT_EQ(tower->CurrentLevel(), c.level);
        Enemy& enemy = PutEnemy({0, 0, 3});
        RunFor(1.2f);
        if (c.level > 0 && c.radius > 0) {
            EXPECT_GT(Taken(enemy), 0);
        }
        tower->Object().Destroy();
        enemy.Object().Destroy();
        Step();
    }
}

TEST_F(TowerTest, TheTestUpgradeSetsTheLevelRangeAndZoneAndIsReadAtTheNextStart) {
    Build();
    tower->UpgradeTowerForTest(2);
    EXPECT_EQ(tower->CurrentLevel(), 2);
    EXPECT_FLOAT_EQ(range->Radius(), 7);
    // Jumping straight to level 2 adds only that level's own row: 0.5 + 2, without the 3 of level
    // 1.
    EXPECT_FLOAT_EQ(zone->SavedDistance(), 2.5f);
    EXPECT_EQ(Prefs::GetInt(TowerAttackable::LevelKey(0)), 2);
    // Destroying the tower and building another over the same preferences stands in for a restart
    // of the game.
    tower->Object().Destroy();
    Step();
    Build();
    EXPECT_EQ(tower->CurrentLevel(), 2);
}

/// The crystal tower: no site, no level of its own, a crystal that rises for a raid.
class CrystalTowerTest : public TowerTest {
protected:
    CrystalTowerTest() {
        crystal = &world->AddChild("crystal", Vec3{0, 2, 0});
        bob = &crystal->Add<CrystalBob>();
        particle = &world->AddChild("raid glow");
        particle->SetActive(false);
    }

    void BuildCrystal() {
        // Build passes this pointer on to the tower, so it is cleared first. The empty range table
        // means a radius can come only from kCrystalRange.
        site = nullptr;
        Build(3, {});
        tower->_build = nullptr;
        tower->_towerId = 3;
        tower->_modelCrystal = crystal;
        tower->_crystalBob = bob;
        tower->_particle = particle;
    }

    SceneObject* crystal = nullptr;
    CrystalBob* bob = nullptr;
    SceneObject* particle = nullptr;
};

TEST_F(CrystalTowerTest, ARaidRaisesTheCrystalAndItShootsUntilItIsLoweredAgain) {
    BuildCrystal();
    Enemy& enemy = PutEnemy({0, 0, 5});
    tower->EnableEventTower();
    EXPECT_TRUE(particle->IsActiveSelf());
    // The rise takes two seconds from height 2 to 4. The checks at 1.9 and 2.1 s bracket its end,
    // and the level changes only then.
    RunFor(1.9f);
    EXPECT_EQ(tower->CurrentLevel(), 0);
    RunFor(0.2f);
    EXPECT_EQ(tower->CurrentLevel(), 1);
    EXPECT_FLOAT_EQ(range->Radius(), TowerAttackable::kCrystalRange);
    EXPECT_NEAR(crystal->LocalPosition().y, 4, 1e-4);
    RunFor(1.5f);
    EXPECT_EQ(Taken(enemy), 10);

    tower->DisableEventTower();
    EXPECT_FALSE(particle->IsActiveSelf());
    // Lowering also takes two seconds, and the level and range last until it is complete.
    RunFor(1.9f);
    EXPECT_EQ(tower->CurrentLevel(), 1) << "it shoots on while it goes down";
    RunFor(0.2f);
    EXPECT_EQ(tower->CurrentLevel(), 0);
    EXPECT_FLOAT_EQ(range->Radius(), 0);
    EXPECT_EQ(tower->LastDamage(), 0);
}

TEST_F(CrystalTowerTest, ARaidThatEndsDuringTheRiseMakesItATowerAtOnce) {
    BuildCrystal();
    tower->EnableEventTower();
    // Halfway through the rise. Ending the raid here completes the change to a tower first, and
    // the lowering then runs its full two seconds.
    RunFor(1);
    tower->DisableEventTower();
    EXPECT_EQ(tower->CurrentLevel(), 1);
    EXPECT_FLOAT_EQ(range->Radius(), TowerAttackable::kCrystalRange);
    RunFor(2.1f);
    EXPECT_EQ(tower->CurrentLevel(), 0);
    // The wide tolerance leaves room for the bobbing, which has already resumed.
    EXPECT_NEAR(crystal->LocalPosition().y, 2, 0.1) << "down at its waking height, bobbing again";
}

}  // namespace
