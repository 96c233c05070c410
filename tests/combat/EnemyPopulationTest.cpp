/*
 * Checks which enemy groups a territory level brings into the scene, and how a group fills,
 * replaces its dead and empties. Build saves the level, assembles day groups, night groups and
 * raids under an inactive scene, and then activates it. LevelUp rewrites the same saved level and
 * tells the container to choose again. Groups spawn over simulated time once they are activated,
 * so the tests alternate between switching groups and letting seconds pass, and the exact seconds
 * matter.
 */
#include <string>
#include <vector>

#include "combat/Enemy.h"
#include "combat/EnemyContainer.h"
#include "combat/Raid.h"
#include "combat/RaidContainer.h"
#include "combat/SpawnGroup.h"
#include "frame/FadingManager.h"
#include "frame/InstanceCollection.h"
#include "platform/storage/Prefs.h"
#include "support/EngineTest.h"

namespace {

// The enemy is made inactive, so it does not come to life before its spawner has placed it and
// switched it on.
Template<Enemy> Wanderer() {
    return [](SceneObject& parent) -> Enemy& {
        SceneObject& object = parent.AddChild("enemy");
        object.SetActive(false);
        return object.Add<Enemy>();
    };
}

/// What an enemy's death sequence does once its body is gone: back to the pool that made it.
void Kill(Enemy& enemy) {
    // Marked dead before it goes back, and returned through its own pool, which is what lets the
    // respawn test meet the same body again.
    enemy.IsAlive = false;
    enemy.EnemiesPool()->Release(enemy);
}

/// A registry and an enemy container with `bands` wandering and night groups of two enemies at three points each,
/// and a raid per band; the container is enabled at the territory level given.
class EnemyPopulation : public EngineTest {
protected:
    void Build(int level, int bands = 6) {
        // Saved before the scene is activated, because the container picks its group when it is
        // enabled.
        Prefs::SetInt(FadingManager::kLevelKey, level);
        scene = &Root().AddChild("scene");
        scene->SetActive(false);
        registry = &scene->Add<InstanceCollection>();
        container = &scene->AddChild("enemies").Add<EnemyContainer>();
        registry->_enemyContainer = container;
        raids = &scene->AddChild("raids").Add<RaidContainer>();
        container->_raidContainer = raids;
        for (int band = 0; band < bands; ++band) {
            container->_spawnGroup.emplace_back(MakeGroup("day " + std::to_string(band)).Object());
            container->_eventSpawnGroup.emplace_back(MakeGroup("night " + std::to_string(band)).Object());
        }
        // Seven whatever the number of groups: raid bands run from 0 to 6, one further than the
        // group bands.
        for (int band = 0; band < 7; ++band) MakeRaid(1);
        scene->SetActive(true);
        Step();
    }

    // The group is returned inactive, so a test can still change it before activating it. The
    // points lie at x = 0, 10, 20 and so on, which lets a test tell from x which point an enemy
    // came from.
    SpawnGroup& MakeGroup(const std::string& name, int count = 2, int points = 3) {
        SceneObject& object = scene->AddChild(name);
        object.SetActive(false);
        SpawnGroup& group = object.Add<SpawnGroup>();
        group._count = count;
        group._enemyPrefab = Wanderer();
        for (int i = 0; i < points; ++i)
            group._spawnPoints.emplace_back(object.AddChild("point", Vec3{10.f * static_cast<float>(i), 0, 0}));
        return group;
    }

    Raid& MakeRaid(int count) {
        SceneObject& object = raids->Object().AddChild("raid");
        Raid& raid = object.Add<Raid>();
        raid.SpawnPoints.emplace_back(object.AddChild("spawn", Vec3{50, 0, 0}));
        raid.RunPoints.emplace_back(object.AddChild("rally", Vec3{0, 0, 20}));
        raid.Content.push_back(RaidContent{Wanderer(), count});
        raids->_raids.emplace_back(raid);
        return raid;
    }

    SpawnGroup& Day(int band) { return *container->_spawnGroup.at(band)->Find<SpawnGroup>(); }
    SpawnGroup& Night(int band) { return *container->_eventSpawnGroup.at(band)->Find<SpawnGroup>(); }
    // Gives the indices of the groups switched on by their own flag, whatever the state of their
    // parents.
    std::vector<int> Shown(const std::vector<Ref<SceneObject>>& groups) {
        std::vector<int> shown;
        for (std::size_t i = 0; i < groups.size(); ++i)
            if (groups[i]->IsActiveSelf()) shown.push_back(static_cast<int>(i));
        return shown;
    }
    // The level must be saved first: SpawnGroupChanger takes no argument and goes by the saved
    // value.
    void LevelUp(int level) {
        Prefs::SetInt(FadingManager::kLevelKey, level);
        container->SpawnGroupChanger();
    }

