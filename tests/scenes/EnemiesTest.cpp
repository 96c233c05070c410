/*
 * Loads the island scene and checks where its enemies appear and how their bodies are put
 * together. The expected distances are not written into the tests: the lit radius is summed from
 * the map data and tied to a band through the enemy container's own level-to-band functions, so a
 * change in either moves the limit with it. One shared body check serves raid prefabs and bosses
 * alike. The last test plays a raid at night and draws a frame, with no expectations of its own.
 */
#include <cstdlib>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "combat/BossesContainer.h"
#include "combat/Enemy.h"
#include "combat/EnemyContainer.h"
#include "combat/FightDetectionCollider.h"
#include "combat/FightStartCollider.h"
#include "combat/Raid.h"
#include "combat/RaidContainer.h"
#include "combat/ReleasePoint.h"
#include "combat/SpawnGroup.h"
#include "frame/FadingManager.h"
#include "frame/InstanceCollection.h"
#include "platform/animation/JointAttachment.h"
#include "platform/core/Content.h"
#include "platform/render/Glow.h"
#include "platform/render/ModelRenderer.h"
#include "platform/render/Render.h"
#include "platform/storage/Prefs.h"
#include "support/GameSceneTest.h"

namespace {

/// The lit circle's radius in metres at territory level `level` of the island.
float ZoneAt(int level) {
    const Data& map = Content::Load("maps/island.yaml");
    float radius = map["zone"]["startDistance"].Float();
    const std::vector<Data>& levels = map["territory"]["levels"].Items();
    // Adds the growth of the levels already passed: level 1 keeps the start distance, level 3 adds
    // the first two entries. The size test ends the sum at the last entry, so a level beyond the
    // table gets the full radius.
    for (int done = 1; done < level && done - 1 < static_cast<int>(levels.size()); ++done)
        radius += levels[done - 1]["grow"].Float();
    return radius;
}

/// The highest level of the island that shows band `band`.
int TopLevelOf(int band, bool raid) {
    // Level 1 is the answer when no level fits the band.
    int top = 1;
    // The loop runs through all ten levels, so the last one that fits wins. Because the test is
    // `<=`, a band that no level yields exactly falls back to the top level of the bands below it.
    for (int level = 1; level <= 10; ++level)
        if ((raid ? EnemyContainer::RaidBand(level) : EnemyContainer::GroupBand(level)) <= band) top = level;
    return top;
}

// Distance from the world's vertical axis with height dropped, so that a point on raised ground
// compares fairly with the lit radius.
float Flat(Vec3 point) { return Length(Vec3{point.x, 0, point.z}); }

class EnemiesOnTheIsland : public GameSceneTest {
protected:
    EnemyContainer& Enemies() const { return *InstanceCollection::Instance->EnemyContainer(); }
};

TEST_F(EnemiesOnTheIsland, EveryGroupAndRaidHasCreaturesAndComesOutOfTheMistOfItsBand) {
    Load("map_1");
    EnemyContainer& enemies = Enemies();
    ASSERT_EQ(enemies._spawnGroup.size(), 6u);
    ASSERT_EQ(enemies._eventSpawnGroup.size(), 6u);
    ASSERT_NE(enemies._spawnFarGroup.Get(), nullptr);
    for (int band = 0; band < 6; ++band) {
        // Several levels can share a band, so the limit is taken at the last of them, after the
        // growth of all the levels before it. A spawn point must lie more than 1 m beyond that
        // radius.
        const float zone = ZoneAt(TopLevelOf(band, false));
        for (const auto* groups : {&enemies._spawnGroup, &enemies._eventSpawnGroup}) {
            const SpawnGroup& group = *groups->at(band)->Find<SpawnGroup>();
            EXPECT_GT(group._count, 0);
            for (const Ref<SceneObject>& point : group._spawnPoints)
                EXPECT_GT(Flat(point->Position()), zone + 1) << group.Object().Name();
        }
    }
    // The far group belongs to no band here, so its points are held to the radius of level 10.
    for (const Ref<SceneObject>& point : enemies._spawnFarGroup->Find<SpawnGroup>()->_spawnPoints)
        EXPECT_GT(Flat(point->Position()), ZoneAt(10) + 1);

    EXPECT_NE(enemies.StatsChanger(), nullptr);
    const RaidContainer& raids = *enemies._raidContainer;
    ASSERT_EQ(raids._raids.size(), 7u);
    EXPECT_EQ(raids._storages.size(), 4u);
    for (int band = 0; band < 7; ++band) {
        const Raid& raid = *raids._raids[band];
        int count = 0;
        // The counts are summed over the whole raid, so a single entry may be zero as long as the
        // raid is not empty.
        for (const RaidContent& content : raid.Content) count += content.Count;
        EXPECT_GT(count, 0) << "raid " << band;
        for (const Ref<SceneObject>& point : raid.SpawnPoints) {
            EXPECT_GT(Flat(point->Position()), ZoneAt(TopLevelOf(band, true)) + 1) << "raid " << band;
            EXPECT_NE(point->Find<ReleasePoint>(), nullptr) << "raid " << band;
        }
        EXPECT_FALSE(raid.RunPoints.empty());
    }
}

/// Every creature of the mist and every boss: it shows through the mist, its eyes glow in their own colour on the
/// eyes themselves, its sight and melee spheres are its own children, and it has its lightning and vanishing effects.
void ExpectTheCreaturesBody(const Enemy& enemy) {
    // Names the creature in each failure message. A failed ASSERT in here leaves only this
    // function, and the caller goes on to the next creature.
    SCOPED_TRACE(enemy.Object().Name());
    const SceneObject& object = enemy.Object();
    const ModelRenderer& renderer = object.Get<ModelRenderer>();
    EXPECT_LT(renderer._mist, 0.5f);
    int eyes = 0;
    // Looks at direct children only; a child without a Glow is not an eye and is passed over.
    for (const std::unique_ptr<SceneObject>& child : object.Children()) {
        const Glow* glow = child->Find<Glow>();
        if (!glow) continue;
        const std::string& joint = child->Get<JointAttachment>()._joint;
        const int part = renderer.Model().Find(joint);
        // A negative index means the model has no part of that name. This must stop the check
        // before the cast below, which would turn -1 into a huge index.
        ASSERT_GE(part, 0) << joint;
        EXPECT_EQ(glow->_colour, renderer.Model().parts[static_cast<std::size_t>(part)].colour) << joint;
        EXPECT_GT(glow->_radius, 0);
        ++eyes;
    }
    EXPECT_EQ(eyes, 2);
    const SceneObject* sight = object.FindDescendant("fight detection");
    const SceneObject* reach = object.FindDescendant("fight reach");
    ASSERT_TRUE(sight && reach);
    EXPECT_NE(sight->Find<FightDetectionCollider>(), nullptr);
    EXPECT_NE(reach->Find<FightStartCollider>(), nullptr);
    EXPECT_NE(enemy._lightningStrikeParticle.Get(), nullptr);
    EXPECT_NE(enemy._deactivateParticle.Get(), nullptr);
}

TEST_F(EnemiesOnTheIsland, CreaturesAndBossesAreBuiltAlikeAndShowThroughTheMist) {
    Load("map_1");
    EnemyContainer& enemies = Enemies();
    // The prefabs are requested with a hidden holder that this test does not activate.
    SceneObject& holder = Root().AddHiddenChild("holder");
    // The raids hold every kind between them.
    for (const Ref<Raid>& raid : enemies._raidContainer->_raids)
        for (const RaidContent& content : raid->Content) ExpectTheCreaturesBody(content.EnemyPrefab(holder));
    ASSERT_NE(enemies._bossesContainer.Get(), nullptr);
    for (const BossElement& boss : enemies._bossesContainer->_bosses) ExpectTheCreaturesBody(*boss.Boss);
}

/// A raid at night, for a look beside the game's standard.
TEST_F(EnemiesOnTheIsland, ARaidAtNight) {
    if (!Render::CanDraw()) GTEST_SKIP() << "no graphics context can be made here";
    // The saved values go in before Load, so that the scene starts with this level, these crafts
    // and these stocks.
    Prefs::SetInt(FadingManager::kLevelKey, 6);
    for (const char* craft : {"3", "6", "4", "16", "tree_storage", "stone_storage", "food_storage", "iron_storage"})
        Prefs::SetInt(std::string("craft_lvl_") + craft, 1);
    for (const char* type : {"Tree", "Stone", "Food", "Iron"})
        Prefs::SetInt(std::string("RESOURCE_AMOUNT_") + type, 20);
    Load("map_1");
    Render::SetEnvironment(Environment::Night());
    Enemies().StartRaid();
    // Long enough for the raiders to reach the storages in the light.
    RunFor(16, 0.1f);
    Render::DrawFrame();
    if (const char* folder = std::getenv("QUILLMERE_PICTURES"))
        Render::SavePng(std::string(folder) + "/raid_night.png");
}

}  // namespace
