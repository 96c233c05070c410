/*
 * Drives a small set of achievements through the event bus and checks what comes out in the saved
 * values, the wallet and the widgets. The fixture builds the objects by hand and fills their
 * fields before the first frame runs. Amounts raised on the bus become progress saved under a key
 * for each achievement id; collecting a reward turns reached levels into gems and moves the saved
 * level on. The pop-up is followed frame by frame, since its announcements take turns. Progress
 * adds up over the levels, so the needs of 10, 20 and 30 for wood are reached at totals of 10, 30
 * and 60.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "economy/TypeCurrency.h"
#include "economy/Wallet.h"
#include "frame/CanvasUIScreens.h"
#include "frame/EventManager.h"
#include "frame/FadingManager.h"
#include "frame/InstanceCollection.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Group.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Typewriter.h"
#include "platform/ui/UiRect.h"
#include "services/AchiveListModel.h"
#include "services/AchiveModel.h"
#include "services/AchiveView.h"
#include "services/AchvePopUp.h"
#include "services/BtnAchiveVisible.h"
#include "services/CountAdsBonus.h"
#include "services/MediatorAchiv.h"
#include "services/TutorList.h"
#include "services/achiveAnim.h"
#include "support/EngineTest.h"

namespace {

// The pop-up's anchored height before a jump and after it is hidden; a finished jump leaves it at
// -300 + 40 = -260.
constexpr float kRestingHeight = -300;
constexpr int kJumpHeight = 40;

// Saved values are kept for each achievement under the prefix followed directly by its id, so id
// 13 gives the prefix with "13" at its end.
std::string Saved(const char* prefix, int id) { return prefix + std::to_string(id); }

/// The list with four achievements: wood (2, needs 10, 20, 30 paying 10, 20, 30), food (4, needs 5, 5 paying 20,
/// 40), the territory level (13, a jump one, 2, 4, 6 paying 5, 10, 15) and the collector (15, four levels of 1 paying
/// 7). The wood row has its view; the pop-up and the doubled offer are wired.
class Achievements : public EngineTest {
protected:
    void SetUp() override {
        bus = &Root().AddChild("bus").Add<EventManager>();
        registry = &Root().AddChild("registry").Add<InstanceCollection>();
        wallet = &Root().AddChild("wallet").Add<Wallet>();
        registry->_wallet = wallet;
        screens = &Root().AddChild("screens").Add<CanvasUIScreens>();
        registry->_canvasUIScreens = screens;
        list = &Root().AddChild("achievements").Add<AchiveListModel>();
        PutPopUp();
        PutOffer();
        wood = &AddModel(2, false, {{1, 10, 10}, {2, 20, 20}, {3, 30, 30}});
        PutView(*wood);
        AddModel(4, false, {{1, 5, 20}, {2, 5, 40}});
        AddModel(13, true, {{1, 2, 5}, {2, 4, 10}, {3, 6, 15}});
        AddModel(15, false, {{1, 1, 7}, {2, 1, 7}, {3, 1, 7}, {4, 1, 7}});
        // Comes last, so that the first frame runs with the models, the view, the pop-up and the
        // offer all in place.
        Step();
    }

    // Puts the model of id n at index n - 1 of the list, which is why the tests read the territory
    // achievement, 13, as _achives[12]. Ids start at 1: an id of 0 would wrap to a huge index in
    // the cast. Each row holds the level, the progress it needs on top of the levels before it,
    // and its gems.
    AchiveModel& AddModel(int id, bool jump, std::vector<LvlExp> rows) {
        AchiveModel& model = Root().AddChild("achievement " + std::to_string(id)).Add<AchiveModel>();
        model._achiveId = id;
        model._isJumpAchive = jump;
        model._icoAchive = "🪵";
        // This is not the text players see: the announcements are expected to say "Woodcutter" for
        // id 2.
        model._enTitle = "achievement_" + std::to_string(id);
        model._expTable = LvlExpTable{std::move(rows)};
        list->_achives[static_cast<size_t>(id - 1)] = model;
        return model;
    }

    // Builds the row's widgets as children of one object and hands the finished view to the model
    // at the end. A new widget that the view uses has to be created here as well.
    void PutView(AchiveModel& model) {
        SceneObject& row = Root().AddChild("row");
        view = &row.Add<AchiveView>();
        const auto text = [&row](const std::string& name) { return &row.AddChild(name).Add<Text>(); };
        view->_icoAchive = &row.AddChild("icon").Add<Image>();
        view->_title = text("title");
        view->_levelTxt = text("level");
        view->_progressTxt = text("progress");
        view->_description = text("description");
        view->_rewardAmount = text("reward");
        view->_slider = &row.AddChild("slider").Add<Slider>();
        SceneObject& button = row.AddChild("button");
        button.Add<Panel>();
        view->_rewardButton = &button.Add<Button>();
        view->_textGet = &button.AddChild("caption").Add<Text>();
        view->_icoMax = &row.AddChild("finished");
        // Starts hidden, so that a visible mark in a test was turned on by the model's state.
        view->_icoMax->SetActive(false);
        model._view = view;
    }

    // Puts the pop-up and its animation on one object that is inactive from the start, so nothing
    // counts as shown until an achievement is announced. The typewriter sits on the same child as
    // the reward text. The durations set here, 0.6 s for the jump and 3 s for the showing, are
    // what the waits in the pop-up tests are measured against.
    void PutPopUp() {
        SceneObject& object = Root().AddChild("pop-up");
        object.Add<UiRect>(Vec2{0.5f, 1}, Vec2{0, kRestingHeight}, Vec2{400, 90});
        object.SetActive(false);
        Group& group = object.Add<Group>(0.f);
        popUp = &object.Add<AchvePopUp>();
        SceneObject& line = object.AddChild("text");
        popUp->_textReward = &line.Add<Text>();
        anim = &object.Add<achiveAnim>();
        anim->_canvasGroup = group;
        anim->_textPlayer = &line.Add<Typewriter>();
        anim->_durationShowing = 3;
        anim->_durationJump = 0.6f;
        anim->_heightForUp = kJumpHeight;
        list->_popUpWindowAchive = popUp;
    }

    // The list is given only the mediator, and the mediator holds the offer, so both links are
    // needed for the list's totals to reach the formula and the button.
    void PutOffer() {
        SceneObject& object = Root().AddChild("offer");
        offer = &object.Add<CountAdsBonus>();
        offer->_btn = &object.Add<Button>();
        offer->_textFormula = &object.AddChild("formula").Add<Text>();
        MediatorAchiv& mediator = object.Add<MediatorAchiv>();
        mediator._countAdsBonus = offer;
        list->_mediatorAchiv = mediator;
    }

    int Gems() const { return wallet->GetAmount(TypeCurrency::Gems); }
    float Height() const { return popUp->Object().Get<UiRect>().AnchoredPosition().y; }

    /// Plays `seconds` and notes each text the pop-up shows, in turn.
    std::vector<std::string> Announced(float seconds) {
        std::vector<std::string> shown;
        bool wasShown = false;
        for (float t = 0; t < seconds; t += kFrame) {
            Step();
            const bool isShown = popUp->Object().IsActiveSelf();
            // One showing may follow another within a frame.
            const std::string& text = popUp->_textReward->Value();
            // back() is never called on an empty vector: wasShown is true only if the frame before
            // was shown, and the first shown frame always adds a text. Two showings with the same
            // text and no hidden frame between them would count as one.
            if (isShown && (!wasShown || text != shown.back())) shown.push_back(text);
            wasShown = isShown;
        }
        return shown;
    }

    // Plain pointers to components that live on objects under Root(); the fixture does not own
    // them.
    EventManager* bus = nullptr;
    InstanceCollection* registry = nullptr;
    Wallet* wallet = nullptr;
    CanvasUIScreens* screens = nullptr;
    AchiveListModel* list = nullptr;
    AchvePopUp* popUp = nullptr;
    achiveAnim* anim = nullptr;
    CountAdsBonus* offer = nullptr;
    AchiveModel* wood = nullptr;
    AchiveView* view = nullptr;
};

TEST_F(Achievements, AmountsAddUpAndAJumpKeepsTheHighestSavedTerritoryLevel) {
    // Ordinary achievements add up: 3 + 4 + 5 = 12.
    for (int amount : {3, 4, 5}) bus->TreeCollected.Raise(amount);
    EXPECT_EQ(Prefs::GetInt(Saved(AchiveModel::EXP_ACHIVE_ID, 2)), 12);

    // The bus's own level is not what counts: the saved one is.
    Prefs::SetInt(FadingManager::kLevelKey, 5);
    bus->OnTerritoryUpgraded.Raise(99);
    // A lower saved level must not pull the progress back, so 5 stays.
    Prefs::SetInt(FadingManager::kLevelKey, 3);
    bus->OnTerritoryUpgraded.Raise(3);
    EXPECT_EQ(Prefs::GetInt(Saved(AchiveModel::EXP_ACHIVE_ID, 13)), 5);
    // Progress 5 is past the needs of both 2 and 4, yet the level stays at 1 until its reward is
    // collected.
    EXPECT_EQ(list->_achives[12]->Level(), 1);
    EXPECT_TRUE(list->_achives[12]->CanCollect());
}

TEST_F(Achievements, CollectingPaysTheLevelOnceMovesOnAndTheLastLevelFinishesIt) {
    bus->TreeCollected.Raise(10);
    wood->CollectReward();
    EXPECT_EQ(Gems(), 10);
    EXPECT_EQ(Prefs::GetInt(Saved(AchiveModel::LVL_ACHIVE_ID, 2)), 2);
    // The saved value is the level moved on to, 2, not the level just paid.
    EXPECT_EQ(Prefs::GetInt(Saved(AchiveModel::kLastLvlCollectedKey, 2)), 2);
    EXPECT_EQ(Prefs::GetInt(Saved(AchiveModel::EXP_ACHIVE_ID, 15)), 1) << "the collector counts the level";
    EXPECT_FALSE(wood->CanCollect());

    // The total is now 60, which reaches levels 2 and 3 together. Each call pays one level, 20 and
    // then 30, so the wallet goes from 10 to 60.
    bus->TreeCollected.Raise(50);
    wood->CollectReward();
    wood->CollectReward();
    EXPECT_EQ(Gems(), 60);
    EXPECT_EQ(wood->Level(), 3) << "the last level stays";
    EXPECT_EQ(Prefs::GetInt(Saved(AchiveModel::kMaxLvlRewardCollectedKey, 2)), 1);
    EXPECT_EQ(Prefs::GetInt(Saved(AchiveModel::EXP_ACHIVE_ID, 15)), 2) << "the last level is not counted";
    EXPECT_FALSE(wood->CanCollect());
    bus->TreeCollected.Raise(100);
    EXPECT_FALSE(wood->CanCollect()) << "finished for good";
    EXPECT_EQ(wood->GetAllSumByRewards(), 0);
}

TEST_F(Achievements, TheDoubledOfferPaysEveryReachedLevelTwiceButNeverTheCollectorsOwn) {
    bus->TreeCollected.Raise(10);
    bus->FoodCollected.Raise(5);
    bus->AchivementUpdated.Raise();
    // Raised twice on purpose: the total is worked out afresh each time, so 10 for wood and 20 for
    // food stay 30 and do not become 60.
    bus->AchivementUpdated.Raise();
    EXPECT_EQ(list->CountAllGemsForAllAchives(), 30);
    EXPECT_EQ(offer->_textFormula->Value(), "30 x 2 = 60");
    EXPECT_TRUE(offer->_btn->IsInteractable());

    list->DoubleRewardGemsAds();
    EXPECT_EQ(Gems(), 60);
    EXPECT_EQ(offer->_textFormula->Value(), "0 x 2 = 0");
    EXPECT_FALSE(offer->_btn->IsInteractable());
    AchiveModel& collector = *list->_achives[14];
    EXPECT_EQ(collector.Level(), 1) << "its own levels are never paid by the offer";
    // Two levels were paid, one of wood and one of food, and the collector gains two for each. At
    // a need of 1 a level, 4 would reach all its levels, but its own level above is still 1.
    EXPECT_EQ(collector.EXPForJump(), 4) << "each doubled level below a last one counts";
}

TEST_F(Achievements, EachLevelIsAnnouncedOnceAndEveryAnnouncementTakesItsTurn) {
    // 10 reaches level 1, 30 level 2 and 60 the last; the amounts between reach nothing new.
    for (int amount : {10, 1, 19, 1, 29, 1}) bus->TreeCollected.Raise(amount);
    // The six amounts are raised before a frame runs, so the announcements have to queue. The 20 s
    // leave room for three showings, each of which is over within the 4.6 s that the jump test
    // below allows.
    EXPECT_EQ(Announced(20), (std::vector<std::string>{"Woodcutter 1", "Woodcutter 2", "Woodcutter 3"}));
    EXPECT_EQ(list->QueuedCount(), 0u);
}

TEST_F(Achievements, ALevelReachedWhileAnEventHidesTheScreenIsNeverAnnounced) {
    screens->TurnExplorerEventMode();
    bus->FoodCollected.Raise(5);
    EXPECT_TRUE(Announced(6).empty());
    screens->TurnOnNormalMode();
    EXPECT_TRUE(list->_achives[3]->CanCollect()) << "still collectable";
    // The total of 10 reaches level 2, although level 1 was never collected. Only "Forager 2" may
    // appear: the level missed during the event is dropped, not kept for later.
    bus->FoodCollected.Raise(5);
    EXPECT_EQ(Announced(6), std::vector<std::string>{"Forager 2"});
}

TEST_F(Achievements, APopUpHiddenDuringItsJumpRisesFromWhereItRestsTheNextTime) {
    popUp->SetAndTurnObject(*wood, 1);
    // Well inside the 0.6 s jump, so the pop-up is caught on its way up.
    RunFor(0.1f);
    EXPECT_GT(Height(), kRestingHeight);
    popUp->DisableObject();
    EXPECT_FLOAT_EQ(Height(), kRestingHeight);
    EXPECT_FLOAT_EQ(anim->_canvasGroup->_alpha, 0);

    // If hiding had left the pop-up where it was, this second jump would start too high and end
    // above -260.
    popUp->SetAndTurnObject(*wood, 1);
    RunFor(1.5f);
    EXPECT_FLOAT_EQ(Height(), kRestingHeight + kJumpHeight);
    EXPECT_EQ(popUp->_textReward->VisibleCharacters(), -1) << "the text is written out after the jump";
    // 4.6 s since the showing began, against 0.6 s of jump and 3 s of showing, which leaves a
    // second for the text and the fade.
    RunFor(3.1f);
    EXPECT_FALSE(popUp->Object().IsActiveSelf()) << "it hides itself when its fade ends";
    EXPECT_FLOAT_EQ(Height(), kRestingHeight);
}

// One saved state and the row it must give. The progress is the total over all levels, while the
// text and the bar show only the part inside the current level.
struct RowCase {
    const char* name;
    int level;
    int progress;
    bool finished;
    const char* progressText;
    float bar;
    bool collectable;
};

TEST_F(Achievements, ARowShowsTheProgressInsideItsRewardLevel) {
    // Level 3 begins once 10 + 20 = 30 is used up, so a total of 40 shows as 10/30 and a third of
    // the bar. A total of 60 fills the level, but the finished flag still keeps it from being
    // collected.
    const RowCase cases[] = {
        {"reached", 1, 10, false, "10/10", 1, true},
        {"inside level 3", 3, 40, false, "10/30", 1.f / 3, false},
        {"finished", 3, 60, true, "30/30", 1, false},
    };
    for (const RowCase& row : cases) {
        SCOPED_TRACE(row.name);
        // The rows share one model, so each must write all three values before InitLoad() reads
        // them; a value left out would carry over from the row before.
        Prefs::SetInt(Saved(AchiveModel::LVL_ACHIVE_ID, 2), row.level);
        Prefs::SetInt(Saved(AchiveModel::EXP_ACHIVE_ID, 2), row.progress);
        Prefs::SetInt(Saved(AchiveModel::kMaxLvlRewardCollectedKey, 2), row.finished ? 1 : 0);
        wood->InitLoad();
        EXPECT_EQ(view->_progressTxt->Value(), row.progressText);
        EXPECT_FLOAT_EQ(view->_slider->Value(), row.bar);
        EXPECT_EQ(view->_rewardButton->IsInteractable(), row.collectable);
        EXPECT_EQ(view->_textGet->Object().IsActiveSelf(), row.collectable);
        EXPECT_EQ(view->_icoMax->IsActiveSelf(), row.finished);
        // Two different things hide: the caption goes whenever there is nothing to collect, the
        // whole button only when the achievement is finished.
        EXPECT_EQ(view->_rewardButton->Object().IsActiveSelf(), !row.finished);
        EXPECT_EQ(view->_levelTxt->Value(), "Lvl " + std::to_string(row.level));
    }
}

// The balance is 0 in each row, so a 1 found afterwards was saved by the component and not by the
// test.
struct ButtonCase {
    const char* name;
    int button;
    int balance;
    int tutorialDone;
    bool shown;
};

TEST_F(Achievements, TheAwardsButtonShowsOnceRevealedOrOnceTheTutorialIsDoneAndItsBalanceWithIt) {
    const ButtonCase cases[] = {
        {"revealed", 1, 0, 0, true},
        {"during the tutorial", 0, 0, 0, false},
        {"tutorial done", 0, 0, 1, true},
    };
    for (const ButtonCase& row : cases) {
        SCOPED_TRACE(row.name);
        // Clears what the row before left behind. The "revealed" row ends with a saved balance of
        // 1, which would otherwise still be there for the next.
        Prefs::DeleteAll();
        Prefs::SetInt(BtnAchiveVisible::kAchievementsButtonKey, row.button);
        Prefs::SetInt("btn_achive_balance", row.balance);
        Prefs::SetInt(TutorList::kTutorialDoneKey, row.tutorialDone);
        SceneObject& holder = Root().AddChild(row.name);
        BtnAchiveVisible& visible = holder.Add<BtnAchiveVisible>();
        visible._button = &holder.AddChild("button").Add<Button>();
        visible._balance = &holder.AddChild("balance");
        Step();
        EXPECT_EQ(visible._button->Object().IsActiveSelf(), row.shown);
        EXPECT_EQ(visible._balance->IsActiveSelf(), row.shown);
        EXPECT_EQ(Prefs::GetInt("btn_achive_balance"), row.shown ? 1 : 0);
    }
}

TEST_F(Achievements, TheBalanceComesWithTheFirstGemsASecondAfterTheButtonShows) {
    SceneObject& holder = Root().AddChild("holder");
    BtnAchiveVisible& visible = holder.Add<BtnAchiveVisible>();
    visible._button = &holder.AddChild("button").Add<Button>();
    visible._balance = &holder.AddChild("balance");
    RunFor(0.5f);
    // The amount is 0, so it is the call and its moment that count here, not the number of gems.
    bus->GemCollected(0);
    EXPECT_FALSE(visible._balance->IsActiveSelf()) << "too early";
    // 1.1 s in total, just past the second that has to go by; the same call now shows the balance.
    RunFor(0.6f);
    bus->GemCollected(0);
    EXPECT_TRUE(visible._balance->IsActiveSelf());
    // Neither the reveal nor the end of the tutorial is saved in this test, so the balance appears
    // without the button.
    EXPECT_FALSE(visible._button->Object().IsActiveSelf());
}

}  // namespace
