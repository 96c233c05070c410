/*
 * Exercises the character window from a tap to a bought skill, then draws it and checks the
 * content files behind it. Person puts characters into the roster, a tap or OpenWindow loads one
 * into the tab, and a purchase takes money from the wallet, saves the level in Prefs and reaches
 * the character's Effect through the loader. Tests that open the window first call ShowAdvice,
 * since it stays shut until then, and Step once the characters exist. The last tests leave the
 * window aside and check that the characters' texts exist in the offered languages and that skill
 * prices use known currencies.
 */
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "characters/AnimationBehaviours.h"
#include "characters/CharTab.h"
#include "characters/Character.h"
#include "characters/CharacterAnimator.h"
#include "characters/CharacterClickable.h"
#include "characters/CharacterEffect.h"
#include "characters/CharacterMover.h"
#include "characters/CharacterPool.h"
#include "characters/CharacterStats.h"
#include "characters/CharacterStatsWindow.h"
#include "characters/CharactersContainer.h"
#include "characters/ChatBtnView.h"
#include "characters/LevelSystemCharacter.h"
#include "characters/LoaderStats.h"
#include "economy/Wallet.h"
#include "frame/AllAnalytics.h"
#include "frame/CameraController.h"
#include "frame/CanvasUIScreens.h"
#include "frame/DialogueUI.h"
#include "frame/EventManager.h"
#include "frame/InstanceCollection.h"
#include "frame/OpenCloseSelf.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/camera/Camera.h"
#include "platform/clients/Analytics.h"
#include "platform/core/Content.h"
#include "platform/core/Format.h"
#include "platform/input/Screen.h"
#include "platform/navigation/NavAgent.h"
#include "platform/render/Render.h"
#include "platform/storage/Prefs.h"
#include "platform/text/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiRect.h"
#include "scenes/CharacterWindow.h"
#include "scenes/Elements.h"
#include "scenes/Interface.h"
#include "support/EngineTest.h"

namespace {

/// A wallet with balances in memory, until the real one keeps them.
class TestWallet : public Wallet {
public:
    std::map<TypeCurrency, int> balances;
    // A currency without an entry counts as 0, so tests list just the ones they need. Looking it
    // up with find keeps the method const and adds no entry.
    int GetAmount(TypeCurrency type) const override {
        const auto found = balances.find(type);
        return found == balances.end() ? 0 : found->second;
    }
    // Takes the whole amount or nothing: 6 potions against a price of 7 return false and stay 6,
    // while 7 against 7 succeed and leave 0.
    bool SubtractAmount(TypeCurrency type, int amount) override {
        if (GetAmount(type) < amount) return false;
        balances[type] -= amount;
        return true;
    }
};

/// The character window on a screen with a roster of the characters the test makes, a camera controller, the screen
/// modes and a wallet.
class CharacterWindowTest : public EngineTest {
protected:
    void SetUp() override {
        Screen::Set({540, 1080}, {Vec2{0}, Vec2{540, 1080}});
        RegisterAnimationBehaviours();
        SceneObject& services = Root().AddChild("services");
        services.Add<EventManager>();
        registry = &services.Add<InstanceCollection>();
        Root().AddChild("analytics").Add<AllAnalytics>();
        Root().AddChild("camera").Add<Camera>();

        // The object stays hidden while the test flag and the two pools are set and is switched on
        // afterwards, so the roster finds them in place when it becomes active.
        SceneObject& rosterObject = Root().AddHiddenChild("roster");
        rosterObject.Add<CharacterStats>();
        roster = &rosterObject.Add<CharactersContainer>();
        roster->IsTest = true;
        roster->_regularPool = rosterObject.Add<RegularCharacterPool>();
        roster->_rewardedPool = rosterObject.Add<RewardedCharacterPool>();
        rosterObject.SetActive(true);

        cameras = &Root().AddChild("cameras").Add<CameraController>();
        SceneObject& canvas = Root().AddChild("canvas");
        canvas.Add<UiRect>().Stretch();
        hud = &Filled(canvas, "hud");
        screens = &canvas.Add<CanvasUIScreens>();
        screens->_safeZoneDisplay = hud;
        // The result holds references to objects in the scene, so the pointers taken from it stay
        // valid after this local is gone.
        const CharacterWindow built = PutCharacterWindow(canvas, *screens);
        window = &built.window;
        loader = &built.loader;
        tab = window->_tab;
        wallet = &Root().AddChild("wallet").Add<TestWallet>();

        // The registry is how the window's code finds the roster, cameras, screens and wallet. It
        // is filled before a test adds a person or opens the window.
        registry->_charactersContainer = roster;
        registry->_cameraController = cameras;
        registry->_canvasUIScreens = screens;
        registry->_wallet = wallet;
    }

