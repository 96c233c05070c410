/*
 * Checks how an experience total turns into a pet's level, how feeding moves that total, and how
 * counted ads open a cage and let its pet be taken. The table and the level are tested as plain
 * values, while two fixtures build small scenes of real components and drive them frame by frame.
 * Much of the state passes through Prefs, so a key that stands for an earlier session has to be
 * written before Build makes the components that load it. Build ends with a Step, after which a
 * test may look at the scene or act on it.
 */
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/GolemShop.h"
#include "economy/ResourceStorage.h"
#include "economy/ResourceType.h"
#include "economy/ResourcesInstance.h"
#include "events/CageModel.h"
#include "events/LevelPet.h"
#include "events/LvlExpTable.h"
#include "events/PetViewShop.h"
#include "events/PetViewShopFeed.h"
#include "frame/AllAnalytics.h"
#include "frame/EventManager.h"
#include "platform/clients/Analytics.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "support/EngineTest.h"

namespace {

// Needs of 0, 100, 200 and 300: levels are reached at totals 0, 100, 300 and 600.
LvlExpTable FourLevels() { return LvlExpTable{{{1, 0, 5}, {2, 100, 10}, {3, 200, 20}, {4, 300, 40}}}; }

TEST(LvlExpTable, SumsAndLevelsOfTotals) {
    const LvlExpTable table = FourLevels();
    struct Case {
        int total, byFeeding, reached;
    };
    // Feeding counts the thresholds strictly below the total; a saved total stands for every threshold it has reached.
    for (const Case& c : std::vector<Case>{
             {0, 0, 1}, {50, 1, 1}, {100, 1, 2}, {150, 2, 2}, {300, 2, 3}, {599, 3, 3}, {600, 3, 4}, {900, 3, 4}}) {
        // Past the last threshold both answers stay put: 900 gives the same 3 and 4 as 600.
        EXPECT_EQ(table.GetLvlBySumExp(c.total), c.byFeeding) << c.total;
        EXPECT_EQ(table.LvlReachedBy(c.total), c.reached) << c.total;
    }
    EXPECT_EQ(table.SumByLvl(0), 0);
    EXPECT_EQ(table.SumByLvl(3), 300);
    // A level past the table is answered from its last row, so 9 gives 0 + 100 + 200 + 300 = 600
    // here, and the last need and the last reward below.
    EXPECT_EQ(table.SumByLvl(9), 600);
    EXPECT_EQ(table.GetExpCurrentLvl(9), 300);
    EXPECT_EQ(table.GetRewardAmount(2), 10);
    EXPECT_EQ(table.GetRewardAmount(9), 40);
    // The result is the highest threshold the total has reached, looking no higher than the given
    // level. 250 lies between 100 and 300, so level 4 gives 100, while level 1 allows only the
    // threshold 0.
    EXPECT_EQ(table.GetSumByLvlForAchive(250, 4), 100);
    EXPECT_EQ(table.GetSumByLvlForAchive(250, 1), 0);
    // A damaged save's level, far past the table, is answered at once from the last level.
    EXPECT_EQ(table.GetSumByLvlForAchive(700, std::numeric_limits<int>::max()), 600);
}

/// A taken pet with its card and feeding area, a food storage and the bus.
class PetFeeding : public EngineTest {
protected:
    // The saves come first, then the bus and the analytics, then the components that use them. The
    // closing Step runs the first frame with every reference in place.
    void Build(int savedExperience, int food) {
        Prefs::SetInt(LevelPet::ExpKey(0), savedExperience);
        Prefs::SetInt(PetViewShop::TakenKey(0), 1);
        Prefs::SetInt("saved_storage_max_amount_Food", 1000);
        Prefs::SetInt("RESOURCE_AMOUNT_Food", food);
        Root().AddChild("bus").Add<EventManager>();
        Root().AddChild("analytics").Add<AllAnalytics>();
        // Hidden until the storage has its type and the instance knows its food storage, so
        // neither starts half wired. The card below is held inactive for the same reason, and
        // stays so until OpenCard.
        SceneObject& storages = Root().AddHiddenChild("storages");
        ResourcesInstance& instance = storages.Add<ResourcesInstance>();
        storage = &storages.AddChild("food").Add<ResourceStorage>();
        storage->_type = ResourceType::Food;
        instance._food = storage;
        storages.SetActive(true);
        pet = &Root().AddChild("pet").Add<LevelPet>();
        pet->_expTable = FourLevels();

        SceneObject& card = Root().AddChild("card");
        card.SetActive(false);
        shopCard = &card.Add<PetViewShop>();
        shopCard->_lvlPet = pet;
        shopCard->_btn = &card.AddChild("take").Add<Button>();
        feed = &card.Add<PetViewShopFeed>();
        feed->_petViewShop = shopCard;
        feed->_sliderExp = &card.AddChild("bar").Add<Slider>();
        feed->_txtExp = &card.AddChild("exp").Add<Text>();
        feed->_txtLvl = &card.AddChild("level").Add<Text>();
        feed->_btnFeed = &card.AddChild("feed").Add<Button>();
        Step();
        // Drops the events raised while the scene was set up, so LevelReports counts only what a
        // test causes afterwards.
        Analytics::TakeEvents();
    }
    void OpenCard() {
        shopCard->Object().SetActive(true);
        RunFor(1);
    }
    int LevelReports() {
        int count = 0;
        // The comparison adds 1 for a matching name and 0 for others. Taking the events uses them
        // up, so a second call counts only newer ones.
        for (const AnalyticsEvent& event : Analytics::TakeEvents()) count += event.name == "pet_lvls";
        return count;
    }
    std::string BarText() const { return feed->_txtExp->Value(); }

