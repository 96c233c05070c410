/*
 * Loads the scene map_1, reports finished crafts to its craft effect and checks what changes in
 * the scene's storage, territory and exit window. Finish stands in for a real building site: it
 * saves the level, names the site to the task system and then applies the effect.
 */
#include <string>

#include "economy/BuildingBase.h"
#include "economy/CraftEffect.h"
#include "economy/ResourceStorage.h"
#include "economy/ResourcesInstance.h"
#include "economy/TaskSystemBase.h"
#include "frame/FadingManager.h"
#include "frame/InstanceCollection.h"
#include "frame/OpenCloseSelf.h"
#include "platform/storage/Prefs.h"
#include "support/GameSceneTest.h"

namespace {

class IslandCraftEffects : public GameSceneTest {
protected:
    void SetUp() override { GameSceneTest::Load("map_1"); }

    CraftEffect& Effect() { return *InstanceCollection::Instance->CraftEffect(); }

    /// A finished level of a craft as its site reports it, the site being a stand-in of the test's.
    void Finish(int id, const std::string& name, int level) {
        BuildingBase& site = Root().AddChild("site " + name).Add<BuildingBase>();
        site.BuildingID = id;
        site.BuildingName = name;
        // The level is saved under the id and under the name, for instance as both "craft_lvl_6"
        // and "craft_lvl_stone_storage".
        Prefs::SetInt("craft_lvl_" + std::to_string(id), level);
        Prefs::SetInt("craft_lvl_" + name, level);
        // ApplyCraftEffect takes no argument, so the finished site has to be set in the task
        // system before the call.
        InstanceCollection::Instance->TaskSystem()->building = site;
        Effect().ApplyCraftEffect();
    }
};

TEST_F(IslandCraftEffects, TheIslandsCraftsGrowItsStoragesAdvanceItsTerritoryAndOpenTheExitWindow) {
    ASSERT_NE(InstanceCollection::Instance->CraftEffect(), nullptr);
    EXPECT_GE(Effect()._plusStoragePlace, 8);

    ResourceStorage& stone = *ResourcesInstance::Instance->Stone();
    // Both values are read before the craft is finished, so the checks measure growth and hold
    // whatever amounts the scene starts with.
    const int before = stone.BaseMaxAmount();
    const float progress = InstanceCollection::Instance->FadingManager()->CurrentProgressValue();
    Finish(6, "stone_storage", 1);
    EXPECT_EQ(stone.BaseMaxAmount(), before + Effect()._plusStoragePlace);
    EXPECT_TRUE(stone.IsUnlocked());
    EXPECT_GT(InstanceCollection::Instance->FadingManager()->CurrentProgressValue(), progress);

    Finish(21, "end_portal", 1);
    ASSERT_NE(Effect()._openClosePortalEndGameWindow, nullptr);
    EXPECT_TRUE(Effect()._openClosePortalEndGameWindow->IsWindowOpen());
}

}  // namespace
