#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/Character.h"
#include "characters/CharacterPool.h"
#include "characters/CharacterStats.h"
#include "characters/CharactersContainer.h"
#include "economy/TaskSystemBase.h"
#include "frame/CanvasUIScreens.h"
#include "frame/ClearPrefs.h"
#include "frame/GlobalClick.h"
#include "frame/InstanceCollection.h"
#include "frame/LoadNextLocation.h"
#include "frame/OpenCloseSelf.h"
#include "frame/Portal.h"
#include "frame/PortalUI.h"
#include "platform/camera/Camera.h"
#include "platform/input/Screen.h"
#include "platform/render/ModelRenderer.h"
#include "platform/render/Render.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiRect.h"
#include "scenes/ExitPortal.h"
#include "support/EngineTest.h"
#include "support/Workers.h"

namespace {

constexpr Vec3 kFinalPortal{0, 0, 9};

/// A small island of flat ground: the registry with its location switcher, the screen modes and taps, a camera on
/// the exit portal, a roster whose final portal point stands 9 m ahead, the dispatcher, and two idle colonists near
/// the camp. Maps 1 and 2 are empty scenes, so that the location change can load them.
class ExitPortalScene : public EngineTest {
protected:
    void SetUp() override {
        for (const int index : {1, 2}) Scenes::Register({index, "map " + std::to_string(index), [](SceneAssembly&) {}});
        Screen::Set({540, 960}, {Vec2{0}, Vec2{540, 960}});
        BuildFlatGround();

        SceneObject& services = Root().AddHiddenChild("services");
        registry = &services.Add<InstanceCollection>();
        LoadNextLocation& switcher = services.Add<LoadNextLocation>();
        switcher.clearPrefs = &services.Add<ClearPrefs>();
        registry->_loadNextLocation = switcher;
        services.SetActive(true);

        SceneObject& cameraObject = Root().AddChild("camera", Vec3{0, 9, -8});
        cameraObject.LookAt(kFinalPortal + Vec3{0, 2, 0});
        camera = &cameraObject.Add<Camera>();

        SceneObject& canvas = Root().AddChild("canvas");
        canvas.Add<UiRect>().Stretch();
        screens = &canvas.Add<CanvasUIScreens>();
        screens->_safeZoneDisplay = Filled(canvas);
        registry->_canvasUIScreens = screens;
        Root().AddChild("taps").Add<GlobalClick>();

        SceneObject& rosterObject = Root().AddHiddenChild("roster");
        rosterObject.Add<CharacterStats>();
        roster = &rosterObject.Add<CharactersContainer>();
        roster->IsTest = true;
        roster->_regularPool = rosterObject.Add<RegularCharacterPool>();
        roster->_rewardedPool = rosterObject.Add<RewardedCharacterPool>();
        roster->_finalPortal = Root().AddChild("final portal", kFinalPortal);
        rosterObject.SetActive(true);
        registry->_charactersContainer = roster;

        tasks = &Root().AddChild("tasks").Add<TaskSystemBase>();
        tasks->_chars = roster;
        registry->_taskSystem = tasks;

        exit.emplace(PutExitPortal(Root(), canvas, *roster, *tasks));
        for (const float x : {-2.f, 2.f}) Colonist(static_cast<int>(x > 0), Vec3{x, 0, 0});
        Step();
    }

    static SceneObject& Filled(SceneObject& parent) {
        SceneObject& object = parent.AddChild("hud");
        object.Add<UiRect>().Stretch();
        return object;
    }

    Character& Colonist(int id, Vec3 at) {
        Character& character = AddWorkerParts(Root().AddChild("colonist " + std::to_string(id), at), id);
        roster->InitSceneCharacter(character, false);
        character.State = CharacterState::Idle;
        character.IsEnableToContinueTask = true;
        return character;
    }

    /// A finger on the middle of the arch's opening.
    void TapThePortal() {
        const std::optional<Vec3> point = camera->WorldToScreenPoint(kFinalPortal + Vec3{0, 2, 0});
        ASSERT_TRUE(point.has_value());
        TapAt(Vec2{point->x, point->y});
    }

