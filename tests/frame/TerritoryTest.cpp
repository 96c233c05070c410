/*
 * Checks how the safe zone grows: crafts fill the bar of FadingManager, a filled bar raises the
 * level, and the main FadingObject widens to a new distance that also reaches the shaders. Build
 * makes the bus, three zones and a manager whose table has equal rows, so expected numbers follow
 * from its arguments. A level-up is saved at once, but its announcement and the visible growth
 * come after a pause, so tests compare the saved keys with the live size at chosen moments. Keys
 * written before Build play the part of an earlier session's save.
 */
#include <string>

#include <gtest/gtest.h>

#include "combat/FadeEnemyCollider.h"
#include "economy/BuffsForGems.h"
#include "frame/EventManager.h"
#include "frame/FadeRadiusSetter.h"
#include "frame/FadingManager.h"
#include "frame/FadingObject.h"
#include "frame/InstanceCollection.h"
#include "platform/physics/Collider.h"
#include "platform/render/Render.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "support/EngineTest.h"

namespace {

constexpr float kStart = 12;

class Territory : public EngineTest {
protected:
    /// The main zone in shader slot 0, two more zones, and the manager with a table of `crafts` crafts per level,
    /// each level growing the main zone by 3 m.
    void Build(int crafts = 2, bool landed = true) {
        // Written before the zones exist, because it decides whether the main zone starts open or
        // collapsed.
        Prefs::SetInt("Is Level First Spawn", landed ? 1 : 0);
        // The bus comes first, since Instance is used further down to bind the listener.
        Root().AddChild("bus").Add<EventManager>();
        main = &AddZone("crystal zone", 0);
        AddZone("event zone a", 1);
        AddZone("event zone b", 2);
        SceneObject& object = Root().AddChild("territory");
        object.SetActive(false);
        manager = &object.Add<FadingManager>();
        // Rows for levels 1 to 9; completing the ninth leads to level 10, which has no row and is
        // the last.
        for (int level = 1; level < 10; ++level) manager->levelsRequirements.push_back({level, crafts, 3});
        manager->fadingObject = main;
        manager->prorgessBar = &object.AddChild("bar").Add<Slider>();
        manager->levelText = &object.AddChild("level").Add<Text>();
        EventManager::Instance->OnTerritoryUpgraded.Bind(*manager, [this](int level) { announced.push_back(level); });
        // The manager numbers the zones when it is created: when its object is first shown, after its zones.
        object.SetActive(true);
        Step();
    }

    FadingObject& AddZone(const std::string& name, int slot) {
        SceneObject& object = Root().AddChild(name, {static_cast<float>(slot) * 20, 0, 5});
        // With this scale, radii on the object are in units of 10 m: a zone of 12 m has a local
        // radius of 1.2.
        object.SetLocalScale(10);
        FadingObject& zone = object.Add<FadingObject>();
        zone.startDistance = kStart;
        object.AddChild("ring").Add<FadeEnemyCollider>();
        object.AddChild("slot").Add<FadeRadiusSetter>().id = slot;
        return zone;
    }

    /// Crafts until the level rises; the number it took.
    int CraftsToLevelUp() {
        // The cap of 1000 ends the loop where the level cannot rise; the result is then 1000.
        const int level = manager->CurrentLevel();
        int crafts = 0;
        while (manager->CurrentLevel() == level && crafts < 1000) {
            manager->AddProgress(1);
            ++crafts;
        }
        return crafts;
    }

