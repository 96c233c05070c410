// Raids and boss fights over many random draws and every territory level: each ends by itself and gives the colony
// back. The short form runs each level once, each on a seed of its own; QUILLMERE_LONG=1 runs every level on 20 seeds.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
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
#include "combat/GuardBaseState.h"
#include "combat/RaidBossState.h"
#include "combat/SpellButtonsContainer.h"
#include "economy/ResourceStorage.h"
#include "economy/ResourcesInstance.h"
#include "events/GameEventsByTimerModel.h"
#include "frame/CameraController.h"
#include "frame/CanvasUIScreens.h"
#include "frame/FadingManager.h"
#include "frame/InstanceCollection.h"
#include "platform/scene/Scenes.h"
#include "services/TutorList.h"
#include "support/WholeGame.h"

namespace {

using namespace whole_game;

// The three arrays share one index, so they must keep the same order and length: index 1 is Stone,
// built by craft 6 and also saved as stone_storage.
constexpr std::array<const char*, 4> kNames{"Tree", "Stone", "Food", "Iron"};
constexpr std::array<const char*, 4> kStorageCrafts{"3", "6", "4", "16"};
constexpr std::array<const char*, 4> kStorageNames{"tree_storage", "stone_storage", "food_storage", "iron_storage"};

// One pass of the sweep; the same pair always sets up the same island, so a failure can be run
// again from its trace.
struct Case {
    std::uint64_t seed;
    int level;
};

std::string Describe(const Case& sweep) {
    return "seed " + std::to_string(sweep.seed) + ", territory level " + std::to_string(sweep.level);
}

/// Every territory level 1-10: once each on a seed of its own, or on 20 seeds each in the long form.
std::vector<Case> Sweep() {
    // Null when the variable is not set, hence the test before the comparison. Any value other
    // than exactly "1" keeps the short form.
    const char* longForm = std::getenv("QUILLMERE_LONG");
    const bool all = longForm && std::string_view(longForm) == "1";
    std::vector<Case> cases;
    for (int level = 1; level <= 10; ++level) {
        if (all) {
            for (std::uint64_t seed = 1; seed <= 20; ++seed) cases.push_back({seed, level});
        } else {
            // Gives level 1 seed 8, level 2 seed 15 and level 10 seed 71, so no two levels share a
            // draw. The short form has 10 cases, the long one 200.
            cases.push_back({static_cast<std::uint64_t>(7 * level + 1), level});
        }
    }
    return cases;
}

class CombatSweep : public WholeGame {
protected:
    /// The island after the tutorial at that level, with a band that grows with the territory and stocked storages
    /// for the raiders to carry off.
    Playtest& Island(const Case& sweep) {
        Playtest& game = ReturningPlayer(30, sweep.seed);
        game.Set(TutorList::kTutorialDoneKey, 1);
        // Whole-number division adds a worker every three levels: 3 at levels 1 to 3, 4 at 4 to 6,
        // 5 at 7 to 9 and 6 at level 10.
        game.Set(CharacterStats::kCharactersCountKey, 3 + (sweep.level - 1) / 3);
        game.Set(FadingManager::kLevelKey, sweep.level);
        for (std::size_t i = 0; i < kNames.size(); ++i) {
            game.Set(std::string("craft_lvl_") + kStorageCrafts[i], 1);
            game.Set(std::string("craft_lvl_") + kStorageNames[i], 1);
            // Half full, 20 of 40, so raiders find something to take and workers still have room
            // to deliver.
            game.Set(std::string(ResourceStorage::kMaxAmountKeyPrefix) + kNames[i], 40);
            game.Set(std::string(ResourceStorage::kAmountKeyPrefix) + kNames[i], 20);
        }
        game.Start("map_1");
        game.Wait(3);
        return game;
    }

    /// The scheduler picks the event of that kind, announces it and starts it, as the day-night clock does.
    static void RunEvent(EventList kind) {
        GameEventsByTimerModel& scheduler = *InstanceCollection::Instance->GameEvents();
        // Each draw may give another kind of event, so it draws up to four times and stops at the
        // wanted one. The assertion after the loop keeps a wrong event from being started.
        for (int tries = 0; tries < 4; ++tries) {
            scheduler.DefineNextEvent();
            if (scheduler.CurrentEvent()->CurrentEvent == kind) break;
        }
        ASSERT_EQ(scheduler.CurrentEvent()->CurrentEvent, kind);
        scheduler.RunTimerForEvent();
    }

    // Compares the current state with the worker's own state objects by address. The flag must be
    // set too: a worker in one of these four states that may not continue its task is not yet
    // back.
    static bool AtWork(const Character& worker) {
        const BaseState* state = worker.CurrentState();
        return worker.IsEnableToContinueTask &&
               (state == worker.GetState(KindOf<CollectState>()) ||
                state == worker.GetState(KindOf<UnloadingState>()) || state == worker.GetState(KindOf<BuildState>()) ||
                state == worker.GetState(KindOf<IdleState>()));
    }