    ResourceStorage* storage = nullptr;
    LevelPet* pet = nullptr;
    PetViewShop* shopCard = nullptr;
    PetViewShopFeed* feed = nullptr;
};

// Level 1 needs 100, so one feed takes 100 of the 250 food and leaves 150. The storage is charged
// at once, while the level follows some frames later.
TEST_F(PetFeeding, AFullFeedFillsTheBarAndTheLevelRisesOnceReported) {
    Build(0, 250);
    OpenCard();
    EXPECT_EQ(BarText(), "0/100");
    feed->Feed();
    EXPECT_EQ(storage->CurrentAmount(), 150);
    // Waits frame by frame for the level to change, for two seconds at most, so a level that never
    // rises fails the checks instead of hanging the test. The extra Step lets the bar take its new
    // scale.
    for (float passed = 0; pet->Level().CurrentLvl() == 1 && passed < 2; passed += kFrame) Step();
    Step();
    // The full bar of 100 now stands at half of the next level's 200, and runs down from there to the remainder.
    EXPECT_NEAR(feed->_sliderExp->Value(), 0.5f, 0.05f);
    RunFor(1);
    EXPECT_EQ(feed->_sliderExp->Value(), 0);
    EXPECT_EQ(pet->Level().CurrentLvl(), 2);
    EXPECT_EQ(LevelReports(), 1);
    EXPECT_EQ(BarText(), "0/200");
    // The save keeps the whole total of 100, not the 0 left in the new bar.
    EXPECT_EQ(Prefs::GetInt(LevelPet::ExpKey(0)), 100);
}

// With 30 food against a need of 100, the feed takes all 30, and the pet stays at level 1 with a
// partly filled bar.
TEST_F(PetFeeding, AShortFeedTakesWhatThereIs) {
    Build(0, 30);
    OpenCard();
    feed->Feed();
    RunFor(1);
    EXPECT_EQ(storage->CurrentAmount(), 0);
    EXPECT_EQ(pet->Level().CurrentLvl(), 1);
    EXPECT_EQ(BarText(), "30/100");
}

TEST(PetLevel, ASavedTotalLoadsAtTheLevelItHadReached) {
    struct Case {
        int saved, level, filled;
    };
    // Exactly on a threshold, the top one included, the pet keeps the level it was fed to.
    for (const Case& c : std::vector<Case>{{0, 1, 0}, {100, 2, 0}, {150, 2, 50}, {300, 3, 0}, {600, 4, 0}}) {
        Level level;
        level.Load(c.saved, 0, FourLevels());
        EXPECT_EQ(level.CurrentLvl(), c.level) << c.saved;
        EXPECT_EQ(level.GetExpForUI(), c.filled) << c.saved;
        EXPECT_EQ(level.Experience(), c.saved) << c.saved;
    }
}

TEST_F(PetFeeding, APetFedToAThresholdShowsTheNextBarAfterARestart) {
    Build(100, 0);
    EXPECT_EQ(pet->Level().CurrentLvl(), 2);
    OpenCard();
    EXPECT_EQ(BarText(), "0/200");
    // Loading a pet at level 2 is not a level gained, so opening its card must report nothing.
    EXPECT_EQ(LevelReports(), 0);
}

/// A cage with a threshold of 3, its pet and the pet's card.
class PetCard : public EngineTest {
protected:
    void Build(int watched) {
        Prefs::SetInt(GolemShop::AdsWatched, watched);
        bus = &Root().AddChild("bus").Add<EventManager>();
        SceneObject& petObject = Root().AddChild("pet");
        // The pet begins inactive, so finding it active later shows that the cage let it out.
        petObject.SetActive(false);
        pet = &petObject.Add<LevelPet>();
        pet->_expTable = FourLevels();
        SceneObject& cageObject = Root().AddChild("cage");
        cage = &cageObject.Add<CageModel>();
        cage->_maxAds = 3;
        cage->_pet = pet;
        cage->_cageView = &cageObject.AddChild("view").Add<CageView>();
        SceneObject& card = Root().AddHiddenChild("card");
        shopCard = &card.Add<PetViewShop>();
        shopCard->_lvlPet = pet;
        shopCard->_cage = cage;
        shopCard->_btn = &card.AddChild("take").Add<Button>();
        shopCard->_textCost = &card.AddChild("count").Add<Text>();
        card.SetActive(true);
        Step();
    }
    void Reward() {
        // The event carries no number, so the new count must be saved before it is raised, or a
        // listener would read the old one.
        Prefs::SetInt(GolemShop::AdsWatched, Prefs::GetInt(GolemShop::AdsWatched) + 1);
        bus->AdsWatched();
    }