    /// A character of that id in the roster, with its clickable and speech bubble.
    Character& Person(int id, CharacterState state = CharacterState::Idle) {
        // Built hidden, so that the id, the test flag and the effect are set before the character
        // becomes active. The clickable is added after that, and its character and bubble are
        // assigned by hand.
        SceneObject& object = Root().AddHiddenChild("person " + std::to_string(id));
        object.Add<Animator>(Controllers::Get("worker"));
        object.Add<NavAgent>();
        object.Add<CharacterMover>();
        object.Add<CharacterAnimator>();
        Character& character = object.Add<Character>();
        character.IsTest = true;
        character.SetID(id);
        character.Effect = object.Add<CharacterEffect>();
        DialogueUI& bubble = BuildSpeechBubble(object, 2.6f);
        object.SetActive(true);
        CharacterClickable& clickable = object.Add<CharacterClickable>();
        clickable._character = character;
        clickable._dialogue = bubble;
        character.Clickable = clickable;
        bubbles[id] = &bubble;
        roster->InitSceneCharacter(character, false);
        // Written after the roster has taken the character in, so the state asked for stands
        // whatever InitSceneCharacter leaves there.
        character.State = state;
        return character;
    }

    /// The phrase bubble over the character of that id is up.
    bool SaysSomething(int id) { return bubbles.at(id)->_tooltip->Object().IsActiveSelf(); }
    // Marks the first advice as already given, which unlocks the window and stops the tap hint
    // from being bound.
    static void ShowAdvice() { Prefs::SetInt(CharacterClickable::kAdviceHintShowedKey, 1); }
    // The buttons belong to the window and are indexed by character id, so they exist without a
    // Person of that id. Tests use this to set a skill's table before its character is made.
    ChatBtnView& ButtonOf(int id) const { return *tab->_btnViewsChar.at(static_cast<std::size_t>(id)); }
    LevelSystemCharacter& SkillOf(int id) const { return ButtonOf(id).LvlSystem(); }
    bool IsOpen() const { return window->_panel->IsWindowOpen(); }
    static const std::string& TextOf(const Ref<Text>& text) { return text->Value(); }

