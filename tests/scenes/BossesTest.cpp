#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/BuildState.h"
#include "characters/Character.h"
#include "characters/CharacterStats.h"
#include "characters/CharactersContainer.h"
#include "characters/CollectState.h"
#include "characters/IdleState.h"
#include "characters/UnloadingState.h"
#include "combat/BossesContainer.h"
#include "combat/Enemy.h"
#include "combat/EnemyContainer.h"
#include "combat/RaidBossState.h"
#include "combat/SpellAction.h"
#include "combat/SpellButtonsContainer.h"
#include "combat/TowerAttackable.h"
#include "economy/CollectableResource.h"
#include "events/GameEventsByTimerModel.h"
#include "frame/CameraController.h"
#include "frame/CanvasUIScreens.h"
#include "frame/DayNightModel.h"
#include "frame/FadingManager.h"
#include "frame/FadingObject.h"
#include "frame/InstanceCollection.h"
#include "frame/OpenCloseSelf.h"
#include "platform/camera/Cameras.h"
#include "platform/core/Content.h"
#include "platform/render/Render.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Prefs.h"
#include "platform/text/Localization.h"
#include "platform/ui/Text.h"
#include "platform/ui/Ui.h"
#include "services/TutorList.h"
#include "support/GameSceneTest.h"

namespace {

// Metres by which a zone's enemy ring reaches past its edge, and the reach of a boss's body round its centre.
constexpr float kRingMargin = 1.5f;
constexpr float kBodyRadius = 1;

/// The main zone's radius once every territory level has grown it, in metres.
float FullMainZone() {
    const Data& map = Content::Load("maps/island.yaml");
    float size = map["zone"]["startDistance"].Float();
    for (const Data& level : map["territory"].Items("levels")) size += level["grow"].Float();
    return size;
}

/// A far tower's zone once the tower stands at its last level.
float FullTowerZone() {
    const Data& far = Content::Load("combat/towers.yaml")["far"];
    float size = far["zoneStart"].Float();
    for (float growth : far["zoneGrowth"].Floats()) size += growth;
    return size;
}

/// The island after the tutorial, its workers at work; the boss fight is started as the day-night clock starts it.
class IslandBoss : public GameSceneTest {
protected:
    void SetUp() override {
        Prefs::SetInt(TutorList::kTutorialDoneKey, 1);
        Prefs::SetInt(CharacterStats::kCharactersCountKey, bandSize);
        if (seasonedBand) {
            // Crafted health and damage: the wanderers on the way do not beat it.
            Prefs::SetInt(CharacterStats::kHealthKey, 40);
            Prefs::SetInt(CharacterStats::kDamageKey, 3);
        }
        Load("map_1");
        RunFor(3);
        registry = InstanceCollection::Instance.Get();
        ASSERT_NE(registry, nullptr);
        ASSERT_NE(registry->GameEvents(), nullptr);
        ASSERT_NE(registry->EnemyContainer(), nullptr);
        bosses = registry->EnemyContainer()->_bossesContainer.Get();
        ASSERT_NE(bosses, nullptr);
        for (Character* worker :
             registry->CharactersContainer()->GetActiveCharacters(SpellAction::Null, true).ToVector())
            workers.push_back(worker);
        ASSERT_EQ(static_cast<int>(workers.size()), bandSize);
    }

    /// A boss is chosen, announced and started by the scheduler.
    void StartBossFight() {
        GameEventsByTimerModel& scheduler = *registry->GameEvents();
        // A boss that survived comes back with certainty; the fight itself is a fresh one.
        Prefs::SetInt(BossesContainer::kBossAliveKey, 1);
        scheduler.DefineNextEvent();
        Prefs::SetInt(BossesContainer::kBossAliveKey, 0);
        ASSERT_EQ(scheduler.CurrentEvent()->CurrentEvent, EventList::Boss);
        scheduler.RunTimerForEvent();
        ASSERT_NE(bosses->CurrentBoss(), nullptr);
    }

