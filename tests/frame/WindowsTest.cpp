/*
 * Checks what the UI does to the rest of the game, on scenes built by hand from a few objects. The
 * first fixture has two windows that share one stored flag and one touch camera, so a test can see
 * how closing one acts on the other. The second swaps canvas modes on a single screens object and
 * reads back the HUD, the icon and the drag. Both set up their objects and run one frame before a
 * test begins; delayed effects are then reached with RunFor.
 */
#include <functional>

#include <gtest/gtest.h>

#include "frame/CanvasUIScreens.h"
#include "frame/FadingPanel.h"
#include "frame/OpenCloseSelf.h"
#include "frame/PopUp.h"
#include "platform/camera/TouchCamera.h"
#include "platform/storage/Prefs.h"
#include "platform/timing/Time.h"
#include "platform/ui/Group.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "support/EngineTest.h"

namespace {

// Reads the stored value afresh at each call, so it shows a change made by either window or by the
// test itself.
int UiIsOpen() { return Prefs::GetInt(OpenCloseSelf::kUiIsOpenKey); }

class Windows : public EngineTest {
protected:
    void SetUp() override {
        _drag = &Root().AddChild("touch camera").Add<TouchCameraInput>();
        _first = &MakeWindow("first");
        _second = &MakeWindow("second");
        Step();
    }
    // The component sits on the holder and the panel it shows is a child, so hiding the panel
    // leaves the window's own object active. The panel is hidden first, so the window starts
    // closed.
    OpenCloseSelf& MakeWindow(const std::string& name) {
        SceneObject& holder = Root().AddChild(name);
        SceneObject& panel = holder.AddChild("panel");
        panel.SetActive(false);
        OpenCloseSelf& window = holder.Add<OpenCloseSelf>();
        window._obj = panel;
        return window;
    }