    bool WindowIsOpen() const { return exit->window._obj->IsActiveSelf(); }

    /// Whether the interface button of that name is shown and can be reached.
    static bool Shows(const std::string& name) {
        Ui::LayOut();
        for (const Ui::Target& target : Ui::Targets()) {
            if (target.name == name && target.reachable) return true;
        }
        return false;
    }

    InstanceCollection* registry = nullptr;
    Camera* camera = nullptr;
    CanvasUIScreens* screens = nullptr;
    CharactersContainer* roster = nullptr;
    TaskSystemBase* tasks = nullptr;
    std::optional<ExitPortal> exit;
};

TEST_F(ExitPortalScene, ATapOpensTheWindowOnlyOnceTheEndPortalIsBuiltAndTheInterfaceIsShown) {
    struct Case {
        const char* what;
        int craftLevel;  // -1: never saved
        bool hideMode;
        bool opens;
    };
    for (const Case& c : {Case{"no craft yet", -1, false, false}, Case{"craft at 0", 0, false, false},
                          Case{"craft built", 1, false, true}, Case{"craft built, interface hidden", 1, true, false}}) {
        SCOPED_TRACE(c.what);
        if (c.craftLevel >= 0) Prefs::SetInt(PortalUI::kEndPortalCraftKey, c.craftLevel);
        if (c.hideMode) screens->DisableUIKeepControl();
        TapThePortal();
        EXPECT_EQ(WindowIsOpen(), c.opens);
        EXPECT_EQ(Shows("portal/confirm"), c.opens);
        if (WindowIsOpen()) exit->window.Close();
        screens->TurnOnNormalMode();
        Prefs::SetInt(PortalUI::kEndPortalCraftKey, 0);
        RunFor(0.5f);  // the open-window flag clears a moment after closing
    }
}

TEST_F(ExitPortalScene, TheButtonSendsEveryoneThroughAndTheLastArrivalLoadsTheOtherMap) {
    Prefs::SetInt(PortalUI::kEndPortalCraftKey, 1);
    Prefs::SetInt(LoadNextLocation::kCurrentMapKey, 1);
    Prefs::SetInt("DaysCounter", 6);
    TapThePortal();
    ASSERT_TRUE(WindowIsOpen());
    TapShown("portal/confirm");
    RunFor(0.3f);
    EXPECT_FALSE(WindowIsOpen()) << "the window steps aside for the walk";
    RunFor(0.4f);  // the roster sends them half a second after the order
    for (const Ref<Character>& character : roster->Characters()) {
        EXPECT_EQ(character->State, CharacterState::OnPortal) << character->Object().Name();
    }

    // They walk the 9 m; the location ends only when both are in.
    float walked = 0;
    while (Scenes::CurrentIndex() != 2 && walked < 30) {
        Step();
        walked += kFrame;
    }
    ASSERT_EQ(Scenes::CurrentIndex(), 2) << "the location did not change";
    EXPECT_GT(walked, 1) << "9 m take a while at a run";
    EXPECT_EQ(Prefs::GetInt(LoadNextLocation::kCurrentMapKey), 2);
    EXPECT_EQ(Prefs::GetInt("DaysCounter"), 6) << "the day number travels on";
    EXPECT_FALSE(Prefs::HasKey(PortalUI::kEndPortalCraftKey)) << "the new island starts without its crafts";
}

TEST_F(ExitPortalScene, TheArchStandsAtTheFinalPortalPointWithItsBackToTheMiddle) {
    SceneObject& arch = exit->portal.Object();
    EXPECT_LT(Distance(arch.Position(), kFinalPortal), 1e-4f);
    EXPECT_NEAR(Dot(arch.Forward(), Vec3{0, 0, 1}), 1, 1e-4f) << "its front, along -z, faces the camp";
    EXPECT_NE(arch.Find<PortalFinishGame>(), nullptr);
    EXPECT_EQ(exit->tappable.Priority(), 9);
    EXPECT_TRUE(exit->tappable.ClickableOnlyWithActiveUI());
}

/// The portal by day and by night from the game's camera and its window over it. Pictures go to the folder in
/// QUILLMERE_PICTURES when it is set.
class ExitPortalPicture : public ExitPortalScene {
protected:
    void SetUp() override {
        if (!Render::CanDraw()) GTEST_SKIP() << "no graphics context can be made here";
        ExitPortalScene::SetUp();
        Screen::Set({540, 1080}, {Vec2{0}, Vec2{540, 1080}});
        // The game's angle, closer in: fov 32, pitch 48.
        camera->_fieldOfView = 32;
        SceneObject& cameraObject = camera->Object();
        const Vec3 target = kFinalPortal + Vec3{0, 1.6f, 0};
        cameraObject.SetPosition(target + Vec3{0, std::sin(Radians(48.f)), -std::cos(Radians(48.f))} * 20.f);
        cameraObject.LookAt(target);
        // The island's ground, lit around the portal as a grown territory lights it.
        Root().AddChild("ground").Add<ModelRenderer>("island", ModelRenderer::Recolour{}, true);
        // The end portal's building, finished, where the way out is.
        SceneObject& building = Root().AddChild("end portal", kFinalPortal);
        building.SetRotation(exit->portal.Object().Rotation());
        building.Add<ModelRenderer>("end_portal_1", ModelRenderer::Recolour{}, true);
        ShaderGlobals::SetVector("_Pos0", Vec4{kFinalPortal, 0});
        ShaderGlobals::SetFloat("_VisDist0", 14);
        Render::SetOverlay([] { Ui::Draw(); });
    }
    void TearDown() override {
        ShaderGlobals::SetFloat("_VisDist0", 0);
        Render::SetOverlay(nullptr);
        Render::SetEnvironment(Environment::Day());
        ExitPortalScene::TearDown();
    }
    static void Save(const char* name) {
        Render::DrawFrame();
        if (const char* folder = std::getenv("QUILLMERE_PICTURES")) Render::SavePng(std::string(folder) + "/" + name);
    }
    /// The average of a colour channel over a box of the picture around a pixel, from the top left.
    static float Average(Vec2 at, int channel) {
        const std::vector<std::uint8_t> pixels = Render::ReadPixels();
        const int width = static_cast<int>(Screen::Size().x);
        float sum = 0;
        int count = 0;
        for (int y = static_cast<int>(at.y) - 6; y <= static_cast<int>(at.y) + 6; ++y) {
            for (int x = static_cast<int>(at.x) - 6; x <= static_cast<int>(at.x) + 6; ++x) {
                sum += pixels.at(static_cast<std::size_t>((y * width + x) * 4 + channel));
                ++count;
            }
        }
        return sum / static_cast<float>(count);
    }
    /// Where the veil's middle is drawn, from the top left.
    Vec2 Veil() const {
        const Vec3 point = *camera->WorldToScreenPoint(kFinalPortal + Vec3{0, 1.6f, -0.1f});
        return {point.x, Screen::Size().y - point.y};
    }
};

TEST_F(ExitPortalPicture, ThePortalByDayAndByNightAndItsWindow) {
    RunFor(0.5f);
    Save("exit_portal_day.png");
    // The veil glows violet: more blue than green in its middle.
    EXPECT_GT(Average(Veil(), 2), Average(Veil(), 1) + 40);

    Render::SetEnvironment(Environment::Night());
    Save("exit_portal_night.png");
    EXPECT_GT(Average(Veil(), 2), Average(Veil(), 1) + 40) << "the veil keeps its light at night";

    Render::SetEnvironment(Environment::Day());
    Prefs::SetInt(PortalUI::kEndPortalCraftKey, 1);
    exit->tappable.Click();
    RunFor(0.5f);
    Save("exit_portal_window.png");
    // The cream page, left of the middle, halfway down.
    EXPECT_GT(Average({60, 700}, 0), 220);
}

}  // namespace
