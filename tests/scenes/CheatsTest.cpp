// The developer's cheat window and creative keys on the island: what each does with the cheats on, and that nothing
// of them can be reached without.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/Character.h"
#include "characters/CharacterStats.h"
#include "characters/CharactersContainer.h"
#include "combat/BossesContainer.h"
#include "combat/EnemyContainer.h"
#include "combat/SpawnGroup.h"
#include "combat/SpellAction.h"
#include "economy/BuildingBase.h"
#include "economy/CraftManager.h"
#include "economy/CraftType.h"
#include "economy/TypeCurrency.h"
#include "economy/Wallet.h"
#include "frame/CameraController.h"
#include "frame/CanvasUIScreens.h"
#include "frame/CheatTools.h"
#include "frame/DayNightModel.h"
#include "frame/EventManager.h"
#include "frame/FadingManager.h"
#include "frame/FadingObject.h"
#include "frame/InstanceCollection.h"
#include "platform/camera/TouchCamera.h"
#include "platform/host/Device.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Ui.h"
#include "services/TutorList.h"
#include "support/GameSceneTest.h"

namespace {

// Tests call Start themselves, because the cheat flag has to be chosen before the map is loaded
// and one test loads the map again for each row of its table. The device facts are reached through
// static calls rather than held by the fixture, so TearDown has to put the flag back.
class IslandCheats : public GameSceneTest {
protected:
    void Start(bool cheats) {
        Device::Facts facts = Device::Get();
        facts.cheats = cheats;
        Device::Set(facts);
        Prefs::SetInt(TutorList::kTutorialDoneKey, 1);
        Prefs::SetInt("craft_lvl_tree_storage", 2);
        Load("map_1");
        // Taken anew after each load, since a loop that starts the island repeatedly must read the
        // scene it has just loaded.
        registry = InstanceCollection::Instance;
    }
    void TearDown() override {
        // Also runs after a test that stopped at a failed ASSERT, so tests of other fixtures don't
        // start with the cheats on.
        Device::Facts facts = Device::Get();
        facts.cheats = false;
        Device::Set(facts);
        GameSceneTest::TearDown();
    }