    InstanceCollection* registry = nullptr;
    CharactersContainer* roster = nullptr;
    CameraController* cameras = nullptr;
    SceneObject* hud = nullptr;
    CanvasUIScreens* screens = nullptr;
    CharacterStatsWindow* window = nullptr;
    LoaderStats* loader = nullptr;
    CharTab* tab = nullptr;
    TestWallet* wallet = nullptr;
    std::map<int, DialogueUI*> bubbles;
};

TEST_F(CharacterWindowTest, ATapIsIgnoredInEveryLockedCase) {
    Character& first = Person(0);
    Character& captive = Person(3, CharacterState::Imprisoned);
    Step();
    // Taking the events also empties the queue, so whatever the setup sent is out of the way and
    // the later checks see just what the taps send.
    Analytics::TakeEvents();

    first.Clickable->Click();
    // Opening directly is tried along with the tap, because the lock has to hold for both ways in.
    window->OpenWindow(0);
    EXPECT_FALSE(IsOpen()) << "locked until the first advice";
    EXPECT_EQ(cameras->State(), CameraState::Normal);

    ShowAdvice();
    captive.Clickable->Click();
    EXPECT_FALSE(IsOpen()) << "a captive";
    // Puts the camera into the following mode by itself; the tap must be refused because of the
    // camera alone, as the window is still closed.
    cameras->TurnOnFollowCamera(false);
    first.Clickable->Click();
    EXPECT_FALSE(IsOpen()) << "the camera follows already";
    EXPECT_TRUE(Analytics::TakeEvents().empty());

    cameras->TurnOnNormalCamera();
    first.Clickable->Click();
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(tab->CurrentCharId(), 0);
    EXPECT_EQ(cameras->State(), CameraState::Follow);
    EXPECT_FALSE(hud->IsActiveSelf()) << "the normal HUD is hidden";
    EXPECT_EQ(Analytics::TakeEvents(), (std::vector<AnalyticsEvent>{{"char_follow", {{"result", "true"}}}}));
    // A second tap on the character already shown must not report the follow again, or the event
    // would count taps and not openings.
    first.Clickable->Click();
    EXPECT_TRUE(Analytics::TakeEvents().empty()) << "the character shown";
}

TEST_F(CharacterWindowTest, LoadingMovesTheEyeAndTheHighlightAndHidesAbsentCharacters) {
    Character& first = Person(0);
    Character& second = Person(1);
    Person(4, CharacterState::Imprisoned);
    ShowAdvice();
    Step();
    window->OpenWindow(0);
    EXPECT_TRUE(first.Clickable->IsFollow());
    EXPECT_TRUE(bubbles[0]->IsEyeShown());
    EXPECT_TRUE(ButtonOf(0)._background->IsActiveSelf());
    // Id 4 is in the roster but imprisoned, the others were not made at all; both kinds must be
    // hidden from the tab.
    for (int id : {2, 3, 4, 5}) EXPECT_FALSE(SkillOf(id).Object().IsActiveSelf()) << "no playable character " << id;
    EXPECT_TRUE(SkillOf(1).Object().IsActiveSelf());

    // The same id changes nothing, not even a highlight put out by hand.
    ButtonOf(0).DisableBgActive();
    // A reload would light the highlight again, so its staying dark proves that the call returned
    // early.
    tab->LoadStats(0);
    EXPECT_FALSE(ButtonOf(0)._background->IsActiveSelf());

    // Switching has to let the first character go as well as take the second: follow mark, eye and
    // highlight each belong to one character at a time.
    tab->LoadStats(1);
    EXPECT_FALSE(first.Clickable->IsFollow());
    EXPECT_TRUE(second.Clickable->IsFollow());
    EXPECT_FALSE(bubbles[0]->IsEyeShown());
    EXPECT_TRUE(bubbles[1]->IsEyeShown());
    EXPECT_TRUE(ButtonOf(1)._background->IsActiveSelf());
    EXPECT_EQ(tab->CurrentCharacter(), &second);
    EXPECT_TRUE(IsOpen()) << "switching characters keeps the window";
}

TEST_F(CharacterWindowTest, TheTabShowsTheNextRowAndTheTopLevel) {
    Person(0);
    ShowAdvice();
    LevelSystemCharacter& skill = SkillOf(0);
    // A row is profit in percent, price and currency. The level counts the rows bought, so it is
    // also the index of the next row: at level 0 the tab offers row 0, which reads as 115% for 7
    // potions, and the top level is the table's size, 2.
    skill._upgrTable = {{15, 7, "potion"}, {30, 12, "rune"}};
    Step();
    window->OpenWindow(0);
    RunFor(1);
    EXPECT_EQ(TextOf(tab->_percentText), "115%");
    EXPECT_EQ(TextOf(tab->_priceText), "7");
    EXPECT_EQ(tab->_currencyIcon->_emoji, tab->_currencyIcons.at(TypeCurrency::Res_Potion));
    EXPECT_EQ(TextOf(tab->_levelText), "Lvl 0/2");
    EXPECT_EQ(TextOf(tab->_nextLevelText), "Next level");
    EXPECT_EQ(TextOf(tab->_name), "Bram");
    EXPECT_EQ(TextOf(tab->_title), "Woodcutting");
    EXPECT_FALSE(tab->_maxLevelPanel->IsActiveSelf());
    EXPECT_FALSE(tab->_upgradeButton->IsInteractable()) << "nothing in the wallet";

    // The level is written behind the window's back, so the three refreshes a purchase or the
    // timer would bring are called by hand below.
    Prefs::SetInt(LevelSystemCharacter::LevelKey(0), 2);
    // More than the last price of 12, so the button cannot be off for lack of money; it has to be
    // off because level 2 of 2 leaves no row to buy.
    wallet->balances[TypeCurrency::Res_Rune] = 100;
    tab->LoadAppereanceLvl();
    tab->UpdateStateBtnUpgrade();
    tab->UpdateStateByEnoughtRes();
    RunFor(1);
    EXPECT_TRUE(tab->_maxLevelPanel->IsActiveSelf());
    EXPECT_EQ(TextOf(tab->_nextLevelText), "");
    EXPECT_EQ(TextOf(tab->_levelText), "Lvl 2/2");
    EXPECT_FLOAT_EQ(tab->_levelSlider->Value(), 1);
    EXPECT_FALSE(tab->_upgradeButton->IsInteractable()) << "the last row is affordable but bought";
    EXPECT_FALSE(ButtonOf(0)._profitLabel->IsActiveSelf());
}

TEST_F(CharacterWindowTest, BuyingPaysInTheRowsCurrencyLevelsUpAndStopsAtTheTop) {
    Person(0);
    ShowAdvice();
    SkillOf(0)._upgrTable = {{15, 7, "potion"}, {30, 12, "rune"}};
    wallet->balances = {{TypeCurrency::Res_Potion, 6}, {TypeCurrency::Res_Rune, 30}};
    Step();
    window->OpenWindow(0);
    Analytics::TakeEvents();

    // A refused purchase must change neither the wallet nor the saved level, so the payment has to
    // succeed before the level is raised.
    tab->BuyUpgrade(0);
    EXPECT_EQ(wallet->balances[TypeCurrency::Res_Potion], 6) << "one short of the price";
    EXPECT_EQ(Prefs::GetInt("CharLevel_0"), 0);

    wallet->balances[TypeCurrency::Res_Potion] = 7;
    // The balance was changed directly and the window refreshes on a timer, so the button is
    // brought up to date by hand before it is clicked.
    tab->UpdateStateBtnUpgrade();
    EXPECT_TRUE(tab->_upgradeButton->IsInteractable());
    tab->_upgradeButton->Click();
    EXPECT_EQ(wallet->balances[TypeCurrency::Res_Potion], 0);
    EXPECT_EQ(Prefs::GetInt("CharLevel_0"), 1);
    // The purchase saves the kind of skill beside the level, because the character later looks up
    // both to tell which ability it has. The default of -1 tells a missing entry from a saved one.
    EXPECT_EQ(Prefs::GetInt("Char_ID_0_ParamType", -1), static_cast<int>(ParamCharForUpdgrade::SpeedWood));
    EXPECT_EQ(Analytics::TakeEvents(), (std::vector<AnalyticsEvent>{{"current_char_upgrade", {{"0", "1"}}}}));
    EXPECT_EQ(TextOf(tab->_priceText), "12") << "the next row";

    // The second row is paid in runes, 30 - 12 = 18, which shows that the currency is read from
    // the row and not kept from the first purchase.
    tab->BuyUpgrade(0);
    EXPECT_EQ(wallet->balances[TypeCurrency::Res_Rune], 18);
    EXPECT_EQ(Prefs::GetInt("CharLevel_0"), 2);
    EXPECT_FALSE(tab->_upgradeButton->IsInteractable()) << "out at once at the top";

    // Within the two seconds before a refresh the last row must not be sold again.
    tab->BuyUpgrade(0);
    EXPECT_EQ(wallet->balances[TypeCurrency::Res_Rune], 18);
    EXPECT_EQ(Prefs::GetInt("CharLevel_0"), 2);
    // Covers the last two calls together: the second level sends one event and the refused third
    // purchase sends none.
    EXPECT_EQ(Analytics::TakeEvents().size(), 1u);
}

TEST_F(CharacterWindowTest, ABoughtLevelReachesTheCharacterAtOnceGatheringAtHalf) {
    Character& woodcutter = Person(0);
    Character& fighter = Person(3);
    ShowAdvice();
    SkillOf(0)._upgrTable = {{15, 1, "pills"}};
    SkillOf(3)._upgrTable = {{100, 1, "pills"}};
    // Enough for both purchases at a price of 1, so neither can fail for money.
    wallet->balances[TypeCurrency::Res_Pills] = 2;
    Step();
    window->OpenWindow(0);
    tab->BuyUpgrade(0);
    // The bonus is halved in whole numbers, 15 / 2 = 7, and becomes a multiplier of 1 + 0.07. No
    // frame is run after the purchase, so it has to reach the character within the call.
    EXPECT_FLOAT_EQ(woodcutter.Effect->WoodGatheringBuff, 1.07f) << "15 percent counts as 7";
    tab->LoadStats(3);
    // The argument is not a character id: the tab shows character 3, and that is the one who gets
    // the level.
    tab->BuyUpgrade(0);
    EXPECT_EQ(fighter.Effect->DamageBuff, 2) << "damage counts whole";
    // Buying for the fighter must leave the woodcutter's multiplier as it was; adding the bonus a
    // second time would give 1.14.
    EXPECT_FLOAT_EQ(woodcutter.Effect->WoodGatheringBuff, 1.07f);
}

TEST_F(CharacterWindowTest, TheFirstFrameAppliesTheLevelsBoughtToThePresentCharacters) {
    // Wood at level 2 of 5, stone never bought, food past its table; the captive's skill waits for its rescue.
    Prefs::SetInt(LevelSystemCharacter::LevelKey(0), 2);
    Prefs::SetInt(LevelSystemCharacter::LevelKey(2), 9);
    Prefs::SetInt(LevelSystemCharacter::LevelKey(4), 1);
    // The tables are filled before the first frame, since that frame reads them. Level n stands
    // for row n - 1: wood at level 2 uses 25, halved to 12, so 1.12. Food at level 9 has just two
    // rows, so the last one counts, 60 halved to 30, so 1.3.
    SkillOf(0)._upgrTable = {{10, 1, "pills"}, {25, 1, "pills"}, {40, 1, "pills"}};
    SkillOf(2)._upgrTable = {{10, 1, "pills"}, {60, 1, "pills"}};
    Character& wood = Person(0);
    Character& stone = Person(1);
    Character& food = Person(2);
    Character& captive = Person(4, CharacterState::Imprisoned);
    Step();
    EXPECT_FLOAT_EQ(wood.Effect->WoodGatheringBuff, 1.12f) << "the row of level 2, halved";
    EXPECT_FLOAT_EQ(stone.Effect->StoneGatheringBuff, 1) << "level 0 gives nothing";
    EXPECT_FLOAT_EQ(food.Effect->FoodGatheringBuff, 1.3f) << "the last row";
    // The captive has a saved level of 1, yet its multiplier must stay at the neutral 1 while it
    // is imprisoned.
    EXPECT_FLOAT_EQ(captive.Effect->Health, 1);
    RunFor(1);
    EXPECT_FLOAT_EQ(wood.Effect->WoodGatheringBuff, 1.12f) << "once, not added up";
    // Loads a second time on purpose: the multiplier is worked out afresh from the saved level, so
    // repeated loading must not change it.
    loader->LoadStats();
    EXPECT_FLOAT_EQ(wood.Effect->WoodGatheringBuff, 1.12f) << "levels set the multiplier, they do not add up";
}

TEST_F(CharacterWindowTest, GatheringSkillsCountHalf) {
    // The halving drops the remainder: 25 gives 12, 15 gives 7, and a gathering profit of 1 gives
    // 0. Damage and health pass through unchanged.
    struct Case {
        ParamCharForUpdgrade param;
        int profit;
        int applied;
    };
    for (const Case& c :
         {Case{ParamCharForUpdgrade::SpeedWood, 25, 12}, Case{ParamCharForUpdgrade::SpeedStone, 15, 7},
          Case{ParamCharForUpdgrade::SpeedFood, 1, 0}, Case{ParamCharForUpdgrade::SpeedGatherAll, 40, 20},
          Case{ParamCharForUpdgrade::Damage, 15, 15}, Case{ParamCharForUpdgrade::Health, 300, 300}}) {
        EXPECT_EQ(LoaderStats::AppliedBonus(c.param, c.profit), c.applied) << static_cast<int>(c.param);
    }
}

TEST_F(CharacterWindowTest, BalancesAndProfitLabelsRefreshEveryTwoSecondsWhileOpen) {
    Person(0);
    Person(2);
    ShowAdvice();
    Step();
    window->OpenWindow(0);
    const std::size_t pills = 1;  // the balances are gems, pills, potions, runes, scrolls
    EXPECT_EQ(TextOf(tab->_balanceTexts[pills]), "0");
    EXPECT_FALSE(ButtonOf(2)._profitLabel->IsActiveSelf());

    wallet->balances[TypeCurrency::Res_Pills] = 40;  // a pickup collected while the window is open
    // Stops 0.2 s short of the two-second refresh; the next 0.3 s carries it past, to 2.1 s. A
    // shorter period fails the first check, a longer one the second.
    RunFor(1.8f);
    EXPECT_EQ(TextOf(tab->_balanceTexts[pills]), "0");
    RunFor(0.3f);
    EXPECT_EQ(TextOf(tab->_balanceTexts[pills]), "40");
    EXPECT_TRUE(ButtonOf(2)._profitLabel->IsActiveSelf()) << "food's first level costs pills";
    EXPECT_TRUE(tab->_upgradeButton->IsInteractable());

    window->CloseWindow();
    wallet->balances[TypeCurrency::Res_Pills] = 3;
    // Longer than a full period, so a refresh still running after the close would have replaced
    // the 40 with 3.
    RunFor(2.5f);
    EXPECT_EQ(TextOf(tab->_balanceTexts[pills]), "40") << "a closed window does not refresh";
}

TEST_F(CharacterWindowTest, ClosingLetsTheCharacterGoAndAnEventMayKeepTheCamera) {
    Character& first = Person(0);
    ShowAdvice();
    Step();
    struct Case {
        const char* how;
        std::function<void()> close;
        // Where the camera should end up: the boss event keeps it on the character, while the raid
        // and the close button return it to normal.
        CameraState camera;
        // True for the close button alone. When an event closes the window, the normal HUD has to
        // stay hidden.
        bool hudBack;
    };
    const Case cases[] = {
        {"close button", [this] { TapShown("character/close"); }, CameraState::Normal, true},
        {"boss", [this] { window->CloseForEvent(true); }, CameraState::Follow, false},
        {"raid", [this] { window->CloseForEvent(false); }, CameraState::Normal, false},
    };
    for (const Case& c : cases) {
        window->OpenWindow(0);
        cameras->FollowForChar(first.Object(), 0);
        RunFor(0.5f);
        c.close();
        RunFor(0.5f);
        EXPECT_FALSE(IsOpen()) << c.how;
        // The value -1 means that no character is loaded. It must be reset, because loading the id
        // already shown does nothing, and reopening on the same character would then leave the tab
        // unloaded.
        EXPECT_EQ(tab->CurrentCharId(), -1) << c.how;
        EXPECT_FALSE(first.Clickable->IsFollow()) << c.how;
        EXPECT_FALSE(ButtonOf(0)._background->IsActiveSelf()) << c.how;
        EXPECT_EQ(cameras->State(), c.camera) << c.how;
        EXPECT_EQ(hud->IsActiveSelf(), c.hudBack) << c.how;
        // The saved mark for an open screen has to be cleared whichever way the window closes.
        EXPECT_EQ(Prefs::GetInt(OpenCloseSelf::kUiIsOpenKey), 0) << c.how;
        // The boss case leaves the camera following, so it is put back to give the next case the
        // same start.
        cameras->TurnOnNormalCamera();
    }
}

TEST_F(CharacterWindowTest, TheTapOnMeHintRunsOnlyBeforeTheFirstAdvice) {
    Person(0);
    Person(3, CharacterState::Imprisoned);
    Step();
    EventManager::Instance->ShowHintTap();
    RunFor(0.5f);
    EXPECT_TRUE(SaysSomething(0));
    EXPECT_EQ(bubbles[0]->_text->Value(), "Tap me!");
    EXPECT_FALSE(SaysSomething(3)) << "a captive has no hint";

    // Loading a character in the window closes every hint, for good.
    ShowAdvice();
    // Loading a character closes the hints, and the second ShowHintTap below must stay without
    // effect, so it is not enough to hide the bubble that is up.
    window->OpenWindow(0);
    RunFor(0.5f);
    EXPECT_FALSE(SaysSomething(0));
    EventManager::Instance->ShowHintTap();
    EXPECT_FALSE(SaysSomething(0));
}

TEST_F(CharacterWindowTest, NoHintIsBoundOnceTheAdviceWasShown) {
    // Comes before Person here, unlike in the test above, so the character starts with the advice
    // already shown and has no hint to close.
    ShowAdvice();
    Person(0);
    Step();
    EventManager::Instance->ShowHintTap();
    EXPECT_FALSE(SaysSomething(0));
}

}  // namespace

