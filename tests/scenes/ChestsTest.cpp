/*
 * Clicks chests on the loaded island and checks what that does to keys, gems, the chests' places,
 * events and analytics. The daily fixture builds on the key-chest one: it sets its own number of
 * keys first, then runs the base SetUp, which saves that number before the map loads. Openings are
 * counted through events bound to one listener, and where the moment of a change isn't known the
 * tests poll in game time. Analytics are emptied before an action, so that what is counted
 * afterwards belongs to it.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/CharacterClickable.h"
#include "combat/TowerAttackable.h"
#include "economy/DroppedEnergy.h"
#include "economy/DroppedGem.h"
#include "economy/TypeCurrency.h"
#include "economy/Wallet.h"
#include "events/Chest.h"
#include "events/DailyChest.h"
#include "events/DailyPlane.h"
#include "events/MapOfChests.h"
#include "frame/EventManager.h"
#include "frame/InstanceCollection.h"
#include "frame/PopUp.h"
#include "platform/animation/Animator.h"
#include "platform/clients/Analytics.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Panel.h"
#include "services/TutorList.h"
#include "support/GameSceneTest.h"

namespace {

int Shown(const std::vector<DroppedGem*>& gems) {
    return static_cast<int>(
        std::count_if(gems.begin(), gems.end(), [](DroppedGem* g) { return g->Object().IsActive(); }));
}

// Taking the events also empties them, so this can be asked once per batch: a second call, even
// for another name, sees only what came in since.
int Count(const std::string& name) {
    int count = 0;
    for (const AnalyticsEvent& event : Analytics::TakeEvents()) count += event.name == name;
    return count;
}

/// The island after the tutorial, with keys in the wallet.
class IslandChests : public GameSceneTest {
protected:
    void SetUp() override {
        Prefs::SetInt(TutorList::kTutorialDoneKey, 1);
        Prefs::SetInt(Wallet::kKeysKey, keys);
        Load("map_1");
        RunFor(1);
        registry = InstanceCollection::Instance.Get();
        map = registry->MapOfChests().Get();
        ASSERT_NE(map, nullptr);
        EventManager::Instance->OnChestOpen.Bind(listener, [this] { ++opened; });
    }

    // Looks before each 0.1 s step and once more when the time is up, so a condition met on the
    // last step still counts and one already true lets no time pass.
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        for (float passed = 0; passed < seconds; passed += 0.1f) {
            if (done()) return true;
            RunFor(0.1f);
        }
        return done();
    }

    int Keys() const { return registry->Wallet()->GetAmount(TypeCurrency::Keys); }
    int GemsAbout() const { return Shown(Scenes::FindAll<DroppedGem>()); }

    int keys = 2;
    InstanceCollection* registry = nullptr;
    MapOfChests* map = nullptr;
    Tracked listener;
    int opened = 0;
};

TEST_F(IslandChests, TheThreeKeyChestsStandOnPointsOfTheirOwnAndLightAKeyForEachKeyHeld) {
    // Three chests need a fourth point, or an opened one would have no free place to move to.
    ASSERT_GE(map->ChestPoints().size(), 4u);
    std::vector<ChestPoint*> held;
    // Empty points are checked too, as a chest may move to them later.
    for (const Ref<ChestPoint>& point : map->ChestPoints()) {
        if (point->Chest()) held.push_back(point.Get());
        const Vec3 at = point->Object().Position();
        // Out of the camp and of the explorers', the prisons' and the pets' ground.
        EXPECT_GT(Length(at), 20.f);
        EXPECT_FALSE(at.x >= -30 && at.x <= -14 && at.z >= -4 && at.z <= 24) << "the explorers' west";
        EXPECT_FALSE(at.x >= 14 && at.x <= 30 && at.z >= 0 && at.z <= 24) << "the prisons' east";
        EXPECT_FALSE(at.z >= -8 && at.z <= 0 && std::abs(at.x) >= 12 && std::abs(at.x) <= 26) << "the pets' shore";
    }
    ASSERT_EQ(held.size(), 3u);

    // Two keys: the gold chest, which takes three, cannot be tapped; its first two keys are lit.
    Chest& gold = *map->_gold;
    ASSERT_EQ(gold._icons.size(), 3u);
    EXPECT_FALSE(gold._collider->IsEnabled());
    EXPECT_EQ(gold._icons[0]->_grey, 0);
    EXPECT_EQ(gold._icons[1]->_grey, 0);
    EXPECT_EQ(gold._icons[2]->_grey, 1);
    EXPECT_TRUE(map->_wood->_collider->IsEnabled());
    EXPECT_TRUE(map->_silver->_collider->IsEnabled());
    // Called directly, past the disabled collider, so the chest's own check of the keys is tested
    // as well.
    gold.Click();
    EXPECT_FALSE(gold.IsCollected()) << "too few keys";
    EXPECT_EQ(Keys(), 2);
}

TEST_F(IslandChests, AnOpenedChestShowersGemsForItsKeysMovesOnAndIsReadyAgain) {
    Chest& silver = *map->_silver;
    SceneObject* before = silver.Object().Parent();
    Analytics::TakeEvents();
    const int gemsBefore = GemsAbout();
    silver.Click();
    EXPECT_TRUE(silver.IsCollected());
    EXPECT_EQ(Keys(), 0);
    EXPECT_EQ(Count("chest_for_keys"), 1);
    RunFor(1.5f);
    EXPECT_GT(GemsAbout(), gemsBefore) << "two waves of gems";
    // The opening is reported some time after the tap, not at it, so the counter is still 0 here,
    // 1.5 s in.
    silver.Click();
    EXPECT_EQ(opened, 0) << "a second tap on an open chest does nothing";

    ASSERT_TRUE(RunUntil([&] { return opened > 0; }, 10));
    EXPECT_NE(silver.Object().Parent(), before) << "it stands on another point at once";
    RunFor(0.2f);
    EXPECT_FALSE(silver.IsCollected()) << "ready again";
    // Still three: the chest must have left its old point when it took the new one, or four points
    // would hold one.
    EXPECT_EQ(std::count_if(map->ChestPoints().begin(), map->ChestPoints().end(),
                            [](const Ref<ChestPoint>& point) { return point->Chest() != nullptr; }),
              3);
    RunFor(1.5f);
    EXPECT_EQ(opened, 1);
    // The chest is ready, yet both keys went on the first opening, so the collider stays off.
    EXPECT_FALSE(silver._collider->IsEnabled()) << "no keys left";
}

/// A first night's end: the plane comes with the daily chest.
class IslandDailyChest : public IslandChests {
protected:
    void SetUp() override {
        keys = 0;
        // The first finds' advice would hold the game: it was read long ago.
        Prefs::SetInt(CharacterClickable::kAdviceHintShowedKey, 1);
        IslandChests::SetUp();
        plane = registry->DailyPlane().Get();
        ASSERT_NE(plane, nullptr);
        // The chest is inactive until the plane drops it, so the search has to take in inactive
        // objects too.
        daily = Scenes::FindAll<DailyChest>(true).front();
        daily->_chest->OnOpened.Bind(listener, [this](ChestType type) {
            if (type == ChestType::DailyChest) ++dailyOpened;
        });
    }

    // Being active isn't enough, as the chest is active while it falls; it must also be within
    // 0.01 of its ground point.
    bool Landed() const {
        const Vec3 at = daily->Object().Position();
        return daily->Object().IsActive() && Distance(at, daily->_pointForGround->Position()) < 0.01f;
    }

    DailyPlane* plane = nullptr;
    DailyChest* daily = nullptr;
    int dailyOpened = 0;
};

TEST_F(IslandDailyChest, ThePlaneDropsTheChestWhichATapOpensOnceAndTheFirstOneHints) {
    EXPECT_FALSE(daily->Object().IsActive());
    // The tutorial's hint on the crystal's light, up when the plane comes, goes 5 s into the flight.
    ASSERT_NE(plane->_crystalPopUp.Get(), nullptr);
    PopUp& crystalHint = *plane->_crystalPopUp;
    ASSERT_EQ(&crystalHint, registry->TutorList->_crystalHint.Get());
    crystalHint.Show("");
    plane->Call();
    // This run and the next put the two checks at 4.5 and 5.5 s, either side of the moment the
    // hint goes.
    RunFor(4.5f);
    EXPECT_TRUE(crystalHint.Object().IsActiveSelf());
    RunFor(1);
    EXPECT_FALSE(crystalHint.Object().IsActiveSelf());
    ASSERT_TRUE(RunUntil([&] { return daily->Object().IsActive(); }, 20)) << "the plane lets the chest go";
    const float dropHeight = daily->Object().Position().y;
    EXPECT_GT(dropHeight, 5.f) << "from the plane";
    ASSERT_TRUE(RunUntil([&] { return Landed(); }, 3));
    EXPECT_TRUE(daily->_chestPopUp->Object().IsActive()) << "the first daily chest hints";
    EXPECT_EQ(Prefs::GetInt(DailyChest::kHintShownKey), 1);
    EXPECT_TRUE(daily->_dust->IsActive());

    Analytics::TakeEvents();
    daily->Click();
    // The second click follows with no time between; the counts of one further down show that it
    // opened nothing more.
    daily->Click();
    EXPECT_FALSE(daily->_chestPopUp->Object().IsActive());
    EXPECT_EQ(Prefs::GetInt("FIRST_FREE_RES"), 1);
    RunFor(0.5f);
    EXPECT_FALSE(Scenes::FindAll<DroppedEnergy>().empty()) << "a wave of energy";
    ASSERT_TRUE(RunUntil([&] { return !daily->Object().IsActive(); }, 10)) << "it goes after its lifetime";
    // Gives a late second report time to arrive before the counts are checked.
    RunFor(3);
    EXPECT_EQ(dailyOpened, 1) << "its opening is reported once";
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(Count("chest_daily"), 1);
    ASSERT_TRUE(RunUntil([&] { return !plane->_anim->Object().IsActive(); }, 20)) << "the plane has flown on";

    // The next night: no hint, and a chest left lying would go back up to the plane.
    plane->Call();
    ASSERT_TRUE(RunUntil([&] { return Landed(); }, 20));
    EXPECT_FALSE(daily->_chestPopUp->Object().IsActive());
    // The chest hasn't been opened this time, so it still lies on the ground. Waiting for a height
    // above 5 shows that the new flight took it up again, where Landed alone would be true at
    // once.
    plane->Call();
    ASSERT_TRUE(RunUntil([&] { return daily->Object().Position().y > 5; }, 20)) << "dropped again from the plane";
    ASSERT_TRUE(RunUntil([&] { return Landed(); }, 3));
}

}  // namespace
