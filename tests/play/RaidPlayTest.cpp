// Whole-game stories of the raids on the island.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/Character.h"
#include "characters/CharactersContainer.h"
#include "combat/Enemy.h"
#include "combat/EnemyContainer.h"
#include "combat/GuardBaseState.h"
#include "economy/ResourceStorage.h"
#include "economy/ResourcesInstance.h"
#include "frame/FadingManager.h"
#include "frame/InstanceCollection.h"
#include "support/WholeGame.h"

namespace {

using namespace whole_game;

// The three arrays run in parallel: index i names a resource, the id of its storage craft and that
// craft's name, so Stone belongs to "6" and "stone_storage".
constexpr std::array<const char*, 4> kNames{"Tree", "Stone", "Food", "Iron"};
constexpr std::array<const char*, 4> kStorageCrafts{"3", "6", "4", "16"};
constexpr std::array<const char*, 4> kStorageNames{"tree_storage", "stone_storage", "food_storage", "iron_storage"};

TEST_F(WholeGame, ARaidOnTheIslandEndsByItselfAndEveryWorkerGoesBackToWork) {
    // The first band, a middle one and the island's last level.
    for (int level : {3, 6, 10}) {
        SCOPED_TRACE("territory level " + std::to_string(level));
        Playtest& game = ReturningPlayer(30);
        game.Set("Characters Count", 4);
        game.Set(FadingManager::kLevelKey, level);
        for (std::size_t i = 0; i < kNames.size(); ++i) {
            // The level is saved under the craft's id and again under its name, so a storage that
            // counts as built needs both keys.
            game.Set(std::string("craft_lvl_") + kStorageCrafts[i], 1);
            game.Set(std::string("craft_lvl_") + kStorageNames[i], 1);
            game.Set(std::string(ResourceStorage::kMaxAmountKeyPrefix) + kNames[i], 40);
            // Half full, 20 of 40, which leaves stock to lose and room to gain.
            game.Set(std::string(ResourceStorage::kAmountKeyPrefix) + kNames[i], 20);
        }
        game.Start("map_1");
        game.Wait(3);
        EnemyContainer& enemies = *InstanceCollection::Instance->EnemyContainer();
        enemies.StartRaid();
        // -1 stands for no raid. Without this check, a raid that never began would pass the wait
        // below at once.
        EXPECT_NE(enemies.CurrentRaid(), -1);
        const bool ended = game.WaitUntil([&] { return enemies.CurrentRaid() == -1; }, 400);
        EXPECT_TRUE(ended) << "the raiders at the storages and the rally points are all found and fought";
        // Gives the workers time to leave their guard posts once the raid is over.
        game.Wait(20);

        CharactersContainer& roster = *InstanceCollection::Instance->CharactersContainer();
        // With an empty band the loop below would check nothing and still pass.
        EXPECT_FALSE(Band(roster).empty());
        for (const Ref<Character>& character : Band(roster)) {
            EXPECT_NE(character->CurrentState(), character->StateOf<GuardBaseState>())
                << character->Object().Name() << " still guards";
        }
        for (ResourceStorage* storage : ResourcesInstance::Instance->GetAllItems()) {
            EXPECT_GE(storage->CurrentAmount(), 0) << ResourceTypeName(storage->Type());
            EXPECT_GE(storage->FutureAmount(), 0) << ResourceTypeName(storage->Type());
        }
        EXPECT_TRUE(game.Stats().errors.empty());
        // The next level has to begin from its own keys, not from what this round left in the
        // save.
        ForgetTheSave();
    }
}

TEST_F(WholeGame, TheLitZoneBurnsTheRaidersThatComeIntoIt) {
    Playtest& game = ReturningPlayer(30);
    game.Set(FadingManager::kLevelKey, 3);
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        game.Set(std::string("craft_lvl_") + kStorageCrafts[i], 1);
        game.Set(std::string("craft_lvl_") + kStorageNames[i], 1);
        game.Set(std::string(ResourceStorage::kMaxAmountKeyPrefix) + kNames[i], 40);
        game.Set(std::string(ResourceStorage::kAmountKeyPrefix) + kNames[i], 20);
    }
    game.Start("map_1");
    game.Wait(3);
    EnemyContainer& enemies = *InstanceCollection::Instance->EnemyContainer();
    enemies.StartRaid();
    int burns = 0;
    Tracked listener;
    std::vector<Enemy*> heard;
    game.WaitUntil(
        [&] {
            // Looked through again on each check, because raiders may join after the raid has
            // begun.
            for (const Ref<Enemy>& enemy : enemies.ActiveEnemies()) {
                // A raider already in the list is passed over, so it gets one handler; a second
                // would count each of its hits twice. Empty references are skipped.
                if (enemy && std::find(heard.begin(), heard.end(), enemy.Get()) == heard.end()) {
                    heard.push_back(enemy.Get());
                    // The handler ignores both arguments and counts hits, not damage.
                    enemy->OnTakeDamageViaZone.Bind(listener, [&burns](int, bool) { ++burns; });
                }
            }
            // One hit is enough to end the wait; otherwise it gives up after 120 seconds and the
            // expectation below fails.
            return burns > 0;
        },
        120);
    EXPECT_GT(burns, 0) << "a raider inside the light takes the zone's hits";
    EXPECT_TRUE(game.Stats().errors.empty());
}

}  // namespace