    // True only for a target that can be reached right now. The layout is refreshed first so that
    // the list matches the present interface, and an unreachable target of the same name doesn't
    // end the search.
    bool Shown(const std::string& target) {
        Ui::LayOut();
        for (const Ui::Target& shown : Ui::Targets()) {
            if (shown.name == target && shown.reachable) return true;
        }
        return false;
    }
    void Press(const std::string& key) {
        Input::QueueKey(key);
        Step();
    }
    /// Opens the window and taps the button; the window stays open for the next.
    void Tap(const std::string& button) {
        // The open button is tapped just when the wanted one is out of reach, so a second Tap in a
        // row goes straight to its button. The step gives the window a frame to come up.
        if (!Shown("cheats/" + button)) TapShown("cheats/open");
        Step();
        TapShown("cheats/" + button);
        Step();
    }

public:
    int Workers() const { return registry->CharactersContainer()->GetCharactersCount(true); }
    int Wallet(TypeCurrency type) const { return registry->Wallet()->GetAmount(type); }
    /// The finished level models shown over all the building sites.
    int ShownModels() const {
        int shown = 0;
        for (const CraftType& craft : registry->CraftManager()->CraftType()) {
            const SceneObject* finished = craft.Building ? craft.Building->_builtModelContainer.Get() : nullptr;
            if (!finished) continue;
            for (const auto& model : finished->Children()) shown += model->IsActiveSelf() ? 1 : 0;
        }
        return shown;
    }

protected:
    Ref<InstanceCollection> registry;
};

// One row of the table: how to trigger a cheat and how to measure it. Exactly one of button and
// key is filled in. The reading is taken before and after, and only the difference is compared;
// the speed row reads 1, then 5, hence a change of 4.
struct Case {
    const char* name;
    const char* button;  // or empty for a key
    const char* key;
    // The lambdas capture nothing: the table is built before a scene exists, so the fixture and
    // the registry of the current load are passed in at each call.
    std::function<int(IslandCheats&, const InstanceCollection&)> read;
    int change;  // what the button or key adds to the reading
};

int Paused(const InstanceCollection& r) { return r.DayNightModel()->TimeWorks() ? 0 : 1; }
int HideMode(const InstanceCollection& r) {
    return r.CanvasUIScreens()->GetCanvasMode() == CanvasMode::HideMode ? 1 : 0;
}

// Rows that check two facts at once put one in the tens and the other in the units: 11 means both
// changed, while 10 or 1 tells which of them did.
const std::vector<Case> kCases = {
    {"hide the interface", "no_ui", "",
     [](IslandCheats&, const InstanceCollection& r) {
         return r.CanvasUIScreens()->_safeZoneDisplay->IsActiveSelf() ? 0 : 1;
     },
     1},
    {"one more worker", "plus_char", "", [](IslandCheats& t, const InstanceCollection&) { return t.Workers(); }, 1},
    {"site panels off", "craft_no_ui", "",
     [](IslandCheats&, const InstanceCollection& r) { return r.CraftManager()->creativeBuildingUIOff ? 1 : 0; }, 1},
    {"sites build alone", "auto_craft", "",
     [](IslandCheats&, const InstanceCollection& r) { return r.CraftManager()->creativeModOn ? 1 : 0; }, 1},
    {"five times the speed", "speed", "",
     [](IslandCheats&, const InstanceCollection&) { return Prefs::GetInt(CharacterStats::kBoostSpeedKey, 1); }, 4},
    {"cheap builds", "low_prices", "",
     [](IslandCheats&, const InstanceCollection&) { return Prefs::GetInt(CraftManager::kCheatCraftPriceKey); }, 1},
    {"raid: clock paused, controls kept", "raid", "",
     [](IslandCheats&, const InstanceCollection& r) { return Paused(r) * 10 + HideMode(r); }, 11},
    {"boss: clock paused, saved alive", "boss", "",
     [](IslandCheats&, const InstanceCollection& r) {
         return Paused(r) * 10 + Prefs::GetInt(BossesContainer::kBossAliveKey);
     },
     11},
    {"next day", "next_day", "",
     [](IslandCheats&, const InstanceCollection& r) { return r.DayNightModel()->DaysCounter(); }, 1},
    {"the horde in place of the regular groups", "horde", "",
     [](IslandCheats&, const InstanceCollection& r) {
         // Ten for the active horde, less one for each regular group still on. With no regular
         // group on before the tap the reading goes from 0 to 10, and a group coming up beside the
         // horde would make it 9.
         int regular = 0;
         for (const auto& group : r.EnemyContainer()->SpawnGroups()) regular += group->IsActiveSelf() ? 1 : 0;
         const EnemyControllerForCreo& horde = *r.EnemyContainer()->Object().FindInChildren<EnemyControllerForCreo>();
         return (horde.creoSpawnGroup->Object().IsActive() ? 10 : 0) - regular;
     },
     10},
    {"end of this part of the day", "finish_day_time", "",
     [](IslandCheats&, const InstanceCollection& r) { return r.DayNightModel()->LocalTimer() > 1 ? 1 : 0; }, 1},
    {"key J: end of this part of the day", "", "J",
     [](IslandCheats&, const InstanceCollection& r) { return r.DayNightModel()->LocalTimer() > 1 ? 1 : 0; }, 1},
    {"key Y: a craft's territory progress", "", "Y",
     [](IslandCheats&, const InstanceCollection& r) { return r.FadingManager()->CurrentProgressValue() > 0 ? 1 : 0; },
     1},
    {"key U: a building's first level", "", "U",
     [](IslandCheats& t, const InstanceCollection&) { return t.ShownModels(); }, 1},
    {"key I: a building's last level", "", "I",
     [](IslandCheats& t, const InstanceCollection&) { return t.ShownModels(); }, 1},
    {"key Q: the main zone hidden", "", "Q",
     [](IslandCheats&, const InstanceCollection& r) {
         return r.FadingManager()->fadingObject->Object().IsActiveSelf() ? 0 : 1;
     },
     1},
    {"key W: the camera's test zoom", "", "W",
     [](IslandCheats&, const InstanceCollection& r) {
         return r.DragPinchCamera()->_highestFieldOfView == CameraController::kTestHighestZoom ? 1 : 0;
     },
     1},
    {"key R: raid with the clock paused", "", "R",
     [](IslandCheats&, const InstanceCollection& r) { return Paused(r) * 10 + HideMode(r); }, 11},
    {"key B: boss with control blocked", "", "B",
     [](IslandCheats&, const InstanceCollection& r) {
         return Paused(r) * 10 + (r.DragPinchInput() && r.CanvasUIScreens()->_iconBlockControl->IsActiveSelf() ? 1 : 0);
     },
     11},
    {"key D: next day", "", "D",
     [](IslandCheats&, const InstanceCollection& r) { return r.DayNightModel()->DaysCounter(); }, 1},
    {"key F1: gems", "", "F1", [](IslandCheats& t, const InstanceCollection&) { return t.Wallet(TypeCurrency::Gems); },
     10},
    {"key F2: keys", "", "F2", [](IslandCheats& t, const InstanceCollection&) { return t.Wallet(TypeCurrency::Keys); },
     10},
    {"key F3: pills", "", "F3",
     [](IslandCheats& t, const InstanceCollection&) { return t.Wallet(TypeCurrency::Res_Pills); }, 10},
    {"key F4: potions", "", "F4",
     [](IslandCheats& t, const InstanceCollection&) { return t.Wallet(TypeCurrency::Res_Potion); }, 10},
    {"key F5: runes", "", "F5",
     [](IslandCheats& t, const InstanceCollection&) { return t.Wallet(TypeCurrency::Res_Rune); }, 10},
    {"key F6: scrolls", "", "F6",
     [](IslandCheats& t, const InstanceCollection&) { return t.Wallet(TypeCurrency::Res_Scroll); }, 10},
};

TEST_F(IslandCheats, EachButtonAndKeyDoesItsWork) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // Wiped before Start, which writes prefs of its own. Speed, prices and the boss flag are
        // saved, so a row would otherwise begin with what an earlier one left, such as a speed of
        // 5 that the next tap turns back to 1.
        Prefs::DeleteAll();
        Start(true);
        const int before = c.read(*this, *registry);
        if (*c.button) {
            Tap(c.button);
        } else {
            Press(c.key);
        }
        EXPECT_EQ(c.read(*this, *registry) - before, c.change);
    }
}