/// The window over an empty world at the two screen shapes of the look, four people in the roster. Pictures go to the
/// folder in QUILLMERE_PICTURES when it is set.
class CharacterWindowPicture : public CharacterWindowTest {
protected:
    void SetUp() override {
        // After a skip gtest passes over the test body but still calls TearDown, so that has to
        // work without the base SetUp having run.
        if (!Render::CanDraw()) GTEST_SKIP() << "no graphics context can be made here";
        CharacterWindowTest::SetUp();
        Render::SetOverlay([] { Ui::Draw(); });
    }
    void TearDown() override {
        // The overlay draws the UI of this test's scene, so it is removed before the base class
        // takes the scene down.
        Render::SetOverlay(nullptr);
        CharacterWindowTest::TearDown();
    }
};

TEST_F(CharacterWindowPicture, TheSkillTabAtBothScreenShapes) {
    for (int id : {0, 1, 2, 4}) Person(id).Avatar = "worker";
    ShowAdvice();
    Prefs::SetInt(LevelSystemCharacter::LevelKey(0), 2);
    Prefs::SetInt(LevelSystemCharacter::LevelKey(4), 3);
    wallet->balances = {{TypeCurrency::Gems, 245},
                        {TypeCurrency::Res_Pills, 12},
                        {TypeCurrency::Res_Potion, 30},
                        {TypeCurrency::Res_Rune, 4},
                        {TypeCurrency::Res_Scroll, 0}};
    Step();
    struct Shot {
        Vec2 size;
        const char* name;
    };
    for (const Shot& shot :
         {Shot{{540, 1080}, "character_window_540.png"}, Shot{{360, 640}, "character_window_360.png"}}) {
        // Changed while the window is closed, so it opens straight into the new shape.
        Screen::Set(shot.size, {Vec2{0}, shot.size});
        window->OpenWindow(0);
        // The longest greeting, until the characters say their own.
        tab->_phraseText->SetKey("Characters/loc_char3_hello");
        RunFor(1);
        Render::DrawFrame();
        // The pictures are for looking at. Without the variable nothing is saved, but both frames
        // are still drawn and the pixel check still runs.
        if (const char* folder = std::getenv("QUILLMERE_PICTURES"))
            Render::SavePng(std::string(folder) + "/" + shot.name);
        const std::vector<std::uint8_t> pixels = Render::ReadPixels();
        // Left of the portrait card, halfway down: the cream page.
        const std::size_t width = static_cast<std::size_t>(shot.size.x);
        // Index of the first byte of one pixel at four bytes each: full rows above it, plus the
        // column, times 4. At 540 by 1080 the column is 27 + 4 = 31 and the row 540, so (540 * 540
        // + 31) * 4 = 1166524.
        const std::size_t at = ((static_cast<std::size_t>(shot.size.y) / 2) * width + width / 20 + 4) * 4;
        EXPECT_GT(pixels.at(at), 200) << shot.name;
        // A skill bought to the top.
        tab->LoadStats(4);
        RunFor(1);
        Render::DrawFrame();
        if (const char* folder = std::getenv("QUILLMERE_PICTURES")) {
            // The prefix keeps this second picture from replacing the first one of the same shape.
            Render::SavePng(std::string(folder) + "/top_" + shot.name);
        }
        window->CloseWindow();
        // Lets the closing run out before the screen changes to the next shape.
        RunFor(0.5f);
    }
}

