/*
 * Builds the craft window over a small table of nine crafts and drives it by taps, saved values
 * and game time, checking locks, texts, purchases and tabs. Saved values are the main input: a
 * test writes them, calls Build to assemble a colony that reads them, then opens the window and
 * looks at the plates on a block. Counting versions of the task system and the craft effect record
 * what a purchase sets off. A last fixture draws the same window at two screen sizes, saves
 * pictures on request and checks one pixel.
 */
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/CharacterStats.h"
#include "economy/BuildingBase.h"
#include "economy/CraftBlock.h"
#include "economy/CraftEffect.h"
#include "economy/CraftManager.h"
#include "economy/ResourceType.h"
#include "economy/TaskSystemBase.h"
#include "frame/EventManager.h"
#include "frame/InstanceCollection.h"
#include "frame/OpenCloseSelf.h"
#include "platform/input/Screen.h"
#include "platform/render/Render.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiRect.h"
#include "scenes/CraftWindow.h"
#include "scenes/Elements.h"
#include "scenes/Hud.h"
#include "support/EngineTest.h"

namespace {

using R = ResourceType;

/// A dispatcher that counts the hand-outs and never runs a round by itself.
class CountingTasks : public TaskSystemBase {
public:
    int handOuts = 0;
    // Only counts, so no character is sent to work and the tests move a site forward themselves.
    void GiveTask(Character* /*character*/) override { ++handOuts; }

protected:
    // Left empty so that the base's update does not run here; handOuts then grows by direct calls
    // to GiveTask alone.
    void OnUpdate() override {}
};

// Counts applied crafts but leaves out a call made while _load is set. Such a call only clears the
// flag, so the next one counts: with _load set, two calls give applied == 1.
class CountingEffect : public CraftEffect {
public:
    int applied = 0;
    void ApplyCraftEffect() override {
        if (!_load) ++applied;
        _load = false;
    }
};

// Crafts 0 to 6 of the table are regular and 7 and 8 are unique stations. The value must follow
// the table in Build: a regular craft added there moves the first station and this number by one.
constexpr int kUniqueAfter = 7;

/// The craft window on a phone screen with a small table: the workbench (two levels, the second needing nothing), the
/// axe (whose second level needs the workbench at level 2), the pickaxe, a tower, a storage that may skip it, a
/// second tower and the strong axe that waits for it; then two unique stations that open on days 2 and 4.
class CraftWindowTest : public EngineTest {
protected:
    CraftWindowTest() { Screen::Set({540, 1080}, {Vec2{0}, Vec2{540, 1080}}); }

