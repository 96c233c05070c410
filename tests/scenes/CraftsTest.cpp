/*
 * Loads the island map into a test scene and checks the data it carries: the order and building
 * sites of the craft table, its prices, level counts and dependencies, and the food nodes of the
 * pier and the farm. The craft tests reach the table through the scene's instance registry, so the
 * map has to be loaded before they run. The food test does its own loading, because saved progress
 * must be written before the map comes up.
 */
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "economy/BuildingBase.h"
#include "economy/CollectableList.h"
#include "economy/CollectableResource.h"
#include "economy/CraftManager.h"
#include "frame/FadingManager.h"
#include "frame/InstanceCollection.h"
#include "platform/storage/Prefs.h"
#include "support/CraftNames.h"
#include "support/GameSceneTest.h"

namespace {

using R = ResourceType;

// SetUp loads the map before a test body runs; both accessors go through the registry at the time
// of the call, so they need a loaded scene.
class IslandCrafts : public GameSceneTest {
protected:
    void SetUp() override { Load("map_1"); }
    CraftManager& Crafts() { return *InstanceCollection::Instance->CraftManager(); }
    const std::vector<CraftType>& Table() { return Crafts().CraftType(); }
};

TEST_F(IslandCrafts, TheTableHasTheCraftsInTheirOrderEachWithItsOwnSite) {
    const std::vector<std::string> names(kCraftNames.begin(), kCraftNames.end());
    // Fatal, since the loop below indexes the table by the number of names and would run past a
    // shorter one.
    ASSERT_EQ(Table().size(), names.size());
    EXPECT_EQ(Crafts().UniqueCraftAfter(), 22);
    std::set<const BuildingBase*> sites;
    for (int id = 0; id < static_cast<int>(names.size()); ++id) {
        SCOPED_TRACE(names[id]);
        const CraftType& craft = Table()[id];
        EXPECT_EQ(craft.Name, names[id]);
        ASSERT_NE(craft.Building.Get(), nullptr);
        EXPECT_EQ(craft.Building->BuildingID, id);
        EXPECT_EQ(craft.Building->BuildingName, names[id]);
        EXPECT_FALSE(craft.Icon.empty());
        // insert reports false for a pointer already in the set, so two crafts sharing one
        // building fail here.
        EXPECT_TRUE(sites.insert(craft.Building.Get()).second) << "a site of its own";
        if (craft.CraftGroup == CraftGroup::Building && craft.Name.find("storage") == std::string::npos) {
            EXPECT_NE(craft.Building->_projectModel.Get(), nullptr) << "a building shows its project";
        }
    }
    const std::vector<int>& days = Crafts().UniqueCraftDayBlock();
    ASSERT_EQ(days.size(), 4u);
    EXPECT_EQ(days[0], 2);
    for (std::size_t i = 1; i < days.size(); ++i) EXPECT_GT(days[i], days[i - 1]);
    EXPECT_EQ(Crafts()._foremanStorageSpaceMulti, 1);
}

TEST_F(IslandCrafts, ThePricesAndLevelsKeepTheGameWinnable) {
    const std::vector<CraftType>& table = Table();
    // The first three crafts are paid from the start piles: wood and stone.
    const std::vector<std::vector<PriceBlockType>> start = {
        {{R::Tree, 2}, {R::Stone, 2}}, {{R::Tree, 3}, {R::Stone, 1}}, {{R::Tree, 1}, {R::Stone, 3}}};
    for (int id = 0; id < 3; ++id) {
        // The order of the slots counts as well as the amounts: craft 1 must ask for 3 Tree in its
        // first slot and 1 Stone in its second.
        const std::vector<PriceBlockType>& price = table[id].PriceMulti[0].Price;
        ASSERT_EQ(price.size(), 2u) << id;
        for (int slot = 0; slot < 2; ++slot) {
            EXPECT_EQ(price[slot].resourceType, start[id][slot].resourceType) << id;
            EXPECT_EQ(price[slot].price, start[id][slot].price) << id;
        }
    }
    // Level (craft, level) needs what its dependency names; the levels below it come first.
    std::function<bool(int, int, int, std::set<std::pair<int, int>>&)> reaches =
        [&](int craft, int level, int target, std::set<std::pair<int, int>>& seen) {
            if (craft == target) return true;
            // The needed level is a count, so needing level 2 of a craft walks its entries 0 and
            // 1.
            for (int l = 0; l < level; ++l) {
                // The shared set keeps entries already walked from being walked again, which ends
                // the recursion even when dependencies form a ring.
                if (!seen.insert({craft, l}).second) continue;
                const CraftDependencies& need = table[craft].craftDependencies[l];
                if (need.LvlNeeded > 0 && reaches(need.DependensyFromCraftID, need.LvlNeeded, target, seen))
                    return true;
            }
            return false;
        };
    const int ironStorage = 16;
    int levels = 0;
    for (int id = 0; id < static_cast<int>(table.size()); ++id) {
        const CraftType& craft = table[id];
        SCOPED_TRACE(craft.Name);
        const int count = static_cast<int>(craft.PriceMulti.size());
        levels += count;
        // One dependency entry per price entry, which lets the level loop index both lists with
        // one counter.
        ASSERT_EQ(craft.craftDependencies.size(), craft.PriceMulti.size());
        if (craft.Name.find("storage") != std::string::npos || craft.Name == "tool_axe") {
            EXPECT_GE(count, 3);
        }
        if (craft.Name.find("far_tower") == 0 || id >= Crafts().UniqueCraftAfter()) {
            EXPECT_LE(count, 3);
        }
        if (craft.Name == "pier" || craft.Name == "farm") {
            EXPECT_EQ(count, 1);
        }
        for (int level = 0; level < count; ++level) {
            const CraftDependencies& need = craft.craftDependencies[level];
            // No level waits for itself or for a later level of its own craft.
            std::set<std::pair<int, int>> seen;
            if (need.LvlNeeded > 0) {
                // Entries are numbered from 0 while LvlNeeded is a count: entry 1 may need level 1
                // of its own craft, which is reached by then, but needing level 2 would mean
                // waiting for itself.
                EXPECT_FALSE(need.DependensyFromCraftID == id && need.LvlNeeded > level) << "level " << level;
                std::set<std::pair<int, int>> loop;
                EXPECT_FALSE(need.DependensyFromCraftID != id &&
                             reaches(need.DependensyFromCraftID, need.LvlNeeded, -1, loop) && loop.count({id, level}))
                    << "level " << level << " waits for itself";
            }
            const std::vector<PriceBlockType>& price = craft.PriceMulti[level].Price;
            EXPECT_GE(price.size(), 1u);
            EXPECT_LE(price.size(), 3u);
            std::set<R> types;
            bool iron = false;
            for (const PriceBlockType& slot : price) {
                EXPECT_TRUE(types.insert(slot.resourceType).second) << "distinct resources at level " << level;
                iron = iron || slot.resourceType == R::Iron;
            }
            if (iron) {
                std::set<std::pair<int, int>> visited;
                // The walk must take in this level's own entry, hence level + 1. For the iron
                // storage itself the walk succeeds at once, so its first level is excluded
                // separately: it cannot cost iron before there is a place to keep it.
                EXPECT_TRUE(reaches(id, level + 1, ironStorage, visited) && !(id == ironStorage && level == 0))
                    << "iron is asked for only once it can be stored, at level " << level;
            }
        }
    }
    // Reads the entry of the second level, so both crafts must have at least two levels.
    for (int id : {0, 1}) EXPECT_GE(table[id].craftDependencies[1].DependensyFromCraftID, 2);
    int needed = 0;
    for (const LevelRequirement& level : InstanceCollection::Instance->FadingManager()->levelsRequirements) {
        needed += level.CraftsCount;
    }
    EXPECT_GE(levels, needed) << "all levels together reach the last territory level";
}

/// The farm and the pier hold their food nodes under their finished model: they stand once built, and after a restore
/// of a built one, which raises no completion.
class IslandFoodSites : public GameSceneTest {};

TEST_F(IslandFoodSites, FoodNodesStandOnlyUnderABuiltPierOrFarm) {
    for (bool built : {false, true}) {
        SCOPED_TRACE(built);
        Prefs::DeleteAll();
        // Written before Load, so that the map restores both crafts as finished: for id 11 the
        // keys are craft_lvl_11 and current_building_progress_11_1.
        if (built) {
            for (int id : {11, 17}) {
                Prefs::SetInt("craft_lvl_" + std::to_string(id), 1);
                Prefs::SetInt("current_building_progress_" + std::to_string(id) + "_1", 3);
            }
        }
        Load("map_1");
        const CollectableList& registry = *Scenes::FindAll<CollectableList>(true).front();
        for (const FoodContainer* container : {registry._pierFood.Get(), registry._fermFood.Get()}) {
            ASSERT_NE(container, nullptr);
            // An empty list would let the loop below pass without checking a single node.
            ASSERT_FALSE(container->FoodList().empty());
            for (const Ref<Food>& food : container->FoodList()) EXPECT_EQ(food->Object().IsActive(), built);
        }
    }
}

}  // namespace