    /// Every row of the strength table, for a fight whose end the test chooses.
    void SetStrength(int damage, int health) {
        for (BossProperties& row : bosses->_properties) {
            row.Damage = damage;
            row.Health = health;
        }
    }

    bool RunUntil(const std::function<bool()>& done, float seconds) {
        for (float passed = 0; passed < seconds; passed += 0.1f) {
            if (done()) return true;
            RunFor(0.1f);
        }
        return done();
    }

    bool InBossFight(const Character& worker) const {
        return worker.CurrentState() == worker.GetState(KindOf<RaidBossState>());
    }
    static bool AtWork(const Character& worker) {
        const BaseState* state = worker.CurrentState();
        return worker.IsEnableToContinueTask &&
               (state == worker.GetState(KindOf<CollectState>()) ||
                state == worker.GetState(KindOf<UnloadingState>()) || state == worker.GetState(KindOf<BuildState>()) ||
                state == worker.GetState(KindOf<IdleState>()));
    }

    /// After the fight: the screen and the camera are the normal ones and every worker goes back to its work.
    void ExpectTheColonyBackAtWork() {
        EXPECT_EQ(registry->CanvasUIScreens()->GetCanvasMode(), CanvasMode::NormalMode);
        EXPECT_TRUE(Root().FindDescendant("hud")->IsActive());
        EXPECT_FALSE(registry->SpellButtonsContainer()->Object().IsActive()) << "the spell panel goes with the fight";
        EXPECT_EQ(registry->CameraController()->State(), CameraState::Normal);
        EXPECT_EQ(Cameras::Live(), registry->CameraController()->NormalCamera()) << "the player's camera is live";
        for (Character* worker : workers) EXPECT_FALSE(InBossFight(*worker)) << worker->Object().Name();
        EXPECT_TRUE(RunUntil(
            [&] {
                for (Character* worker : workers)
                    if (!AtWork(*worker)) return false;
                return true;
            },
            40))
            << "every worker goes back to work";
    }

    int bandSize = 3;
    bool seasonedBand = false;
    InstanceCollection* registry = nullptr;
    BossesContainer* bosses = nullptr;
    std::vector<Character*> workers;
};

TEST_F(IslandBoss, ThreeBossesStandInTheMistBeyondTheFullZoneWithTheirPointsInSight) {
    ASSERT_EQ(bosses->_bosses.size(), 3u);
    for (int level = 1; level <= 10; ++level) {
        const BossProperties* row = bosses->PropertiesFor(level);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->Lvl, level) << "each level has a row of its own";
    }
    for (const BossElement& element : bosses->_bosses) {
        SCOPED_TRACE(element.Name);
        const Enemy& boss = *element.Boss;
        EXPECT_FALSE(boss.Object().IsActive()) << "hidden until its fight";
        EXPECT_FALSE(element.Name.empty());
        const Vec3 at = boss.Object().Position();
        // The body's reach is a metre round its centre.
        EXPECT_GT(Length(Vec2{at.x, at.z}) - kBodyRadius, FullMainZone() + kRingMargin);
        for (const TowerAttackable* tower : Scenes::FindAll<TowerAttackable>()) {
            if (!tower->_fading) continue;
            const Vec3 zone = tower->_fading->Object().Position();
            EXPECT_GT(Distance(Vec2{at.x, at.z}, Vec2{zone.x, zone.z}) - kBodyRadius, FullTowerZone() + kRingMargin);
        }
        ASSERT_NE(element.CharacterPoints.Get(), nullptr);
        ASSERT_NE(element.AssemblePoints.Get(), nullptr);
        EXPECT_GE(element.CharacterPoints->Points().size(), 3u);
        for (const Ref<Point>& point : element.CharacterPoints->Points()) {
            EXPECT_LT(Distance(point->Object().Position(), at), 4.f) << "a worker's sight reaches the boss from it";
            EXPECT_EQ(point->LookAtPoint(), &boss.Object());
        }
        for (const Ref<Point>& point : element.AssemblePoints->Points()) {
            EXPECT_LT(Length(point->Object().Position()), Length(at)) << "assembled between the camp and the boss";
        }
    }
}