    /// The colony as a start of the game builds it from the save.
    void Build() {
        colony = &Root().AddChild("colony");
        // The colony stays inactive while it is put together, so its components start only at
        // SetActive(true) below, when the registry, the craft table and the window are all linked.
        colony->SetActive(false);
        colony->Add<EventManager>();
        InstanceCollection& registry = colony->Add<InstanceCollection>();
        SceneObject& managers = colony->AddChild("managers");
        tasks = &managers.Add<CountingTasks>();
        crafts = &managers.Add<CraftManager>();
        effect = &managers.Add<CountingEffect>();
        registry._taskSystem = tasks;
        registry._craftManager = crafts;
        registry._craftEffect = effect;
        registry._characterStats = &managers.Add<CharacterStats>();
        crafts->_craftEffect = effect;
        crafts->_uniqueCraftAfter = kUniqueAfter;
        // One day for each unique station in table order: craft 7 opens on day 2 and craft 8 on
        // day 4.
        crafts->_uniqueCraftDayBlock = {2, 4};

        struct Row {
            const char* name;
            int levels;
            std::vector<CraftDependencies> needs;
        };
        // A row's position is the craft's id, used by Block(id) and by the "craft_lvl_<id>" keys,
        // so reordering the rows breaks the tests. The axe has one dependency entry for each of
        // its first two levels; {0, 2} asks for craft 0, the workbench, at level 2.
        const Row rows[] = {{"workbench", 2, {}},       {"tool_axe", 3, {{0, 0}, {0, 2}}}, {"tool_pickaxe", 1, {}},
                            {"far_tower_0", 1, {}},     {"stone_storage", 1, {}},          {"far_tower_1", 1, {}},
                            {"tool_strong_axe", 1, {}}, {"unique_forester", 3, {}},        {"unique_copter", 3, {}}};
        for (const Row& row : rows) {
            CraftType craft;
            craft.Name = row.name;
            craft.Icon = "🪵";
            // Each further level costs one more wood: the workbench takes 2 wood and 1 stone for
            // its first level, then 3 wood and 1 stone for its second.
            for (int level = 0; level < row.levels; ++level)
                craft.PriceMulti.push_back(PriceMulti{{{R::Tree, 2 + level}, {R::Stone, 1}}});
            craft.craftDependencies = row.needs;
            craft.Building = colony->AddChild(std::string(row.name) + " site").Add<BuildingBase>();
            craft.BuildingTime = 2;
            craft.UniqueRepeatEffectTime = "8";
            crafts->_craftType.push_back(craft);
        }

        SceneObject& canvas = colony->AddChild("hud canvas");
        canvas.Add<UiRect>().Stretch();
        canvas.Add<Canvas>();
        hud.canvas = &canvas;
        hud.root = &Filled(canvas, "hud");
        const CraftWindow built = PutCraftWindow(hud, registry);
        window = &built.window;
        // The craft manager gets its blocks and window here, after the table is filled and before
        // the colony is switched on.
        HandCraftWindowTo(*crafts, built);
        colony->SetActive(true);
        Step();
    }

    void Restart() {
        Prefs::Save();
        colony->Destroy();
        Step();
        Build();
    }

    void Open() {
        window->Open();
        RunFor(0.1f);
    }
    void Close() {
        window->Close();
        RunFor(0.3f);
    }

    CraftBlock& Block(int id) const { return *crafts->Block(id); }
    // Looks at the object's own switch and not at its parents, so the plates of a station can be
    // read while the list it sits in is hidden behind the other tab.
    static bool Shown(const Ref<SceneObject>& object) { return object && object->IsActiveSelf(); }
    // Writes the saved level and nothing else: no site runs and no event is raised, so a block
    // that is already built learns of it later, when the window opens again.
    static void Built(int id, int level = 1) { Prefs::SetInt("craft_lvl_" + std::to_string(id), level); }

    /// Which of the block's plates are up.
    static std::string Plates(const CraftBlock& block) {
        // The names come in the fixed order of the array and each ends with a space, so expected
        // values must match both. "buy rescue " means that the buy button is still up together
        // with the rescue plate.
        std::string plates;
        const std::pair<const char*, Ref<SceneObject>> all[] = {
            {"buy ", block.BuyCraft},           {"need ", block.Plug},
            {"before ", block.PlugCraftBefore}, {"rescue ", block.PlugSaveCharacterFirst},
            {"day ", block.PlugCurrentDay},     {"max ", block.PlugMaxLvl}};
        for (const auto& [name, object] : all)
            if (Shown(object)) plates += name;
        return plates;
    }

