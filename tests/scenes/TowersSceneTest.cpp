#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/Bullet.h"
#include "combat/Enemy.h"
#include "combat/EnemyMover.h"
#include "combat/TowerAttackable.h"
#include "economy/BuildingBase.h"
#include "frame/FadeRadiusSetter.h"
#include "frame/FadingObject.h"
#include "frame/InstanceCollection.h"
#include "platform/camera/Camera.h"
#include "platform/input/Screen.h"
#include "platform/physics/Collider.h"
#include "platform/render/ModelData.h"
#include "platform/render/ModelRenderer.h"
#include "platform/render/Render.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Ui.h"
#include "support/GameSceneTest.h"

namespace {

constexpr int kStartHealth = 10000;

/// The island with the first far tower built, its craft's level saved by id and by name.
class TowersOnTheIsland : public GameSceneTest {
protected:
    void LoadWithFirstTower() {
        Prefs::SetInt("craft_lvl_8", 1);
        Prefs::SetInt(TowerAttackable::CraftLevelKey(0), 1);
        Prefs::SetInt("current_building_progress_8_1", 3);  // its site finished the first level
        Load("map_1");
        for (TowerAttackable* tower : Scenes::FindAll<TowerAttackable>(true)) {
            if (tower != Crystal()) far.push_back(tower);
        }
    }

    TowerAttackable* Crystal() const { return InstanceCollection::Instance->TowerCrystal(); }

    TowerAttackable& Far(int id) const {
        for (TowerAttackable* tower : far) {
            if (tower->_towerId == id) return *tower;
        }
        throw std::runtime_error("no far tower " + std::to_string(id));
    }

    /// A creature of the mist as the towers see it: a body up to 1.5 m, a wide sight sphere on a child.
    Enemy& PutEnemy(Vec3 at) {
        SceneObject& object = Root().AddChild("test enemy", at);
        object.SetActive(false);
        object.Add<SphereCollider>(0.75f, Vec3{0, 0.75f, 0}, true);
        object.Add<EnemyMover>();
        Enemy& enemy = object.Add<Enemy>();
        enemy.IsTest = true;
        object.AddChild("sight").Add<SphereCollider>(5.0f, Vec3{0, 0.6f, 0}, true);
        object.Add<ModelRenderer>(CreatureLook());
        object.SetActive(true);
        enemy.Init(nullptr);
        enemy.CurrentHealth = kStartHealth;
        return enemy;
    }

    static const ModelData& CreatureLook() {
        static const ModelData look = [] {
            ModelData model;
            model.name = "test creature";
            ModelPart body;
            body.name = "body";
            body.shape = Shape::Sphere;
            body.size = Vec3{1.4f, 1.3f, 1.4f};
            body.position = {0, 0.7f, 0};
            body.colour = Color::Hex(0x1E1436);
            body.topColour = Color::Hex(0x40306E);
            body.outline = true;
            model.parts.push_back(body);
            for (float side : {-0.25f, 0.25f}) {
                ModelPart eye;
                eye.name = "eye";
                eye.parent = 0;
                eye.shape = Shape::Sphere;
                eye.size = Vec3{0.2f};
                eye.position = {side, 0.15f, -0.62f};
                eye.colour = Color::Hex(0xFF4F7A);
                eye.emissive = true;
                model.parts.push_back(eye);
            }
            return model;
        }();
        return look;
    }

    static int Taken(const Enemy& enemy) { return kStartHealth - enemy.CurrentHealth; }