/// A band grown strong with the territory.
class IslandBossSeasoned : public IslandBoss {
protected:
    void SetUp() override {
        seasonedBand = true;
        IslandBoss::SetUp();
    }
};

TEST_F(IslandBossSeasoned, AWonFightSendsEveryWorkerBackAndTheNextBossIsInTurn) {
    SetStrength(1, 12);
    StartBossFight();
    Enemy& boss = *bosses->CurrentBoss();
    EXPECT_EQ(registry->CanvasUIScreens()->GetCanvasMode(), CanvasMode::HideMode);
    EXPECT_EQ(Prefs::GetInt(BossesContainer::kBossAliveKey), 1);
    for (Character* worker : workers) EXPECT_TRUE(InBossFight(*worker));
    EXPECT_TRUE(registry->SpellButtonsContainer()->Object().IsActive());
    EXPECT_EQ(registry->CameraController()->State(), CameraState::Follow);

    ASSERT_TRUE(RunUntil([&] { return !boss.Object().IsActive(); }, 120)) << "the band walks out and beats the boss";
    EXPECT_EQ(Prefs::GetInt(BossesContainer::kBossAliveKey), 0);
    EXPECT_EQ(Prefs::GetInt(BossesContainer::CurrentBossPrefab), 1);
    EXPECT_EQ(bosses->CurrentBoss(), nullptr);
    ExpectTheColonyBackAtWork();
}

// A seasoned band with no wanderers on its way, so that it reaches the boss and wears it down before it falls.
TEST_F(IslandBossSeasoned, ALostFightLeavesTheBossPendingWithTheSameBossInTurn) {
    EnemyContainer& enemies = *registry->EnemyContainer();
    for (const auto* groups : {&enemies._spawnGroup, &enemies._eventSpawnGroup})
        for (const Ref<SceneObject>& group : *groups) group->SetActive(false);
    enemies._spawnFarGroup->SetActive(false);
    SetStrength(100, 100000);
    StartBossFight();
    Enemy& boss = *bosses->CurrentBoss();
    ASSERT_TRUE(RunUntil([&] { return !boss.Object().IsActive(); }, 150)) << "the boss beats the band, then goes";
    EXPECT_EQ(Prefs::GetInt(BossesContainer::kBossAliveKey), 1);
    EXPECT_EQ(Prefs::GetInt(BossesContainer::CurrentBossPrefab, 0), 0);
    EXPECT_EQ(bosses->CurrentBossPrefabID(), 0);
    EXPECT_LT(boss.CurrentHealth, 100000) << "it comes back with what it has left";
    ExpectTheColonyBackAtWork();
}

TEST_F(IslandBossSeasoned, TheFightsInTurnAtNight) {
    if (!Render::CanDraw()) GTEST_SKIP() << "no graphics context can be made here";
    Render::SetOverlay([] { Ui::Draw(); });
    SetStrength(1, 60);
    for (int turn = 0; turn < 3; ++turn) {
        SCOPED_TRACE("boss " + std::to_string(turn));
        Render::SetEnvironment(Environment::Night());
        StartBossFight();
        Enemy& boss = *bosses->CurrentBoss();
        EXPECT_EQ(&boss, bosses->_bosses[static_cast<std::size_t>(turn)].Boss.Get());
        ASSERT_TRUE(RunUntil([&] { return boss.IsAlive; }, 60)) << "the band has assembled";
        RunFor(1.5f);
        Render::DrawFrame();
        if (const char* folder = std::getenv("QUILLMERE_PICTURES"))
            Render::SavePng(std::string(folder) + "/boss_" + std::to_string(turn) + "_night.png");
        EXPECT_GT(Render::Stats().triangles, 10000);
        ASSERT_TRUE(RunUntil([&] { return !boss.Object().IsActive(); }, 120));
        RunFor(3);
    }
    EXPECT_EQ(Prefs::GetInt(BossesContainer::CurrentBossPrefab), 0) << "the turn has come round";
    Render::SetOverlay(nullptr);
}