    // These pointers lead into the colony of the latest Build. They are stale once that colony is
    // destroyed, until the next Build sets them again.
    SceneObject* colony = nullptr;
    CountingTasks* tasks = nullptr;
    CraftManager* crafts = nullptr;
    CountingEffect* effect = nullptr;
    OpenCloseSelf* window = nullptr;
    Hud hud;
};

TEST_F(CraftWindowTest, EveryLockShowsForItsReasonWithItsText) {
    struct Case {
        const char* story;
        std::vector<std::pair<std::string, int>> save;
        int craft;
        std::string plates;
        std::string lockText;  // of the plate on top, where it has one
    };
    // Each case gives the saved values, the craft to look at, the plates expected and the lock's
    // text. With DaysCounter at 3, craft 8 still waits for day 4 and shows "buy day "; at 4 the
    // day plate goes and "buy " remains.
    const std::vector<Case> cases = {
        {"a new game opens only the workbench", {}, 0, "buy ", ""},
        {"the axe waits for the workbench", {}, 1, "before ", "Requires Workbench"},
        {"a craft at its top level shows only the plate", {{"craft_lvl_2", 1}}, 2, "max ", ""},
        {"before the first tower no dependency holds", {{"craft_lvl_0", 1}, {"craft_lvl_1", 1}}, 1, "buy ", ""},
        {"after it the axe's second level needs the workbench at 2",
         {{"craft_lvl_0", 1}, {"craft_lvl_1", 1}, {"can_upgrade_crafts", 1}},
         1,
         "need ",
         "Need Workbench  2 Lvl "},
        {"a tower waits for its captive", {{"craft_lvl_2", 1}}, 3, "buy rescue ", "Rescue the captive first"},
        {"and opens once the captive is free", {{"craft_lvl_2", 1}, {"IsCharacterSavedId_0", 1}}, 3, "buy ", ""},
        {"the craft after a tower may skip it", {{"craft_lvl_2", 1}}, 4, "buy ", ""},
        {"the strong axe waits for the tower before it",
         {{"craft_lvl_2", 1}, {"craft_lvl_4", 1}},
         6,
         "before ",
         "Requires Hill Tower"},
        {"a station waits for its day", {{"craft_lvl_2", 1}, {"DaysCounter", 3}}, 8, "buy day ", "Need 4 Day"},
        {"and opens on it", {{"craft_lvl_2", 1}, {"DaysCounter", 4}}, 8, "buy ", ""},
        {"a station waits for the pickaxe even after its day", {{"DaysCounter", 9}}, 8, "before ", "Requires Pickaxe"},
    };
    for (const Case& c : cases) {
        // Clears what the case before it saved. The case's own values must be in place before
        // Build, because the colony starts from them.
        Prefs::DeleteAll();
        for (const auto& [key, value] : c.save) Prefs::SetInt(key, value);
        Build();
        Open();
        const CraftBlock& block = Block(c.craft);
        EXPECT_EQ(Plates(block), c.plates) << c.story;
        // It is enough that one of the four lock texts matches. Which plate is really up is
        // settled by the Plates check above, not by this search.
        const Ref<Text> texts[] = {block._plugCraftBeforeText, block._plugText, block._craftDayPlugText};
        if (!c.lockText.empty()) {
            bool found = false;
            for (const Ref<Text>& text : texts) found = found || (text->Value() == c.lockText);
            const SceneObject* rescue = block.PlugSaveCharacterFirst->FindDescendant("text");
            found = found || rescue->Get<Text>().Value() == c.lockText;
            EXPECT_TRUE(found) << c.story << ": no lock reads \"" << c.lockText << "\"";
        }
        // The old colony goes and a frame passes before the next case adds a new one, with its own
        // registry, to the same root.
        colony->Destroy();
        Step();
    }
}

TEST_F(CraftWindowTest, AStationOpensWhenThePickaxeIsBuiltAndTheWindowShowsItAgain) {
    // Day 5 is past the station's opening day 2, so the missing pickaxe is the one thing that can
    // still lock it.
    Prefs::SetInt("DaysCounter", 5);
    Build();
    Open();
    TapShown("craft/tab_1");
    Step();
    EXPECT_EQ(Plates(Block(7)), "before ") << "the start piles cannot feed a station";
    Close();
    // The pickaxe is finished while the window is closed, as a site finishes.
    Built(2);
    Open();
    EXPECT_EQ(Plates(Block(7)), "buy ");
}

TEST_F(CraftWindowTest, LocksOverTheButtonSwallowTheTap) {
    Prefs::SetInt("craft_lvl_2", 1);
    Build();
    Open();
    CraftBlock& tower = Block(3);
    ASSERT_EQ(Plates(tower), "buy rescue ");
    // The tap is aimed at the middle of the button's rectangle and not at a named element, so it
    // reaches whatever lies on top there, which should be the rescue plate.
    const Rect button = tower._btnBuy->Object().Get<UiRect>().ScreenRect();
    Ui::LayOut();
    TapAt((button.min + button.max) / 2.f);
    RunFor(0.3f);
    // A purchase would switch the site on and close the window, so both checks together show that
    // the tap never reached the button.
    EXPECT_FALSE(tower.Building->IsActive());
    EXPECT_TRUE(window->IsWindowOpen());
}

TEST_F(CraftWindowTest, TheBuyButtonStartsTheSiteClosesTheWindowAndShowsTheNextLevelWhenBuilt) {
    Build();
    Open();
    CraftBlock& bench = Block(0);
    EXPECT_EQ(bench._craftUpgradeText->Value(), "Build");
    EXPECT_EQ(bench.buyCraftImg->_style.bottom, CraftBlock::kBuyColor);
    EXPECT_EQ(bench.CraftLvlText->Value(), "");
    TapShown("craft/workbench");
    Step();
    BuildingBase& site = *bench.Building;
    EXPECT_TRUE(site.IsActive());
    EXPECT_EQ(site.State(), BuildingState::Project);
    EXPECT_FALSE(window->IsWindowOpen());
    // Closing must also reset the saved flag for an open window, not just hide the window.
    EXPECT_EQ(Prefs::GetInt(OpenCloseSelf::kUiIsOpenKey), 0);
    EXPECT_EQ(tasks->handOuts, 1);

    // A second purchase of the same site leaves the block on its completion list once.
    bench.BtnUpgrade();
    // Exactly the first level's price, 2 wood and 1 stone, which takes the site from Project to
    // Building.
    site.AddAmount(2, R::Tree);
    site.AddAmount(1, R::Stone);
    RunFor(0.3f);
    ASSERT_EQ(site.State(), BuildingState::Building);
    // Works on the site until the finished level is saved, ten strokes at most, so a site that
    // never finishes fails the check below instead of hanging the test.
    for (int i = 0; i < 10 && Prefs::GetInt("craft_lvl_0") == 0; ++i) {
        site.AddBuildingProgress();
        RunFor(0.3f);
    }
    ASSERT_EQ(Prefs::GetInt("craft_lvl_0"), 1);
    // The purchase was made twice, once by the tap and once by BtnUpgrade. A block listed twice
    // for completion would apply the effect twice and give 2 here.
    EXPECT_EQ(effect->applied, 1);

    Open();
    EXPECT_EQ(bench.CraftLvlText->Value(), "Lvl 1");
    EXPECT_EQ(bench._craftUpgradeText->Value(), "Upgrade");
    EXPECT_EQ(bench.buyCraftImg->_style.bottom, CraftBlock::kUpgradeColor);
    EXPECT_EQ(bench.DescriptionText->Value(), "A sturdy bench where every tool begins.");
    // The next level's price, with the last labels gone, and the axe no longer waits.
    int labels = 0;
    // Counts active labels only, since hidden ones may still be among the children. The second
    // level asks for wood and stone, so two must show.
    for (const auto& label : bench.PriceBlock->Children()) labels += label->IsActive() ? 1 : 0;
    EXPECT_EQ(labels, 2);
    EXPECT_EQ(Plates(Block(1)), "buy ");
    // The plate for buying may be up while the button itself is disabled, so this has to be
    // checked apart from Plates. Nothing in this test saves "can_upgrade_crafts".
    EXPECT_FALSE(bench._btnBuy->IsInteractable()) << "no upgrade before the first tower";
}

TEST_F(CraftWindowTest, TheTabBarShowsFromTheSecondDayAndTheTabsSwitchLists) {
    Build();
    Open();
    // A block's grandparent is the list that a tab shows or hides, so one block of each kind is
    // enough to find both lists.
    SceneObject& regular = *Block(0).Object().Parent()->Parent();
    SceneObject& unique = *Block(7).Object().Parent()->Parent();
    EXPECT_TRUE(regular.IsActive());
    EXPECT_FALSE(unique.IsActive());
    Ui::LayOut();
    const float bottomBefore = regular.Get<UiRect>().ScreenRect().min.y;
    for (const Ui::Target& target : Ui::Targets())
        if (target.name == "craft/tab_1") {
            EXPECT_FALSE(target.reachable) << "the list covers the tab bar on day 1";
        }

    // The new day is saved before the event is raised, so that whatever answers DayFinished
    // already reads day 2.
    Prefs::SetInt("DaysCounter", 2);
    EventManager::Instance->DayFinished();
    // No frame has run since the event, so the layout is worked out again here before the list's
    // rectangle is read.
    Ui::LayOut();
    EXPECT_GT(regular.Get<UiRect>().ScreenRect().min.y, bottomBefore + 40) << "the lists rise over the tab bar";
    TapShown("craft/tab_1");
    Step();
    EXPECT_FALSE(regular.IsActive());
    EXPECT_TRUE(unique.IsActive());
}

}  // namespace