    TouchCameraInput* _drag = nullptr;
    OpenCloseSelf* _first = nullptr;
    OpenCloseSelf* _second = nullptr;
};

TEST_F(Windows, OpeningRaisesTheFlagAndClosingClearsItAQuarterSecondLater) {
    int opened = 0;
    int closed = 0;
    _first->IsOpen.Bind(*_first, [&opened] { ++opened; });
    _first->IsClose.Bind(*_first, [&closed] { ++closed; });
    SceneObject& part = _first->_obj->AddChild("sub-panel");
    _first->_objToCloseBeforeSelfClose.push_back(part);

    _first->BtnOpenClose();
    EXPECT_TRUE(_first->IsWindowOpen());
    EXPECT_EQ(UiIsOpen(), 1);
    EXPECT_FALSE(_drag->IsEnabled());
    EXPECT_EQ(opened, 1);

    _first->BtnOpenClose();
    EXPECT_FALSE(_first->IsWindowOpen());
    // Asks for the part's own switch: its parent panel is closed too, so a check of the whole
    // chain would pass even if the list were ignored.
    EXPECT_FALSE(part.IsActiveSelf());
    EXPECT_EQ(closed, 1) << "raised at once";
    EXPECT_TRUE(_drag->IsEnabled());
    // 0.2 s falls short of the quarter second, and the further 0.1 s makes 0.3 s and passes it.
    RunFor(0.2f);
    EXPECT_EQ(UiIsOpen(), 1) << "still, so that the closing tap stays off the world";
    RunFor(0.1f);
    EXPECT_EQ(UiIsOpen(), 0);
}

TEST_F(Windows, AWindowOpenedWithinTheQuarterSecondKeepsTheFlag) {
    _first->Open();
    _first->Close();
    Step();
    _second->Open();
    // The first window's clear falls due about 0.25 s after its close, well inside this run, so
    // the flag has outlived it when it is read.
    RunFor(0.5f);
    EXPECT_EQ(UiIsOpen(), 1) << "the first window's delayed clear must not free the world under the second";
    _second->Close();
    RunFor(0.3f);
    EXPECT_EQ(UiIsOpen(), 0);
}

TEST_F(Windows, AWindowThatIgnoresTheFlagStillStopsTheDrag) {
    _first->_ignoreUiOpen = true;
    // Set to 0 by hand, so that the 0 read after Open shows that this window did not raise the
    // flag.
    Prefs::SetInt(OpenCloseSelf::kUiIsOpenKey, 0);
    _first->Open();
    EXPECT_EQ(UiIsOpen(), 0);
    EXPECT_FALSE(_drag->IsEnabled());
    Prefs::SetInt(OpenCloseSelf::kUiIsOpenKey, 1);  // another's
    _first->Close();
    RunFor(0.3f);
    EXPECT_EQ(UiIsOpen(), 1);
}

TEST_F(Windows, TheClearWaitsForGameTime) {
    _first->Open();
    _first->Close();
    Time::SetScale(0);
    // Four times the delay, yet the flag stays up while the time scale is 0. The clear comes only
    // once the scale is back at 1.
    RunFor(1);
    EXPECT_EQ(UiIsOpen(), 1);
    Time::SetScale(1);
    RunFor(0.3f);
    EXPECT_EQ(UiIsOpen(), 0);
}

// An empty component on an object of its own. It carries the closing routine, which therefore goes
// on when the bubble is destroyed.
class Runner : public Component {};

TEST_F(Windows, APopUpShowsItsTextAndHidesOnItsOwnAfterItsTime) {
    SceneObject& bubble = Root().AddChild("bubble");
    SceneObject& label = bubble.AddChild("text");
    label.Add<UiRect>();
    PopUp& popUp = bubble.Add<PopUp>();
    popUp._noTutor = true;
    popUp._text = label.Add<Text>();
    Runner& caller = Root().AddChild("caller").Add<Runner>();
    Step();
    popUp.Show("Tap the tree");
    EXPECT_TRUE(bubble.IsActiveSelf());
    EXPECT_EQ(popUp._text->Value(), "Tap the tree");
    popUp.Hide();
    EXPECT_FALSE(bubble.IsActiveSelf());

    popUp.Show("again");
    caller.StartRoutine(PopUp::CloseSelfAfter(popUp, 2));
    // 1.9 s is just short of the 2 s asked for; the next 0.2 s passes it.
    RunFor(1.9f);
    EXPECT_TRUE(bubble.IsActiveSelf());
    RunFor(0.2f);
    EXPECT_FALSE(bubble.IsActiveSelf());

    popUp.Show("once more");
    caller.StartRoutine(PopUp::CloseSelfAfter(popUp, 1));
    bubble.Destroy();
    RunFor(1.2f);  // the routine finds the bubble gone and does nothing
}

class Modes : public EngineTest {
protected:
    void SetUp() override {
        _drag = &Root().AddChild("touch camera").Add<TouchCameraInput>();
        _screens = &Root().AddChild("screens").Add<CanvasUIScreens>();
        _screens->_safeZoneDisplay = Root().AddChild("hud");
        _screens->_iconBlockControl = Root().AddChild("blocked");
        _screens->_iconBlockControl->SetActive(false);
        Step();
    }
    TouchCameraInput* _drag = nullptr;
    CanvasUIScreens* _screens = nullptr;
};

TEST_F(Modes, EachModeSetsTheHudTheIconAndTheDrag) {
    // In every row the icon and the drag are opposites: the blocked icon shows exactly where the
    // drag is off.
    struct Case {
        const char* name;
        std::function<void(CanvasUIScreens&)> turn;
        CanvasMode mode;
        bool hud, blocked, drag;
    } cases[] = {
        {"explorer", [](CanvasUIScreens& screens) { screens.TurnExplorerEventMode(); }, CanvasMode::HideMode, false,
         false, true},
        {"boss", [](CanvasUIScreens& screens) { screens.TurnOnBossMode(); }, CanvasMode::HideMode, false, true, false},
        {"raid", [](CanvasUIScreens& screens) { screens.TurnOnRaidMode(); }, CanvasMode::HideMode, false, false, true},
        {"rescue", [](CanvasUIScreens& screens) { screens.TurnOnRescueMode(); }, CanvasMode::HideMode, false, true,
         false},
        {"start", [](CanvasUIScreens& screens) { screens.TurnOnStartMode(); }, CanvasMode::HideMode, false, false,
         true},
        {"character window", [](CanvasUIScreens& screens) { screens.DisableNormalUI(); }, CanvasMode::HideMode, false,
         true, false},
        {"cheats", [](CanvasUIScreens& screens) { screens.DisableUIKeepControl(); }, CanvasMode::HideMode, false, false,
         true},
    };
    for (const Case& c : cases) {
        c.turn(*_screens);
        EXPECT_EQ(_screens->GetCanvasMode(), c.mode) << c.name;
        EXPECT_EQ(_screens->_safeZoneDisplay->IsActiveSelf(), c.hud) << c.name;
        EXPECT_EQ(_screens->_iconBlockControl->IsActiveSelf(), c.blocked) << c.name;
        EXPECT_EQ(_drag->IsEnabled(), c.drag) << c.name;
        // Going back to normal after each row gives the next one the same start, and proves the
        // way back from every mode.
        _screens->TurnOnNormalMode();
        EXPECT_EQ(_screens->GetCanvasMode(), CanvasMode::NormalMode);
        EXPECT_TRUE(_screens->_safeZoneDisplay->IsActiveSelf());
        EXPECT_FALSE(_screens->_iconBlockControl->IsActiveSelf());
        EXPECT_TRUE(_drag->IsEnabled()) << "back on after " << c.name;
    }
}

TEST_F(Modes, AFadeEndsOnItsValueAndThenBlocksTouches) {
    SceneObject& panel = Root().AddChild("panel");
    panel.Add<UiRect>();
    Group& group = panel.Add<Group>(0.f);
    // Turned off by hand, so that the true at the end can only come from the fade.
    group._blocksInput = false;
    FadingPanel& fading = panel.Add<FadingPanel>();
    fading._group = group;
    fading.FadeOut(1, 1);
    RunFor(0.5f);
    fading.FadeIn(0, 0.75f);  // replaces the first, which never completes
    // The run ends 1.3 s after the first fade began, past its 1 s, so a first fade still alive
    // would have shown in the alpha.
    RunFor(0.8f);
    EXPECT_EQ(group._alpha, 0);
    EXPECT_TRUE(group._blocksInput);
}

}  // namespace
