/*
 * Runs raids from start to end and checks when raiders appear, which points they take, when the
 * raid counts as over and how storages are shared out. Build wires an enemy container, a raid
 * container and one raid under an inactive scene, then switches the scene on. The tests start the
 * raid, let time pass and kill raiders through their pool, which is how the raid learns that one
 * is gone. The last test asks the raid container for storages directly and needs no raiders.
 */
#include <string>
#include <vector>

#include "combat/Enemy.h"
#include "combat/EnemyContainer.h"
#include "combat/Raid.h"
#include "combat/RaidContainer.h"
#include "economy/ResourceStorage.h"
#include "economy/ResourceType.h"
#include "frame/FadingManager.h"
#include "frame/InstanceCollection.h"
#include "platform/storage/Prefs.h"
#include "support/EngineTest.h"

namespace {

Template<Enemy> Raider() {
    return [](SceneObject& parent) -> Enemy& {
        SceneObject& object = parent.AddChild("raider");
        object.SetActive(false);
        return object.Add<Enemy>();
    };
}

// IsAlive is cleared before the release, so whatever reacts to the release already finds a dead
// raider.
void Kill(Enemy& enemy) {
    enemy.IsAlive = false;
    enemy.EnemiesPool()->Release(enemy);
}

/// The raid of band 0 (territory level 3) with `count` raiders, two spawn points and two rally points.
class RaidRun : public EngineTest {
protected:
    // Call it once, before anything else in a test. The level is stored and all references are set
    // while the scene is still inactive, so nothing wakes up half wired.
    void Build(int count) {
        Prefs::SetInt(FadingManager::kLevelKey, 3);
        SceneObject& scene = Root().AddChild("scene");
        scene.SetActive(false);
        InstanceCollection& registry = scene.Add<InstanceCollection>();
        container = &scene.AddChild("enemies").Add<EnemyContainer>();
        container->_isTest = true;
        registry._enemyContainer = container;
        raids = &scene.AddChild("raids").Add<RaidContainer>();
        container->_raidContainer = raids;
        SceneObject& object = raids->Object().AddChild("raid");
        raid = &object.Add<Raid>();
        // Spawn points differ in the sign of x and rally points in the sign of z, so a test can
        // tell from a sign which point a raider was given.
        raid->SpawnPoints = {object.AddChild("spawn a", Vec3{100, 0, 0}), object.AddChild("spawn b", Vec3{-100, 0, 0})};
        raid->RunPoints = {object.AddChild("rally a", Vec3{0, 0, 50}), object.AddChild("rally b", Vec3{0, 0, -50})};
        raid->Content = {RaidContent{Raider(), count}};
        raids->_raids = {*raid};
        scene.SetActive(true);
        Step();
    }