/// The window with a lock of every kind, at the two screen shapes of the look. Pictures go to the folder in
/// QUILLMERE_PICTURES when it is set.
class CraftWindowPicture : public CraftWindowTest {
protected:
    void SetUp() override {
        // GTEST_SKIP leaves SetUp at once and the test body does not run, so a machine without
        // graphics reports a skip and not a failure. TearDown still runs.
        if (!Render::CanDraw()) GTEST_SKIP() << "no graphics context can be made here";
        // The overlay draws the interface over the frame; without it the pictures and the pixel
        // check would lack the window.
        Render::SetOverlay([] { Ui::Draw(); });
    }
    void TearDown() override {
        // The overlay is set for the whole renderer and not for this fixture, so it is taken off
        // again before another test runs.
        Render::SetOverlay(nullptr);
        CraftWindowTest::TearDown();
    }
    static void Save(const std::string& name) {
        // The frame is drawn even when no folder is set, because the pixel check after the first
        // call reads what was drawn here.
        Render::DrawFrame();
        if (const char* folder = std::getenv("QUILLMERE_PICTURES")) Render::SavePng(std::string(folder) + "/" + name);
    }
};

TEST_F(CraftWindowPicture, EveryKindOfLockAtBothScreenShapes) {
    // The workbench at level 1 and the axe waiting for its second level, the pickaxe at its top, the first tower
    // waiting for its captive, the strong axe for the second tower; the copter's day is still to come.
    for (const auto& [key, value] : std::vector<std::pair<std::string, int>>{{"craft_lvl_0", 1},
                                                                             {"craft_lvl_1", 1},
                                                                             {"craft_lvl_2", 1},
                                                                             {"craft_lvl_4", 1},
                                                                             {"can_upgrade_crafts", 1},
                                                                             {"DaysCounter", 3}})
        Prefs::SetInt(key, value);
    Build();
    // Both sizes use the same colony, so the second pass also shows that a window already built
    // adapts to a new screen.
    for (const Vec2 size : {Vec2{540, 1080}, Vec2{360, 640}}) {
        const std::string suffix = std::to_string(static_cast<int>(size.x)) + ".png";
        Screen::Set(size, {Vec2{0}, size});
        Open();
        // The pass before this one ended on the unique tab, so the regular list is chosen again
        // for the first two pictures.
        TapShown("craft/tab_0");
        RunFor(0.2f);
        Save("craft_window_" + suffix);
        const std::vector<std::uint8_t> pixels = Render::ReadPixels();
        // Between the page's edge and the first card, halfway up: the cream page.
        const auto width = static_cast<std::size_t>(size.x);
        // Index of the pixel's first byte, at four bytes a pixel. At 540 by 1080 it is row 540 and
        // column 34, so (540 * 540 + 34) * 4 = 1166536. The width is multiplied by 63 before the
        // division, since 63 / 1000 alone would be 0 in whole numbers.
        const std::size_t at = ((static_cast<std::size_t>(size.y) / 2) * width + width * 63 / 1000) * 4;
        EXPECT_GT(pixels.at(at), 200) << suffix;
        // Scrolls the regular list far along, so that the next picture shows its later cards, the
        // strong axe's among them.
        Block(6).Object().Parent()->Parent()->Get<ScrollView>().SetOffset(1000);
        RunFor(0.2f);
        Save("craft_window_end_" + suffix);
        TapShown("craft/tab_1");
        RunFor(0.2f);
        Save("craft_window_unique_" + suffix);
        Close();
    }
}