    std::vector<TowerAttackable*> far;
};

TEST_F(TowersOnTheIsland, EachTowerCraftHasATowerWithAZoneOfItsOwnAndTheCrystalTowerIsApart) {
    LoadWithFirstTower();
    ASSERT_EQ(far.size(), 3u);
    ASSERT_NE(Crystal(), nullptr);
    EXPECT_TRUE(Crystal()->_towerId < 0 || Crystal()->_towerId > 2);
    std::set<int> zones, slots;
    for (int id = 0; id < 3; ++id) {
        SCOPED_TRACE(id);
        TowerAttackable& tower = Far(id);
        ASSERT_NE(tower._build.Get(), nullptr);
        EXPECT_EQ(tower._build->BuildingName, "far_tower_" + std::to_string(id));
        ASSERT_NE(tower._fading.Get(), nullptr);
        EXPECT_FALSE(tower._fading->isSimple);
        zones.insert(tower._fading->Id());
        slots.insert(tower._fading->Object().FindInChildren<FadeRadiusSetter>(true)->id);
        // Enough bullets for the quickest rate: a shot's flight across the range and its 0.4 s after the hit.
        const float busy = tower._shootDistance.back() / Bullet::kSpeed + Bullet::kImpactSeconds;
        EXPECT_GE(static_cast<float>(tower._poolSize) * tower._timerForShooting.back(), busy);
        EXPECT_EQ(tower.CurrentLevel(), id == 0 ? 1 : 0);
    }
    EXPECT_EQ(zones.size(), 3u);
    EXPECT_FALSE(zones.contains(0)) << "the main zone is no tower's";
    EXPECT_EQ(slots.size(), 3u);
    EXPECT_FALSE(slots.contains(0));
}

TEST_F(TowersOnTheIsland, TheBuiltTowerShootsAnEnemyNearItAndTheCrystalOnlyDuringARaid) {
    LoadWithFirstTower();
    // The creatures stand near the camp's ring: only the towers' damage is counted here.
    for (FadingObject* zone : Scenes::FindAll<FadingObject>(true)) zone->damage = 0;
    TowerAttackable& tower = Far(0);
    Enemy& prowler = PutEnemy(tower.Object().Position() + Vec3{-2, 0, 4});
    RunFor(2.5f);
    EXPECT_GE(Taken(prowler), 10);
    EXPECT_EQ(Taken(prowler) % 10, 0);

    prowler.Object().Destroy();
    Enemy& raider = PutEnemy(Flat(Crystal()->Position()) + Vec3{5, 0, 3});
    RunFor(3);
    EXPECT_EQ(Taken(raider), 0) << "the crystal is silent outside a raid";
    Crystal()->EnableEventTower();
    RunFor(4);
    EXPECT_GE(Taken(raider), 10);
    Crystal()->DisableEventTower();
    RunFor(2.5f);
    const int after = Taken(raider);
    RunFor(3);
    EXPECT_EQ(Taken(raider), after);
}

/// The first tower at night, shooting at a creature that comes out of the mist at it. Pictures go to the folder in
/// QUILLMERE_PICTURES when it is set.
class TowerPicture : public TowersOnTheIsland {
protected:
    void SetUp() override {
        if (!Render::CanDraw()) GTEST_SKIP() << "no graphics context can be made here";
        Render::SetOverlay([] { Ui::Draw(); });
    }
    void TearDown() override {
        Render::SetOverlay(nullptr);
        Render::SetEnvironment(Environment::Day());
        TowersOnTheIsland::TearDown();
    }
};

TEST_F(TowerPicture, ATowerShootingAtNight) {
    Prefs::SetInt("craft_lvl_8", 2);
    Prefs::SetInt(TowerAttackable::CraftLevelKey(0), 2);
    Prefs::SetInt("current_building_progress_8_2", 3);
    Load("map_1");
    for (TowerAttackable* tower : Scenes::FindAll<TowerAttackable>(true)) {
        if (tower != Crystal()) far.push_back(tower);
    }
    TowerAttackable& tower = Far(0);
    SceneObject& rig = *Root().FindDescendant("touch camera");
    rig.SetPosition(rig.Position() + Flat(tower.Object().Position()) + Vec3{0, 0, -2});
    Render::SetEnvironment(Environment::Night());
    // The light that its two levels have spread round it.
    tower._fading->AddDistance(8, false);
    RunFor(2.5f);
    Enemy& creature = PutEnemy(tower.Object().Position() + Vec3{-3.5f, 0, 2.5f});
    creature.Object().SetRotation(Yaw(200));
    // Catch a shot halfway down its flight.
    const Bullet* flying = nullptr;
    for (int frame = 0; frame < 300 && !flying; ++frame) {
        Step();
        for (const Ref<Bullet>& bullet : tower.Bullets()) {
            if (bullet->IsFlying() && Distance(bullet->Object().Position(), creature.Position()) < 3.5f)
                flying = bullet.Get();
        }
    }
    ASSERT_NE(flying, nullptr);
    Render::DrawFrame();
    if (const char* folder = std::getenv("QUILLMERE_PICTURES"))
        Render::SavePng(std::string(folder) + "/tower_night.png");
    // The shot glows warm against the night.
    const Vec3 at = *Camera::Main()->WorldToScreenPoint(flying->Object().Position());
    const std::vector<std::uint8_t> pixels = Render::ReadPixels();
    const int width = static_cast<int>(Screen::Size().x);
    const int x = static_cast<int>(at.x);
    const int y = static_cast<int>(Screen::Size().y - at.y);
    const std::size_t pixel = static_cast<std::size_t>((y * width + x) * 4);
    EXPECT_GT(pixels.at(pixel), 170);
    EXPECT_GT(pixels.at(pixel), pixels.at(pixel + 2) + 30);
}

// The camp is felt by the creatures at its ring, a little beyond its light: one hit a delay, not one for the ring and
// one for the zone's own sphere, and none once the night has shrunk the ring to the bonfire.
TEST_F(TowersOnTheIsland, TheCampBurnsACreatureAtItsRingOnceADelayAndNotOnceItHasShrunk) {
    LoadWithFirstTower();
    FadingObject* camp = nullptr;
    for (FadingObject* zone : Scenes::FindAll<FadingObject>(true)) {
        if (zone->Id() == 0 && !zone->isSimple) camp = zone;
    }
    ASSERT_NE(camp, nullptr);
    ASSERT_TRUE(camp->HasEnemyCollider());
    const float light = camp->Distance();
    const Vec3 centre = Flat(camp->Object().Position());
    // Out of the far towers' reach, beyond the light by more than the creature's breadth, within the ring.
    Enemy& prowler = PutEnemy(centre + Vec3{-(light + 1.8f), 0, 0});
    Enemy& intruder = PutEnemy(centre + Vec3{-(light - 2.5f), 0, 0});
    const int hit = camp->Damage();
    ASSERT_GT(hit, 0);
    RunFor(camp->Delay() + 0.1f);
    EXPECT_TRUE(prowler.IsOnFade());
    EXPECT_EQ(Taken(prowler), hit);
    EXPECT_EQ(Taken(intruder), hit);
    RunFor(camp->Delay());
    EXPECT_EQ(Taken(prowler), 2 * hit);
    EXPECT_EQ(Taken(intruder), 2 * hit);

    camp->ZeroDistance(0.5f);
    RunFor(1.5f);
    EXPECT_FALSE(prowler.IsOnFade());
    const int after = Taken(prowler);
    RunFor(3 * camp->Delay());
    EXPECT_EQ(Taken(prowler), after);
}

}  // namespace