    FadingObject* main = nullptr;
    FadingManager* manager = nullptr;
    std::vector<int> announced;
};

TEST_F(Territory, NumbersTheZonesAndPublishesThemToTheShaders) {
    Build();
    EXPECT_EQ(main->Id(), 0);
    EXPECT_EQ(Root().FindDescendant("event zone a")->Get<FadingObject>().Id(), 1);
    EXPECT_EQ(Root().FindDescendant("event zone b")->Get<FadingObject>().Id(), 2);
    EXPECT_EQ(ShaderGlobals::GetVector("_Pos1"), Vec4(20, 0, 5, 0));
    EXPECT_EQ(ShaderGlobals::GetFloat("_VisDist2"), kStart);
    const auto& sphere = main->Object().Get<SphereCollider>();
    EXPECT_TRUE(sphere.IsTrigger());
    // 12 / 10 - 0.2 = 1.0 in local units, which is 10 m in the world.
    EXPECT_FLOAT_EQ(sphere.Radius(), kStart / 10 - 0.2f) << "scaled 10: the trigger spans the zone less 2 m";
    EXPECT_FLOAT_EQ(main->Object().FindInChildren<FadeEnemyCollider>()->TargetRadius(), kStart / 10);
}

TEST_F(Territory, OnALocationsFirstStartTheMainZoneWaitsCollapsed) {
    Build(2, false);
    // Waiting for the first start leaves 0.1, unlike the night, which takes the distance to 0. The
    // event zones are not affected.
    EXPECT_FLOAT_EQ(main->Distance(), 0.1f);
    EXPECT_FLOAT_EQ(ShaderGlobals::GetFloat("_VisDist0"), 0.1f);
    EXPECT_FLOAT_EQ(Root().FindDescendant("event zone a")->Get<FadingObject>().Distance(), kStart);
    manager->ActivateFirstZone();
    RunFor(2.2f);
    EXPECT_FLOAT_EQ(main->Distance(), kStart);
    EXPECT_FLOAT_EQ(ShaderGlobals::GetFloat("_VisDist0"), kStart) << "the setter follows the size";
}

TEST_F(Territory, TheLevelRisesAtTheFirstCraftThatFillsTheBarTo95Percent) {
    struct Case {
        // The first number of steps of 1 / craftsCount that reaches 0.95: with 10 crafts nine
        // steps give 0.9, so ten are needed; with 50, 47 give 0.94 and 48 give 0.96.
        int craftsCount, needed;
    };
    // Single-precision sums: 38 steps of 1/40 stay just below 0.95.
    for (const Case& c : {Case{1, 1}, Case{2, 2}, Case{10, 10}, Case{20, 19}, Case{40, 39}, Case{50, 48}}) {
        SCOPED_TRACE(c.craftsCount);
        // Clears the round before, from the last child down so that the remaining indexes stay
        // valid. The saved level must go too, and the Step lets the old bus disappear before Build
        // adds a new one, which would otherwise count as a duplicate.
        for (int i = Root().ChildCount() - 1; i >= 0; --i) Root().Child(i).Destroy();
        Prefs::DeleteAll();
        Step();
        Build(c.craftsCount);
        EXPECT_EQ(CraftsToLevelUp(), c.needed);
        // What the last craft left in the bar is not carried over to the next level.
        EXPECT_EQ(manager->CurrentProgressValue(), 0);
    }
}

TEST_F(Territory, ALevelUpIsSavedAtOnceAndTheZoneGrowsOnceAfterThePause) {
    Build();
    ASSERT_EQ(CraftsToLevelUp(), 2);
    EXPECT_EQ(manager->CurrentLevel(), 2);
    EXPECT_EQ(Prefs::GetInt(FadingManager::kLevelKey), 2) << "a quit within the pause keeps the level";
    EXPECT_FLOAT_EQ(Prefs::GetFloat(FadingObject::DistanceKey(0)), kStart + 3) << "and the zone's new size";
    // The fallback of -1 tells a saved 0 from a missing key.
    EXPECT_EQ(Prefs::GetFloat(FadingManager::kProgressKey, -1), 0);
    EXPECT_EQ(manager->levelText->Value(), "Safe area: 2");
    RunFor(1.9f);
    EXPECT_TRUE(announced.empty()) << "the announcement waits 2 s";
    // For now the save is ahead of the screen: 15 is stored while the zone still measures 12.
    EXPECT_FLOAT_EQ(main->Distance(), kStart);
    RunFor(2.3f);
    EXPECT_EQ(announced, std::vector<int>{2});
    EXPECT_FLOAT_EQ(main->Distance(), kStart + 3);
    // Adding the row's 3 m both at the craft and after the pause would give 18.
    EXPECT_FLOAT_EQ(Prefs::GetFloat(FadingObject::DistanceKey(0)), kStart + 3) << "grown once, not twice";
}

TEST_F(Territory, ARestartWithinThePauseHasTheNewLevelAndSize) {
    Build();
    CraftsToLevelUp();
    RunFor(0.5f);
    // Removing all objects while keeping the saved keys stands for a quit, here 0.5 s into the 2 s
    // pause.
    for (int i = Root().ChildCount() - 1; i >= 0; --i) Root().Child(i).Destroy();
    Step();
    // The list belongs to the fixture and outlives the objects, so it is emptied to catch calls
    // after the restart.
    announced.clear();
    Build();
    Step();
    EXPECT_EQ(manager->CurrentLevel(), 2);
    EXPECT_FLOAT_EQ(main->Distance(), kStart + 3);
    RunFor(3);
    EXPECT_TRUE(announced.empty());
}

TEST_F(Territory, ASavedLevelBelowOneReadsAsOne) {
    // Neither value has a row in the table, which begins at level 1.
    for (const int saved : {0, -4}) {
        SCOPED_TRACE(saved);
        for (int i = Root().ChildCount() - 1; i >= 0; --i) Root().Child(i).Destroy();
        Prefs::DeleteAll();
        Prefs::SetInt(FadingManager::kLevelKey, saved);
        Step();
        Build(2);
        Step();
        EXPECT_EQ(manager->CurrentLevel(), 1);
        EXPECT_EQ(CraftsToLevelUp(), 2) << "the first row's step";
        EXPECT_EQ(manager->CurrentLevel(), 2);
    }
}

TEST_F(Territory, AtTheLastLevelTheBarStaysFullAndCraftsAddNothing) {
    Prefs::SetInt(FadingManager::kLevelKey, 9);
    Build(2);
    Step();
    CraftsToLevelUp();
    EXPECT_EQ(manager->CurrentLevel(), 10);
    // Other level-ups empty the bar; the last one leaves it full.
    EXPECT_EQ(manager->CurrentProgressValue(), 1);
    EXPECT_EQ(manager->levelText->Value(), "Max level");
    RunFor(2.5f);
    // A marker value: any save made by the craft below would overwrite it.
    Prefs::SetFloat(FadingManager::kProgressKey, 0.5f);
    manager->AddProgress(1);
    EXPECT_EQ(manager->CurrentLevel(), 10);
    EXPECT_EQ(Prefs::GetFloat(FadingManager::kProgressKey), 0.5f) << "nothing is saved";
}

TEST_F(Territory, AGrowthDuringTheNightIsSavedAndShowsAtDawn) {
    Build();
    main->ZeroDistance(1);
    RunFor(1.2f);
    EXPECT_EQ(main->Distance(), 0);
    // The level-up comes while the zone is closed, so its growth may change the save but not the
    // live size.
    CraftsToLevelUp();
    RunFor(2.5f);
    EXPECT_EQ(main->Distance(), 0) << "collapsed all night";
    EXPECT_FLOAT_EQ(Prefs::GetFloat(FadingObject::DistanceKey(0)), kStart + 3);
    // Reopens to the saved 15, not to the 12 the zone had at dusk.
    main->BackDistance();
    RunFor(2.2f);
    EXPECT_FLOAT_EQ(main->Distance(), kStart + 3);
}

TEST_F(Territory, ASecondGrowthStartsWhereTheFirstIsAndEndsAtTheNewSavedSize) {
    Build();
    main->AddDistance(4, false);
    RunFor(1);
    const float midway = main->Distance();
    EXPECT_GT(midway, kStart);
    EXPECT_LT(midway, kStart + 4);
    // The second growth adds to the target of the first, 16 + 2 = 18, but moves on from the
    // current size. The tolerance of 0.2 below leaves room for one frame of growth.
    main->AddDistance(2, false);
    Step();
    EXPECT_NEAR(main->Distance(), midway, 0.2f) << "no jump back";
    RunFor(2.1f);
    EXPECT_FLOAT_EQ(main->Distance(), kStart + 6);
}

TEST_F(Territory, ZoneDamageIsTheBuffTimesTheDamageTruncated) {
    Build();
    BuffsForGems& buffs = Root().AddChild("buffs").Add<BuffsForGems>();
    buffs._damageByZoneBuff = 1.5f;
    Root().AddChild("registry").Add<InstanceCollection>()._buffsForGems = &buffs;
    // 1 * 1.5 = 1.5 becomes 1 and 3 * 1.5 = 4.5 becomes 4; rounding to the nearest would turn the
    // first into 2.
    for (const auto& [damage, expected] : {std::pair{1, 1}, std::pair{3, 4}, std::pair{0, 0}}) {
        main->damage = damage;
        EXPECT_EQ(main->Damage(), expected) << damage;
    }
}

}  // namespace
