/*
 * Tests how taps are shared between the map's interface and the world behind it, and draws that
 * interface over the island. The first fixture builds a bare scene by hand, with a camera, a chest
 * and a canvas, and counts the taps that reach the chest. The second loads the real map and saves
 * pictures of it with the banner, a speech bubble and a window.
 */
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "characters/CharactersContainer.h"
#include "frame/ActionMessage.h"
#include "frame/CanvasUIScreens.h"
#include "frame/DialogueUI.h"
#include "frame/IClickable.h"
#include "frame/OpenCloseSelf.h"
#include "frame/PopUp.h"
#include "platform/camera/Camera.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"
#include "platform/render/Render.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiRect.h"
#include "scenes/GameScenes.h"
#include "scenes/Interface.h"
#include "support/EngineTest.h"

namespace {

// Lives outside the fixture so that the chest can reach it; SetUp puts it back to 0, because it
// outlasts each test.
int g_chestOpened = 0;

class Chest : public Component, public IClickable {
public:
    int Priority() const override { return 6; }
    // Lets the chest take taps in the bare world, with no window or other active interface needed.
    bool ClickableOnlyWithActiveUI() const override { return false; }
    void Click() override { ++g_chestOpened; }
};

/// The map's interface over a chest straight ahead of the camera, in the middle of a 540 x 1080 screen.
class MapInterfaceTest : public EngineTest {
protected:
    static constexpr Vec2 kMiddle{270, 540};

    void SetUp() override {
        g_chestOpened = 0;
        Screen::Set({540, 1080}, {Vec2{0}, Vec2{540, 1080}});
        Root().AddChild("camera").Add<Camera>();
        // Eight units straight ahead of a camera left at its default place, so a tap on kMiddle
        // meets the sphere. The collider's layer matters too: it is the one for things that can be
        // clicked.
        SceneObject& chest = Root().AddChild("chest", {0, 0, 8});
        chest.Add<SphereCollider>(1.f).SetLayer(Layers::Index("clickable"));
        chest.Add<Chest>();
        SceneObject& canvas = Root().AddChild("interface");
        canvas.Add<UiRect>();
        canvas.Add<Canvas>();
        SceneObject& hud = canvas.AddChild("hud");
        hud.Add<UiRect>().Stretch();
        CanvasUIScreens& screens = canvas.Add<CanvasUIScreens>();
        // Names the part that event modes switch off. Only the HUD goes in here, so whatever must
        // stay visible in a raid has to hang elsewhere under the canvas.
        screens._safeZoneDisplay = hud;
        PutMapInterface(Root(), canvas, screens);
        Step();
    }
    void Tap(std::string_view name) { TapShown(name); }
};

TEST_F(MapInterfaceTest, AWindowsBackdropSwallowsTapsAndItsCloseButtonClosesIt) {
    OpenCloseSelf& window = BuildWindow(Root(), "settings", "Common/close", {460, 520});
    window._ignoreUiOpen = true;  // so that only the backdrop stands between the finger and the world
    Step();
    TapAt(kMiddle);
    EXPECT_EQ(g_chestOpened, 1) << "the world takes taps with no window open";

    window.Open();
    Step();
    TapAt(kMiddle + Vec2{0, 400});  // on the backdrop above the window
    EXPECT_EQ(g_chestOpened, 1);
    Tap("settings/close");
    EXPECT_FALSE(window.IsWindowOpen());
    TapAt(kMiddle);
    // The tap that counted at the start counts again, from 1 to 2, so closing the window must take
    // its backdrop away as well.
    EXPECT_EQ(g_chestOpened, 2);
}

TEST_F(MapInterfaceTest, OnlyTutorialStepsCountAsSteps) {
    SceneObject& hud = *Root().FindDescendant("hud");
    // The last argument says whether the pop-up is a tutorial step, and _noTutor holds its
    // opposite.
    EXPECT_TRUE(BuildPopUp(hud, "hint", Vec2{0.5f}, Vec2{0}, {200, 80}, false)._noTutor);
    EXPECT_FALSE(BuildPopUp(hud, "step", Vec2{0.5f}, Vec2{0}, {200, 80}, true)._noTutor);
}

TEST_F(MapInterfaceTest, EventsHideTheHudButNotTheBanner) {
    CanvasUIScreens& screens = *Scenes::FindFirst<CanvasUIScreens>();
    ActionMessage& banner = *Scenes::FindFirst<ActionMessage>();
    screens.TurnOnRaidMode();
    banner.ShowMessage(ActionType::CaveEnable);
    // Reads the HUD's own switch, which raid mode must have turned off itself.
    EXPECT_FALSE(Root().FindDescendant("hud")->IsActiveSelf());
    EXPECT_TRUE(Root().FindDescendant("banner")->IsActive());
    TapAt(kMiddle);
    EXPECT_EQ(g_chestOpened, 1) << "the banner lets taps through";
}

/// The first island with its interface: the banner, a worker's speech bubble, then a window open.
class MapPicture : public EngineTest {};

TEST_F(MapPicture, AWindowTheBannerAndABubbleOverTheIsland) {
    if (!Render::CanDraw()) GTEST_SKIP() << "no graphics context can be made here";
    Screen::Set({540, 1080}, {Vec2{0}, Vec2{540, 1080}});
    Render::SetOverlay([] { Ui::Draw(); });
    GameScenes::RegisterAll();
    Prefs::SetInt(CharactersContainer::kIsLevelFirstSpawnKey, 1);
    Scenes::Load(Scenes::IndexOf("map_1"));
    // Load only asks for the scene: the first step ends with the switch, and the second runs the
    // new scene's first frame, after which its objects can be found.
    Step();
    Step();
    DialogueUI& bubble = *Root().FindDescendant("person 0")->FindInChildren<DialogueUI>(true);
    Scenes::FindFirst<ActionMessage>()->ShowMessage(ActionType::PartyEnable);
    Step();
    bubble.PlayTextMessage("More wood!", 5);
    RunFor(1);
    // World canvases follow the camera that the renderer is to hand them; until it does, the test does.
    Ui::SetWorldCamera(Camera::Main()->ViewProjection(Screen::Size()));
    // Lays the interface out again with the camera just given; without it the bubble would be
    // drawn from the layout made before.
    Ui::LayOut();
    Render::DrawFrame();
    if (const char* folder = std::getenv("QUILLMERE_PICTURES")) Render::SavePng(std::string(folder) + "/map_ui.png");
    SceneObject* page = nullptr;
    BuildWindow(Root(), "craft", "Common/ok", {500, 760}, &page).Open();
    RunFor(0.5f);
    Render::DrawFrame();
    if (const char* folder = std::getenv("QUILLMERE_PICTURES")) Render::SavePng(std::string(folder) + "/window.png");
    const std::vector<std::uint8_t> pixels = Render::ReadPixels();
    // Row 600, column 40 in rows of 540 pixels with four bytes each: (600 x 540 + 40) x 4 =
    // 1296160, the red byte of that pixel.
    const std::size_t at = (600u * 540u + 40u) * 4u;
    EXPECT_GT(pixels.at(at), 230) << "the cream page";
    // The overlay belongs to the renderer and not to this scene, so it is taken off before the
    // next test draws.
    Render::SetOverlay(nullptr);
}

}  // namespace