/// The boss of each territory level at its own strength, against a band that grows with the territory.
class IslandBossAtLevel : public IslandBoss, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        Prefs::SetInt(FadingManager::kLevelKey, GetParam());
        bandSize = 3 + (GetParam() - 1) / 3;
        IslandBoss::SetUp();
    }
};

TEST_P(IslandBossAtLevel, EndsByItselfWonOrLostAndTheColonyGoesBackToWork) {
    StartBossFight();
    Enemy& boss = *bosses->CurrentBoss();
    EXPECT_EQ(boss.DefaultHealth, bosses->PropertiesFor(GetParam())->Health);
    ASSERT_TRUE(RunUntil([&] { return !boss.Object().IsActive(); }, 240)) << "the fight ends by itself";
    const bool won = boss.CurrentHealth == 0;
    EXPECT_EQ(Prefs::GetInt(BossesContainer::kBossAliveKey), won ? 0 : 1);
    EXPECT_EQ(Prefs::GetInt(BossesContainer::CurrentBossPrefab, 0), won ? 1 : 0);
    ExpectTheColonyBackAtWork();
}

INSTANTIATE_TEST_SUITE_P(Levels, IslandBossAtLevel, testing::Range(1, 11));

class IslandTimedEvents : public GameSceneTest {};

TEST_F(IslandTimedEvents, TheClockAnnouncesTheEventOnACountdownThatStaysOverTheHiddenHud) {
    Prefs::SetInt(TutorList::kTutorialDoneKey, 1);
    Prefs::SetInt(DayNightModel::kDaysCounterKey, 2);
    // Five seconds before the announce: the event second is 360 and the announce comes 120 s before it.
    Prefs::SetInt(DayNightModel::kCurrentTimeKey, 235);
    // A pending rescue comes first; this map has no captive left to free.
    Prefs::SetInt(std::string(EventsAccessable::CanSaveChar) + "0", 1);
    Load("map_1");
    SceneObject& countdown = *Root().FindDescendant("event countdown");
    EXPECT_FALSE(countdown.IsActive());
    RunFor(7);
    ASSERT_TRUE(countdown.IsActive());
    const std::string& shown = countdown.FindDescendant("text")->Get<Text>().Value();
    EXPECT_EQ(shown.rfind(Localization::Get("Events/event_nextRescue"), 0), 0u) << shown;
    EXPECT_EQ(shown.substr(shown.size() - 5), "01:59");
    if (Render::CanDraw()) {
        Render::SetOverlay([] { Ui::Draw(); });
        Render::DrawFrame();
        if (const char* folder = std::getenv("QUILLMERE_PICTURES"))
            Render::SavePng(std::string(folder) + "/event_countdown.png");
        Render::SetOverlay(nullptr);
    }

    CanvasUIScreens& screens = *InstanceCollection::Instance->CanvasUIScreens();
    screens.TurnOnBossMode();
    Step();
    EXPECT_FALSE(Root().FindDescendant("hud")->IsActive());
    EXPECT_TRUE(countdown.IsActive()) << "outside the root that the events hide";
    screens.TurnOnNormalMode();
    Prefs::SetInt(OpenCloseSelf::kUiIsOpenKey, 1);

    // At the event second the countdown goes; the rescue finds nobody and gives the screen back.
    // The clock counts a second once at least a second has passed: a little slower than the frames.
    RunFor(130);
    EXPECT_FALSE(countdown.IsActive());
    EXPECT_EQ(Prefs::GetInt(OpenCloseSelf::kUiIsOpenKey), 0) << "the event has run";
    EXPECT_EQ(screens.GetCanvasMode(), CanvasMode::NormalMode);
    EXPECT_TRUE(Root().FindDescendant("hud")->IsActive());
}