    EnemyContainer* container = nullptr;
    RaidContainer* raids = nullptr;
    Raid* raid = nullptr;
};

TEST_F(RaidRun, RaidersComeHalfASecondApartNearTheirPointsInTurn) {
    Build(4);
    container->StartRaid();
    EXPECT_EQ(container->CurrentRaid(), 0);
    EXPECT_EQ(raid->ActiveEnemies().size(), 1u) << "the first at once";
    // The three raiders after the first need 3 * 0.5 = 1.5 s; the extra 0.1 s is slack.
    RunFor(1.6f);
    ASSERT_EQ(raid->ActiveEnemies().size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        const Enemy& raider = *raid->ActiveEnemies()[i];
        // Even raiders belong to the first points, odd ones to the second. Raider 1 has side -1,
        // so its x must lie in -103..-98 and the z of its rally point in -54..-50.
        const float side = i % 2 == 0 ? 1.f : -1.f;
        EXPECT_TRUE(raider.IsRaiding() && raider.RaidEnemy && raider.IsAlive);
        EXPECT_GE(raider.Position().x, side * 100 - 3);
        EXPECT_LE(raider.Position().x, side * 100 + 2);
        // Two spreads of -2..0 m each: the raid's around its rally point, then the raider's own.
        EXPECT_GE(raider.RaidPoint().z, side * 50 - 4);
        EXPECT_LE(raider.RaidPoint().z, side * 50);
    }
    EXPECT_EQ(raid->AliveEnemiesCount(), 4);
}

TEST_F(RaidRun, EndsOnceWhenTheLastRaiderIsGoneAfterSpawning) {
    Build(3);
    container->StartRaid();
    Kill(*raid->ActiveEnemies().front());
    RunFor(0.1f);
    EXPECT_TRUE(raid->IsRunning()) << "all raiders so far are down, but more are coming";
    EXPECT_EQ(container->CurrentRaid(), 0);

    RunFor(1.5f);
    // The list still has three entries although one raider fell, so entries 1 and 2 are those that
    // came after it.
    ASSERT_EQ(raid->ActiveEnemies().size(), 3u);
    Kill(*raid->ActiveEnemies()[1]);
    EXPECT_TRUE(raid->IsRunning());
    Kill(*raid->ActiveEnemies()[2]);
    // No frame runs after the last kill: the raid ends inside the release itself.
    EXPECT_FALSE(raid->IsRunning());
    EXPECT_EQ(container->CurrentRaid(), -1);
}

TEST_F(RaidRun, ARaidWhoseLastRaiderDiesBeforeSpawningEndsEndsWhenItEnds) {
    Build(1);
    container->StartRaid();
    // The kill comes before spawning is over, so it cannot end the raid; the end has to be noticed
    // once the half second after the last spawn has passed.
    Kill(*raid->ActiveEnemies().front());
    EXPECT_TRUE(raid->IsRunning());
    RunFor(0.6f);
    EXPECT_FALSE(raid->IsRunning());
    EXPECT_EQ(container->CurrentRaid(), -1);
}

TEST_F(RaidRun, AnEmptyRaidEndsOnTheNextFrame) {
    Build(0);
    container->StartRaid();
    EXPECT_TRUE(raid->IsRunning());
    EXPECT_EQ(container->CurrentRaid(), 0);
    // The end waits for a frame, so the caller of StartRaid still sees a running raid with index 0
    // even when nobody comes.
    Step();
    EXPECT_FALSE(raid->IsRunning());
    EXPECT_EQ(container->CurrentRaid(), -1);
}

TEST_F(RaidRun, TheNextRaidReusesTheBodiesAndGoesOnWithThePoints) {
    Build(1);
    container->StartRaid();
    Enemy& first = *raid->ActiveEnemies().front();
    EXPECT_GT(first.Position().x, 0);
    // Lets spawning finish first, so that the kill below ends the raid at once.
    RunFor(0.6f);
    Kill(first);
    ASSERT_FALSE(raid->IsRunning());

    container->StartRaid();
    ASSERT_EQ(raid->ActiveEnemies().size(), 1u);
    // Compares addresses: the second raid must take the released body and not make a new one.
    EXPECT_EQ(raid->ActiveEnemies().front().Get(), &first);
    EXPECT_TRUE(first.IsAlive && first.Object().IsActiveSelf());
    EXPECT_LT(first.Position().x, 0) << "the second spawn point";
    EXPECT_LT(first.RaidPoint().z, 0) << "the second rally point";
}

}  // namespace

namespace {

TEST_F(RaidRun, EachStorageWithSomethingToLoseGetsThreeRaidersInTurnAndTheRestRally) {
    Build(0);
    const ResourceType types[] = {ResourceType::Tree, ResourceType::Stone, ResourceType::Food, ResourceType::Iron};
    // The stone storage has capacity but no stock, so it has nothing to lose and must get no
    // raider.
    const int stocks[] = {20, 0, 20, 20};
    std::vector<ResourceStorage*> storages;
    for (int i = 0; i < 4; ++i) {
        const std::string name(ResourceTypeName(types[i]));
        // Stock and capacity are stored under the type's name before the storage is switched on,
        // so it starts with them.
        Prefs::SetInt(ResourceStorage::kAmountKeyPrefix + name, stocks[i]);
        Prefs::SetInt(ResourceStorage::kMaxAmountKeyPrefix + name, 50);
        SceneObject& object = Root().AddChild(name + " storage");
        object.SetActive(false);
        ResourceStorage& storage = object.Add<ResourceStorage>();
        storage._type = types[i];
        object.SetActive(true);
        storages.push_back(&storage);
        raids->_storages.emplace_back(storage);
    }
    Step();
    raids->StartRaid(0);
    std::vector<ResourceStorage*> handed;
    // Three storages with three raiders each make nine turns; the tenth request gets null, which
    // means going to the rally point.
    for (int i = 0; i < 10; ++i) handed.push_back(raids->GetStorageToRaid(nullptr));
    const std::vector<ResourceStorage*> expected = {storages[0], storages[2], storages[3], storages[0], storages[2],
                                                    storages[3], storages[0], storages[2], storages[3], nullptr};
    EXPECT_EQ(handed, expected) << "the empty stone storage is passed over";
}

}  // namespace
