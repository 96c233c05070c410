/*
 * Checks the counter that floats over a raided storage, in the full camp scene: when it is
 * visible, where it sits on the screen, that it lets taps through, and how its text flashes.
 * LoadCamp writes the saved state and then loads the map. StartRaid followed by a step brings up
 * the counter, after which the tests read its fields or set the count directly. The last test
 * draws a picture and has no expectations of its own.
 */
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "combat/StorageRaidCount.h"
#include "economy/ResourceStorage.h"
#include "economy/ResourcesInstance.h"
#include "platform/camera/Camera.h"
#include "platform/render/Render.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Text.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiRect.h"
#include "support/GameSceneTest.h"

namespace {

class StorageRaidCountOnTheMap : public GameSceneTest {
protected:
    /// The camp with every storage built, 40 a storage, part full.
    void LoadCamp() {
        const struct {
            const char* type;
            const char* craft;
            const char* storage;
            int stock;
        } storages[] = {{"Tree", "3", "tree_storage", 30},
                        {"Stone", "6", "stone_storage", 24},
                        {"Food", "4", "food_storage", 14},
                        {"Iron", "16", "iron_storage", 9}};
        // These go in before Load, because the scene starts from the saved values: the wood
        // counter later reads the 30 written here.
        for (const auto& storage : storages) {
            Prefs::SetInt(std::string("craft_lvl_") + storage.craft, 2);
            Prefs::SetInt(std::string("craft_lvl_") + storage.storage, 2);
            Prefs::SetInt(std::string("saved_storage_max_amount_") + storage.type, 40);
            Prefs::SetInt(std::string("RESOURCE_AMOUNT_") + storage.type, storage.stock);
        }
        Load("map_1");
    }
    // Dereferences the lookup unchecked, so the type must have a storage in the loaded scene.
    static ResourceStorage& Storage(ResourceType type) {
        return *ResourcesInstance::Instance->GetConcreteStorage(type);
    }
};

TEST_F(StorageRaidCountOnTheMap, EachStorageHasItsCounterHiddenUntilARaidAndShownOverItsRoof) {
    LoadCamp();
    for (ResourceStorage* storage : ResourcesInstance::Instance->GetAllItems()) {
        SCOPED_TRACE(ResourceTypeName(storage->Type()));
        StorageRaidCount* counter = storage->_raidCountUI;
        ASSERT_NE(counter, nullptr);
        EXPECT_FALSE(counter->Object().IsActive());
        EXPECT_TRUE(counter->Object().IsInside(storage->Object()));
    }

    ResourceStorage& wood = Storage(ResourceType::Tree);
    wood.StartRaid(1);
    Step();
    StorageRaidCount& counter = *wood._raidCountUI;
    ASSERT_TRUE(counter.Object().IsActive());
    EXPECT_EQ(counter._resourceIcon->_emoji, wood.Icon());
    EXPECT_EQ(counter._countText->Value(), "30");
    EXPECT_FALSE(Storage(ResourceType::Stone)._raidCountUI->Object().IsActive()) << "each storage shows its own";

    // Over the storage on the screen, not on it, and whole within the screen.
    const Rect shown = counter.Object().Get<UiRect>().ScreenRect();
    const auto ground = Camera::Main()->WorldToScreenPoint(wood.Position());
    ASSERT_TRUE(ground);
    // Screen y grows upwards here, so the counter's lower edge must clear the storage's own point
    // by more than 40.
    EXPECT_GT(shown.min.y, ground->y + 40);
    EXPECT_GT(shown.min.x, 0);
    EXPECT_LT(shown.max.x, 540);
    EXPECT_LT(shown.max.y, 1080);

    // A finger on the counter reaches the world behind it: the storage, a worker, the camera.
    for (Vec2 point : {shown.Centre(), Vec2{shown.min.x + 20, shown.Centre().y}}) {
        TapAt(point);
        EXPECT_FALSE(Ui::IsPointerOverUi());
    }
}

// Each drained tick reddens the count over half the flash and then snaps it back, also when a tick cuts a flash short.
TEST_F(StorageRaidCountOnTheMap, EachTickFlashesTheCountRedAndSnapsBack) {
    LoadCamp();
    ResourceStorage& wood = Storage(ResourceType::Tree);
    wood.StartRaid(1);
    Step();
    StorageRaidCount& counter = *wood._raidCountUI;
    Text& text = *counter._countText;
    const Color own = text._color;
    const float half = counter._changeColorDuration * 0.5f;
    // One drained unit, 30 to 29, starts a flash.
    counter.SetCount(29);
    // This is halfway through the reddening, so the colour must lie between its two ends.
    RunFor(half * 0.5f, 0.01f);
    EXPECT_NE(text._color, own);
    EXPECT_NE(text._color, counter._subtractColor) << "it reddens gradually";
    // Lands in the middle of the first flash, which is the case of a tick cutting a flash short.
    counter.SetCount(28);
    EXPECT_EQ(text._color, own) << "a new tick starts from the text's own colour";
    // 0.7 of the reddening is done here. The next run brings it to 1.2, past the peak at 1, where
    // the colour must already be restored.
    RunFor(half * 0.7f, 0.01f);
    EXPECT_LT(text._color.g, 0.6f) << "well on its way to red";
    RunFor(half * 0.5f, 0.01f);
    EXPECT_EQ(text._color, own) << "it takes its own colour back at once";
    EXPECT_EQ(text.Value(), "28");
}

/// A raid on the wood storage, for a look beside the game's standard.
TEST_F(StorageRaidCountOnTheMap, TheRaidedStorageByDay) {
    if (!Render::CanDraw()) GTEST_SKIP() << "no graphics context can be made here";
    LoadCamp();
    Storage(ResourceType::Tree).StartRaid(1);
    Storage(ResourceType::Iron).StartRaid(1);
    RunFor(2, 0.1f);
    Render::DrawFrame();
    // Without the variable the frame is still drawn, but no file is written.
    if (const char* folder = std::getenv("QUILLMERE_PICTURES")) Render::SavePng(std::string(folder) + "/raid_day.png");
}

}  // namespace