    SceneObject* scene = nullptr;
    InstanceCollection* registry = nullptr;
    EnemyContainer* container = nullptr;
    RaidContainer* raids = nullptr;
};

TEST(EnemyBands, FollowTheTerritoryLevel) {
    struct Case {
        int level, group, raid;
    };
    // Levels up to 3 share band 0, and 5 and 6 share band 2. The two kinds part only at 13, where
    // raids go on to band 6 and groups stay at 5.
    for (const Case& c : std::vector<Case>{{0, 0, 0},
                                           {1, 0, 0},
                                           {3, 0, 0},
                                           {4, 1, 1},
                                           {5, 2, 2},
                                           {6, 2, 2},
                                           {7, 3, 3},
                                           {10, 4, 4},
                                           {12, 5, 5},
                                           {13, 5, 6},
                                           {40, 5, 6}}) {
        EXPECT_EQ(EnemyContainer::GroupBand(c.level), c.group) << "level " << c.level;
        EXPECT_EQ(EnemyContainer::RaidBand(c.level), c.raid) << "level " << c.level;
    }
}

TEST_F(EnemyPopulation, NoWanderersAtTheFirstLevelUntilTheFirstLevelUp) {
    // Levels 1 and 2 both fall in band 0, so the empty scene comes from the level itself and not
    // from its band.
    Build(1);
    EXPECT_TRUE(Shown(container->_spawnGroup).empty());
    LevelUp(2);
    EXPECT_EQ(Shown(container->_spawnGroup), std::vector<int>{0});
}

TEST_F(EnemyPopulation, ALevelUpInsideTheBandKeepsTheGroupAndANewBandReplacesIt) {
    Build(5);
    // About 0.2 s of set-up, then time for two enemies half a second apart.
    RunFor(0.2f + 1.1f);
    ASSERT_EQ(Day(2).Enemies().size(), 2u);
    // A copy, since the group's own list is emptied when the next band replaces it.
    const std::vector<Ref<Enemy>> before = Day(2).Enemies();

    LevelUp(6);
    // The same enemies, not merely as many: a group restarted inside its band would fail here.
    EXPECT_EQ(Day(2).Enemies(), before);
    EXPECT_EQ(Shown(container->_spawnGroup), std::vector<int>{2});

    LevelUp(7);
    EXPECT_EQ(Shown(container->_spawnGroup), std::vector<int>{3});
    EXPECT_TRUE(Day(2).Enemies().empty());
    for (const Ref<Enemy>& enemy : before) EXPECT_FALSE(enemy->Object().IsActiveSelf());
    RunFor(0.3f);
    EXPECT_EQ(Day(3).Enemies().size(), 1u);
}

TEST_F(EnemyPopulation, EnemiesComeHalfASecondApartAtThePointsInTurnAndDeadOnesAreReplaced) {
    Build(1);
    SpawnGroup& group = MakeGroup("wide", 4, 3);
    group._respawnDelay = 2;
    group.Object().SetActive(true);
    // Enemies are due at about 0.2, 0.7, 1.2 and 1.7 s. The checks at 0.25, 0.75 and 1.85 s
    // therefore find 1, 2 and 4.
    RunFor(0.25f);
    ASSERT_EQ(group.Enemies().size(), 1u);
    RunFor(0.5f);
    EXPECT_EQ(group.Enemies().size(), 2u);
    RunFor(1.1f);
    ASSERT_EQ(group.Enemies().size(), 4u);
    std::vector<float> xs;
    for (const Ref<Enemy>& enemy : group.Enemies()) xs.push_back(enemy->Position().x);
    // Four enemies at three points: the fourth starts the round again at 0, so the replacement
    // below is due at 10.
    EXPECT_EQ(xs, (std::vector<float>{0, 10, 20, 0}));

    Enemy& dead = *group.Enemies().front();
    Kill(dead);
    EXPECT_EQ(group.Enemies().size(), 3u);
    // Just short of the two-second respawn delay; the next 0.2 s carries the clock past it.
    RunFor(1.9f);
    EXPECT_EQ(group.Enemies().size(), 3u);
    RunFor(0.2f);
    ASSERT_EQ(group.Enemies().size(), 4u);
    EXPECT_EQ(group.Enemies().back().Get(), &dead) << "the body is reused";
    EXPECT_EQ(dead.Position().x, 10) << "at the next point";
    EXPECT_TRUE(dead.IsAlive);
}

TEST_F(EnemyPopulation, TheHordeComesAtOnceAndNeverLooksForAFight) {
    Build(1);
    SpawnGroup& group = MakeGroup("horde", 2, 1);
    group.SetForCreo(true, 5);
    group.Object().SetActive(true);
    // In this time an ordinary group has brought out one enemy. The five come from SetForCreo,
    // which overrides the group's count of 2.
    RunFor(0.25f);
    ASSERT_EQ(group.Enemies().size(), 5u);
    for (const Ref<Enemy>& enemy : group.Enemies()) {
        EXPECT_FALSE(enemy->EnableToSearch);
        EXPECT_TRUE(enemy->IsForCreo);
    }
}

TEST_F(EnemyPopulation, AGroupHiddenBeforeItsSetUpSpawnsNothing) {
    Build(1);
    SpawnGroup& group = MakeGroup("brief");
    group.Object().SetActive(true);
    // One frame is shorter than the set-up delay, so the group is hidden while its first spawn is
    // still pending. The two seconds after that would have been enough to fill it.
    Step();
    group.Object().SetActive(false);
    RunFor(2);
    EXPECT_TRUE(group.Enemies().empty());
}

TEST_F(EnemyPopulation, EachNightGroupComesOncePerLoad) {
    Build(3);
    container->ActivateEventSpawnGroup();
    EXPECT_EQ(Shown(container->_eventSpawnGroup), std::vector<int>{0});
    RunFor(1.5f);
    const std::vector<Ref<Enemy>> night = Night(0).Enemies();
    ASSERT_EQ(night.size(), 2u);
    container->DeActivateEventSpawnGroup();
    for (const Ref<Enemy>& enemy : night) EXPECT_FALSE(enemy->Object().IsActiveSelf());

    // Band 0 has had its night, so nothing is shown until level 4 moves on to band 1, whose group
    // is still unused.
    container->ActivateEventSpawnGroup();
    EXPECT_TRUE(Shown(container->_eventSpawnGroup).empty());
    LevelUp(4);
    container->ActivateEventSpawnGroup();
    EXPECT_EQ(Shown(container->_eventSpawnGroup), std::vector<int>{1});
}

TEST_F(EnemyPopulation, AMapWithFewerGroupsKeepsItsLastForTheHigherBands) {
    // Level 12 asks for band 5, but the groups end at index 2, so the last one stands in.
    Build(12, 3);
    EXPECT_EQ(Shown(container->_spawnGroup), std::vector<int>{2});
}

TEST_F(EnemyPopulation, TheBubbleTakesEveryOtherRaiderAndTheLargerHalfOfTheWanderers) {
    Build(1);  // no day group at the first level: the three below are the only wanderers
    // Level 1 starts raid 0, which Build made with a single raider.
    raids->_raids.at(0)->Content.at(0).Count = 6;
    SpawnGroup& group = MakeGroup("three", 3, 1);
    group.Object().SetActive(true);
    RunFor(1.5f);
    for (const Ref<Enemy>& enemy : group.Enemies()) container->AddEnemyToList(*enemy);
    container->StartRaid();
    RunFor(3.1f);
    const std::vector<Ref<Enemy>>& roll = raids->GetRaidEnemies(0);
    ASSERT_EQ(roll.size(), 6u);
    for (const Ref<Enemy>& raider : roll) container->AddEnemyToList(*raider);
    // Every other raider means places 0, 2 and 4. The dead one keeps its place and is skipped, not
    // replaced by a neighbour, which leaves 0 and 4. Two of the three wanderers, the larger half,
    // bring the targets to four.
    roll[2]->IsAlive = false;

    const std::vector<Enemy*> targets = container->GetEnemiesForBalloonSell();
    ASSERT_EQ(targets.size(), 4u);
    EXPECT_EQ(targets[0], roll[0].Get());
    EXPECT_EQ(targets[1], roll[4].Get());
    // Which two wanderers are taken is left open; they only have to be different ones.
    for (int i = 2; i < 4; ++i) EXPECT_FALSE(targets[i]->IsRaiding());
    EXPECT_NE(targets[2], targets[3]);
}

}  // namespace