    /// The normal screen, camera and speed, every worker back at its work and no stock below nothing.
    static void ExpectTheColonyBack(Playtest& game) {
        InstanceCollection& registry = *InstanceCollection::Instance;
        EXPECT_EQ(registry.CanvasUIScreens()->GetCanvasMode(), CanvasMode::NormalMode);
        EXPECT_TRUE(Scenes::Root().FindDescendant("hud")->IsActive());
        EXPECT_FALSE(registry.SpellButtonsContainer()->Object().IsActive()) << "the spell panel goes with the event";
        EXPECT_EQ(registry.CameraController()->State(), CameraState::Normal);
        // A copy taken once, so the wait and the checks after it look at the same workers.
        const std::vector<Ref<Character>> band = Band(*registry.CharactersContainer());
        // With an empty band the loops below would pass without checking anybody.
        EXPECT_FALSE(band.empty());
        // All of them have to be at work at the same moment, not merely one after another, within
        // 40 seconds.
        const bool back = game.WaitUntil(
            [&] {
                for (const Ref<Character>& worker : band)
                    if (!AtWork(*worker)) return false;
                return true;
            },
            40);
        EXPECT_TRUE(back) << "every worker goes back to work";
        for (const Ref<Character>& worker : band) {
            // Mostly tells, when the wait has run out, which worker is still held in a fight.
            EXPECT_NE(worker->CurrentState(), worker->StateOf<GuardBaseState>()) << worker->Object().Name();
            EXPECT_NE(worker->CurrentState(), worker->StateOf<RaidBossState>()) << worker->Object().Name();
        }
        for (ResourceStorage* storage : ResourcesInstance::Instance->GetAllItems()) {
            EXPECT_GE(storage->CurrentAmount(), 0) << ResourceTypeName(storage->Type());
            EXPECT_GE(storage->FutureAmount(), 0) << ResourceTypeName(storage->Type());
        }
    }
};

TEST_F(CombatSweep, EveryRaidAndBossFightEndsByItselfAndGivesTheColonyBack) {
    for (const Case& sweep : Sweep()) {
        SCOPED_TRACE(Describe(sweep));
        Playtest& game = Island(sweep);
        // Fetched again in each pass, because Island has just started another game.
        InstanceCollection& registry = *InstanceCollection::Instance;
        EnemyContainer& enemies = *registry.EnemyContainer();
        BossesContainer& bosses = *enemies._bossesContainer;

        RunEvent(EventList::Raid);
        // -1 stands for no raid. Without this stop, the wait below would succeed at once on a raid
        // that never began.
        ASSERT_NE(enemies.CurrentRaid(), -1);
        EXPECT_EQ(registry.CanvasUIScreens()->GetCanvasMode(), CanvasMode::HideMode) << "the raid takes the screen";
        EXPECT_TRUE(game.WaitUntil([&] { return enemies.CurrentRaid() == -1; }, 400)) << "the raid ends by itself";
        game.Wait(3);
        ExpectTheColonyBack(game);

        RunEvent(EventList::Boss);
        // Kept from the start of the fight, since CurrentBoss() is null by the end. The wait below
        // goes on reading this pointer, so it needs a boss that is switched off and not destroyed.
        Enemy* boss = bosses.CurrentBoss();
        ASSERT_NE(boss, nullptr);
        EXPECT_EQ(registry.CanvasUIScreens()->GetCanvasMode(), CanvasMode::HideMode) << "the fight takes the screen";
        EXPECT_TRUE(registry.SpellButtonsContainer()->Object().IsActive());
        // No time passes between RunEvent and this check, so the whole band has to be called up as
        // the event starts.
        for (const Ref<Character>& worker : Band(*registry.CharactersContainer()))
            EXPECT_EQ(worker->CurrentState(), worker->StateOf<RaidBossState>()) << worker->Object().Name();
        EXPECT_TRUE(game.WaitUntil([&] { return !boss->Object().IsActive(); }, 240)) << "the fight ends by itself";
        game.Wait(3);
        EXPECT_EQ(bosses.CurrentBoss(), nullptr);
        ExpectTheColonyBack(game);

        EXPECT_TRUE(game.Stats().errors.empty());
        // Levels, stock and losses of this case must not reach the next one.
        ForgetTheSave();
        // A failed assertion inside RunEvent leaves only that helper, not this test; this ends the
        // sweep instead of repeating the failure in the remaining cases.
        if (HasFatalFailure()) return;
    }
}

}  // namespace