TEST_F(IslandTimedEvents, AnEventThatFallsDueWhileARaidRunsIsSkippedThatDay) {
    Prefs::SetInt(TutorList::kTutorialDoneKey, 1);
    Prefs::SetInt(DayNightModel::kDaysCounterKey, 2);
    // Late in the announce time: the event is chosen at the first tick and falls due 25 s later, at second 360.
    Prefs::SetInt(DayNightModel::kCurrentTimeKey, 335);
    Load("map_1");
    InstanceCollection& registry = *InstanceCollection::Instance;
    EnemyContainer& enemies = *registry.EnemyContainer();
    BossesContainer& bosses = *enemies._bossesContainer;
    DayNightModel& clock = *registry.DayNightModel();
    RunFor(2);
    ASSERT_TRUE(clock.EventDefined());
    // The light spares the raiders here and the band cannot beat them, so that the raid is sure to last until the
    // event falls due.
    for (FadingObject* zone : Scenes::FindAll<FadingObject>()) zone->damage = 0;
    enemies.StartRaid();
    const int raid = enemies.CurrentRaid();
    ASSERT_NE(raid, -1);
    Prefs::SetInt(OpenCloseSelf::kUiIsOpenKey, 1);
    for (int half = 0; half < 60; ++half) {
        for (const Ref<Enemy>& raider : enemies.ActiveEnemies())
            if (raider) raider->CurrentHealth = raider->DefaultHealth;
        RunFor(0.5f);
    }
    ASSERT_EQ(enemies.CurrentRaid(), raid) << "the raid is still on when the event falls due";
    EXPECT_TRUE(clock.EventCalled()) << "the day's turn is taken";
    EXPECT_EQ(Prefs::GetInt(OpenCloseSelf::kUiIsOpenKey), 1) << "the scheduler did not start it";
    EXPECT_EQ(bosses.CurrentBoss(), nullptr);
    EXPECT_EQ(registry.CameraController()->State(), CameraState::Normal);
}

TEST_F(IslandTimedEvents, ARaidFromTheClockRaisesTheCrystalTowerAndItsEndLowersIt) {
    Prefs::SetInt(TutorList::kTutorialDoneKey, 1);
    Load("map_1");
    InstanceCollection& registry = *InstanceCollection::Instance;
    GameEventsByTimerModel& scheduler = *registry.GameEvents();
    TowerAttackable& crystal = *registry.TowerCrystal();
    RunFor(2);
    ASSERT_EQ(crystal.CurrentLevel(), 0);
    // After a boss comes a raid.
    scheduler.DefineNextEvent();
    scheduler.DefineNextEvent();
    if (scheduler.CurrentEvent()->CurrentEvent != EventList::Raid) scheduler.DefineNextEvent();
    ASSERT_EQ(scheduler.CurrentEvent()->CurrentEvent, EventList::Raid);
    scheduler.RunTimerForEvent();
    EnemyContainer& enemies = *registry.EnemyContainer();
    ASSERT_NE(enemies.CurrentRaid(), -1);
    RunFor(2.5f);
    EXPECT_EQ(crystal.CurrentLevel(), 1) << "raised for the raid";
    for (float passed = 0; passed < 400 && enemies.CurrentRaid() != -1; passed += 1) RunFor(1);
    ASSERT_EQ(enemies.CurrentRaid(), -1) << "the raid ends by itself";
    RunFor(2.5f);
    EXPECT_EQ(crystal.CurrentLevel(), 0) << "lowered after it";
}

}  // namespace