    EventManager* bus = nullptr;
    LevelPet* pet = nullptr;
    CageModel* cage = nullptr;
    PetViewShop* shopCard = nullptr;
};

TEST_F(PetCard, TheButtonWakesAtTheThresholdAndATakenPetStaysTaken) {
    Build(1);
    EXPECT_FALSE(shopCard->_btn->IsInteractable());
    EXPECT_EQ(shopCard->_textCost->Value(), "1/<color=#FFE500>3</color>");
    // Two rewards on top of the saved 1 reach the threshold of 3. The reward after the tap makes
    // 4, still enough to wake the button if the pet were not taken.
    Reward();
    Reward();
    EXPECT_TRUE(shopCard->_btn->IsInteractable());
    shopCard->_btn->Click();
    EXPECT_EQ(Prefs::GetInt(PetViewShop::TakenKey(0)), 1);
    EXPECT_FALSE(shopCard->_btn->IsInteractable());
    Reward();
    EXPECT_FALSE(shopCard->_btn->IsInteractable());
}

TEST_F(PetCard, AnOpenedCageComesBackOpenWithItsPet) {
    // The opened mark is written before Build, as an earlier session would have left it.
    Prefs::SetInt(CageModel::OpenedKey(0), 1);
    Build(5);
    EXPECT_TRUE(pet->Object().IsActive());
    EXPECT_FALSE(cage->_cageView->Object().IsActiveSelf());
}

TEST_F(PetCard, TheOpeningTakesTwoAndAHalfSeconds) {
    Build(3);
    cage->StartRoutine(cage->Open());
    // The mark is saved as the routine starts, not when it ends, so a game closed during the
    // opening finds the cage open next time.
    EXPECT_EQ(Prefs::GetInt(CageModel::OpenedKey(0)), 1);
    // The two runs look just before and just after the moment: 2.4 seconds is too early, 2.4 + 0.2
    // = 2.6 is past it.
    RunFor(2.4f);
    EXPECT_FALSE(pet->Object().IsActive());
    RunFor(0.2f);
    EXPECT_TRUE(pet->Object().IsActive());
    EXPECT_FALSE(cage->_cageView->Object().IsActiveSelf());
}

}  // namespace
