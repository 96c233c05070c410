/*
 * Checks the move from one map to the other: a Portal hears its roster's OnAllCharacterSaved, its
 * LoadNextLocation saves the next map number, and the scene changes at the following Step. The
 * fixture registers two empty scenes, 1 and 2, so the result can be read from the saved keys and
 * the current scene index. The last test stands apart from this path and covers the click on
 * PortalUI.
 */
#include <gtest/gtest.h>

#include "characters/CharactersContainer.h"
#include "frame/ClearPrefs.h"
#include "frame/FadingManager.h"
#include "frame/InstanceCollection.h"
#include "frame/LoadNextLocation.h"
#include "frame/OpenCloseSelf.h"
#include "frame/Portal.h"
#include "frame/PortalUI.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Prefs.h"
#include "support/EngineTest.h"

namespace {

class Location : public EngineTest {
protected:
    void SetUp() override {
        for (const int index : {1, 2}) {
            Scenes::Register({index, "map " + std::to_string(index), [](SceneAssembly&) {}});
        }
        Build();
    }

    void Build() {
        SceneObject& object = Root().AddChild("location");
        switcher = &object.Add<LoadNextLocation>();
        switcher->clearPrefs = &object.Add<ClearPrefs>();
        characters = &object.Add<CharactersContainer>();
        // Hidden while the Portal is added, so that both its references are set before it first
        // runs.
        object.SetActive(false);
        Portal& portal = object.Add<Portal>();
        portal.characters = characters;
        portal.locationSwitcher = switcher;
        object.SetActive(true);
    }

    LoadNextLocation* switcher = nullptr;
    CharactersContainer* characters = nullptr;
};

TEST_F(Location, TheMapsAlternateAndAnUnknownMapLeadsToTheFirst) {
    struct Case {
        int saved, next;  // saved 0: absent
    };
    // An absent number counts as map 1 and leads to 2, while 7 and -1 match no map and lead to 1.
    for (const Case& c : {Case{0, 2}, Case{1, 2}, Case{2, 1}, Case{7, 1}, Case{-1, 1}}) {
        SCOPED_TRACE(c.saved);
        Prefs::DeleteAll();
        if (c.saved != 0) Prefs::SetInt(LoadNextLocation::kCurrentMapKey, c.saved);
        Prefs::SetInt(FadingManager::kLevelKey, 4);
        Prefs::SetInt("DaysCounter", 9);
        characters->OnAllCharacterSaved.Raise();
        EXPECT_FALSE(Prefs::HasKey(FadingManager::kLevelKey)) << "the location starts again";
        EXPECT_EQ(Prefs::GetInt("DaysCounter"), 9) << "the day number goes on";
        EXPECT_EQ(Prefs::GetInt(LoadNextLocation::kCurrentMapKey), c.next);
        Step();
        EXPECT_EQ(Scenes::CurrentIndex(), c.next);
        // Sets up a location in the scene just loaded, so that switcher and characters point into
        // it for the next case.
        Build();
    }
}

TEST_F(Location, APortalWithoutItsOwnReferencesUsesTheRegistrys) {
    SceneObject& services = Root().AddChild("services");
    services.SetActive(false);
    InstanceCollection& registry = services.Add<InstanceCollection>();
    LoadNextLocation& own = services.Add<LoadNextLocation>();
    own.clearPrefs = &services.Add<ClearPrefs>();
    registry._loadNextLocation = own;
    CharactersContainer& roster = services.Add<CharactersContainer>();
    registry._charactersContainer = roster;
    services.SetActive(true);
    // This portal gets no fields, so it has to find the roster and the switcher in the registry.
    // The location from SetUp is also in the tree, but its roster is not raised here.
    Root().AddChild("bare portal").Add<Portal>();
    Prefs::SetInt(LoadNextLocation::kCurrentMapKey, 2);
    roster.OnAllCharacterSaved.Raise();
    EXPECT_EQ(Prefs::GetInt(LoadNextLocation::kCurrentMapKey), 1);
    Step();
    EXPECT_EQ(Scenes::CurrentIndex(), 1);
}

TEST_F(Location, ThePortalOpensItsWindowOnlyOnceItsCraftIsBuilt) {
    PortalUI& portal = Root().AddChild("portal").Add<PortalUI>();
    SceneObject& holder = Root().AddChild("end window");
    OpenCloseSelf& window = holder.Add<OpenCloseSelf>();
    window._obj = &holder.AddChild("panel");
    window._obj->SetActive(false);
    portal.rebordWindow = &window;
    portal.Click();
    EXPECT_FALSE(window.IsWindowOpen());
    // The key is read at each click: the same portal opens the window now without being rebuilt.
    Prefs::SetInt(PortalUI::kEndPortalCraftKey, 1);
    portal.Click();
    EXPECT_TRUE(window.IsWindowOpen());
}

}  // namespace