/// The people and their texts, with the save in memory for the choice of language.
class People : public EngineTest {};

TEST_F(People, EveryTextTheCharactersSayIsInEveryLanguage) {
    const Data& people = Content::Load("characters/people.yaml");
    // Starts with the texts that belong to no single character; the loops below add the rest from
    // the counts in the content file, so a new remark or phrase is checked without touching this
    // test.
    std::vector<std::string> keys = {"Main/taptome", "Main/word_lvl", "Main/nextLvl", "Phrases/for_enter"};
    std::set<int> ids;
    for (const Data& person : people.Items("people")) {
        const int id = person["id"].Int();
        ids.insert(id);
        EXPECT_FALSE(person["model"].String().empty());
        EXPECT_FALSE(person["avatar"].String().empty());
        for (const char* part : {"name", "skill", "hello"})
            keys.push_back(Format("Characters/loc_char{0}_{1}", id, part));
        const int remarks = person["remarks"].Int();
        EXPECT_GT(remarks, 0) << "person " << id;
        // Numbering starts at 0: a person with id 3 and two remarks needs Characters/loc_char3_d0
        // and Characters/loc_char3_d1.
        for (int n = 0; n < remarks; ++n) keys.push_back(Format("Characters/loc_char{0}_d{1}", id, n));
    }
    EXPECT_EQ(ids, (std::set<int>{0, 1, 2, 3, 4, 5}));
    const Data& phrases = people["phrases"];
    // These names serve twice, as the field that holds the count and as the start of the text key,
    // so their uneven spelling has to match both the content file and the language files.
    for (const char* list : {"enterChar", "exitChar", "rescue", "startph", "for_startRaid", "for_waitBuild",
                             "for_startBuild", "for_stopBuild", "nores"}) {
        const int count = phrases[list].Int();
        // Checked because a count of 0 would skip the loop below and let an empty list pass
        // unnoticed.
        EXPECT_GT(count, 0) << list;
        for (int n = 0; n < count; ++n) keys.push_back(Format("Phrases/{0}_{1}", list, n));
    }
    for (const std::string& language : Localization::Languages()) {
        // The language is a global setting, so Reset follows the loop. EXPECT lets the loop run on
        // after a gap, so one run lists the missing texts of the languages together.
        Localization::SetLanguage(language);
        for (const std::string& key : keys) EXPECT_TRUE(Localization::Has(key)) << language << ": " << key;
    }
    Localization::Reset();
}

TEST_F(People, EverySkillIsPaidInALootCurrency) {
    // A purchase pays in the currency named by the row, so a name that LootCurrency does not
    // recognise would leave that level without a valid price. The message shows the name that
    // failed.
    for (const Data& skill : Content::Load("characters/skills.yaml").Items("skills")) {
        for (const Data& row : skill.Items("rows")) {
            EXPECT_TRUE(LootCurrency(row["currency"].String())) << row["currency"].String();
        }
    }
}