TEST_F(IslandCheats, WithoutTheFlagNoneCanBeReached) {
    Start(false);
    EXPECT_FALSE(Shown("cheats/open"));
    // The objects themselves must be missing from the scene, which asks for more than an open
    // button that can't be reached.
    EXPECT_EQ(Root().FindInChildren<CheatWindow>(true), nullptr);
    EXPECT_EQ(Root().FindInChildren<BuildingEnable>(true), nullptr);
    for (const Case& c : kCases) {
        // Button rows are skipped, as their window has just been shown to be absent. The keys can
        // share one load because none may change its reading, so there is nothing to reset between
        // them.
        if (*c.button) continue;
        SCOPED_TRACE(c.name);
        const int before = c.read(*this, *registry);
        Press(c.key);
        EXPECT_EQ(c.read(*this, *registry), before);
    }
}

TEST_F(IslandCheats, TheHordeTakesTheWanderersPlace) {
    Start(true);
    EnemyContainer& enemies = *registry->EnemyContainer();
    enemies.SetSpawnGroup(0);
    Step();
    // Without a regular group on at this point, the later check that it is off would pass without
    // the horde having done anything.
    ASSERT_TRUE(enemies.SpawnGroups().front()->IsActiveSelf());
    // A peaceful horde comes all at once, and the workers are left out of the fights.
    EnemyControllerForCreo& horde = *enemies.Object().FindInChildren<EnemyControllerForCreo>();
    horde.disableFighting = true;
    Tap("horde");
    RunFor(1);
    EXPECT_FALSE(enemies.SpawnGroups().front()->IsActiveSelf());
    EXPECT_EQ(static_cast<int>(horde.creoSpawnGroup->Enemies().size()), horde.enemiesCount);
    // Counted so that an empty list of workers can't pass: the checks in the loop would then not
    // run at all.
    int workers = 0;
    for (const Character* worker : registry->CharactersContainer()->GetActiveCharacters(SpellAction::Null, false)) {
        EXPECT_FALSE(worker->IsAlive);
        EXPECT_FALSE(worker->EnableToSearch);
        ++workers;
    }
    EXPECT_GT(workers, 0);
}

TEST_F(IslandCheats, SpeedSwitchesBetweenOneAndFive) {
    Start(true);
    Tap("speed");
    Tap("speed");
    EXPECT_EQ(Prefs::GetInt(CharacterStats::kBoostSpeedKey, 1), 1);
    // A starting value that is neither 1 nor 5 must also go to 5.
    Prefs::SetInt(CharacterStats::kBoostSpeedKey, 3);  // the turbo's value
    Tap("speed");
    EXPECT_EQ(Prefs::GetInt(CharacterStats::kBoostSpeedKey), 5);
    Tap("low_prices");
    Tap("ok_prices");
    // The default of -1 tells a saved 0 from a missing pref, so ok_prices must really write the 0
    // over what low_prices saved.
    EXPECT_EQ(Prefs::GetInt(CraftManager::kCheatCraftPriceKey, -1), 0);
}

TEST_F(IslandCheats, GemKeyRaisesTheWalletsZeroThenTen) {
    Start(true);
    std::vector<int> raised;
    EventManager::Instance->OnGemCollected.Bind(*registry, [&raised](int value) { raised.push_back(value); });
    Press("F1");
    // The whole list is compared, since order and number of calls matter: a single call with 10
    // would add the same gems and still fail here.
    EXPECT_EQ(raised, (std::vector<int>{0, 10}));
}

TEST_F(IslandCheats, LevelKeysWalkTheModelsUntilReset) {
    Start(true);
    BuildingEnable& keys = *Root().FindInChildren<BuildingEnable>(true);
    ASSERT_GE(keys.buildings.size(), 2u);
    std::size_t levels = 0;
    for (const BuildCreative& building : keys.buildings) levels += building.LvlBuild.size();
    // One press for each level: two buildings with 2 and 3 levels would take 5 presses. Ending
    // with one model per building means the earlier levels were switched off along the way.
    for (std::size_t i = 0; i < levels; ++i) Press("U");
    // Each building ends on its last level.
    EXPECT_EQ(ShownModels(), static_cast<int>(keys.buildings.size()));
    Press("U");
    EXPECT_EQ(ShownModels(), static_cast<int>(keys.buildings.size()));
    Press("P");
    EXPECT_EQ(ShownModels(), 0);
    Press("O");
    EXPECT_EQ(ShownModels(), static_cast<int>(keys.buildings.size()));
    Press("U");
    // The counter reads 1 after this single press, so the walk began again instead of going on
    // from the presses made before P.
    EXPECT_EQ(keys.opt1i, 1);
}

}  // namespace
