/*
 * Drives the advice pop-up and the rate-us window through small scenes built under Root(), without
 * a real level. Both fixtures create the objects in SetUp, wire them together by assigning their
 * fields and pass one frame before the test body runs. The tests then make a request, move time on
 * with RunFor and read the outcome from three places: the state of the window, the marks in Prefs
 * and the analytics events. The marks matter most, because they decide whether a later request is
 * shown at all.
 */
#include <string>

#include <gtest/gtest.h>

#include "characters/CharacterStatsWindow.h"
#include "events/PetMoving.h"
#include "frame/AllAnalytics.h"
#include "frame/CameraController.h"
#include "frame/CanvasUIScreens.h"
#include "frame/HudViews.h"
#include "frame/InstanceCollection.h"
#include "frame/OpenCloseSelf.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/clients/Analytics.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Prefs.h"
#include "platform/timing/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Group.h"
#include "platform/ui/Text.h"
#include "platform/ui/Typewriter.h"
#include "services/DialogCraft.h"
#include "services/RateUs.h"
#include "support/EngineTest.h"

namespace {

/// The advice pop-up with advice 7, which shows an object of its own, and advice 3, which shows none; the registry
/// holds the cameras and the screen modes with a character window.
class Advice : public EngineTest {
protected:
    void SetUp() override {
        registry = &Root().AddChild("registry").Add<InstanceCollection>();
        SceneObject& cameras = Root().AddChild("cameras");
        camera = &cameras.Add<CameraController>();
        camera->normalCamera = &cameras.AddChild("normal").Add<VirtualCamera>();
        camera->followerCamera = &cameras.AddChild("follower").Add<VirtualCamera>();
        camera->targetGroup = &cameras.AddChild("group").Add<TargetGroup>();
        registry->_cameraController = camera;
        SceneObject& screensObject = Root().AddChild("screens");
        screens = &screensObject.Add<CanvasUIScreens>();
        SceneObject& windowObject = screensObject.AddChild("character window");
        CharacterStatsWindow& window = windowObject.Add<CharacterStatsWindow>();
        SceneObject& panel = windowObject.AddChild("panel");
        window._panel = &windowObject.Add<OpenCloseSelf>();
        window._panel->_obj = &panel;
        // The character window counts as closed while this panel is inactive, which is the
        // condition the camera test at the end of this fixture relies on.
        panel.SetActive(false);
        screens->_characterWindow = window;
        registry->_canvasUIScreens = screens;

        SceneObject& popUp = Root().AddChild("advice");
        // The pop-up starts inactive, so Shown() is false until a request activates it.
        popUp.SetActive(false);
        dialog = &popUp.Add<DialogCraft>();
        dialog->_popUpWindow = &popUp.Add<Group>();
        dialog->_header = &popUp.AddChild("header").Add<Text>();
        SceneObject& text = popUp.AddChild("text");
        dialog->_textPopUp = &text.Add<Text>();
        dialog->_textPlayer = &text.Add<Typewriter>();
        // Both entries carry a delay of 2 seconds. They differ in the object to look at, so the
        // tests can tell that the delay applies to advice 7 and not to advice 3.
        dialog->_dialogCraftView.push_back({7, "", &Root().AddChild("storage", Vec3{10, 0, 30}), 2});
        dialog->_dialogCraftView.push_back({3, "", {}, 2});
        registry->_dialogCraft = dialog;
        Step();
    }
    // An active pop-up whose group still has zero alpha does not count as shown.
    bool Shown() const { return dialog->Object().IsActive() && dialog->_popUpWindow->_alpha > 0; }

    InstanceCollection* registry = nullptr;
    CameraController* camera = nullptr;
    CanvasUIScreens* screens = nullptr;
    DialogCraft* dialog = nullptr;
};

TEST_F(Advice, ShowsOnceAndLeavesNoWindowBehindTheSecondTime) {
    int closed = 0;
    // Counts the close events; the refused close below must not add to it, so the total stays 1
    // after two calls to ClosePopUp.
    dialog->DialogClosed.Bind(*dialog, [&] { ++closed; });
    dialog->ShowPopUp(3, nullptr);
    // With nothing to show first, the window comes at once, whatever the view's delay says.
    RunFor(0.2f);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(Prefs::GetInt(DialogCraft::ShownKey(3)), 1);
    EXPECT_TRUE(dialog->IsTypeWriting());
    dialog->ClosePopUp();
    EXPECT_TRUE(dialog->Object().IsActive()) << "closing is refused while the text is written out";
    // The text finishes within these four seconds although the pop-up has set the time scale to 0,
    // so the typing must not depend on scaled time.
    RunFor(4);
    dialog->ClosePopUp();
    EXPECT_FALSE(dialog->Object().IsActive());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(closed, 1);

    // The mark written by the first showing blocks this one. The scale has to stay 1 as well, or
    // the game would be paused behind a window nobody can see and close.
    dialog->ShowPopUp(3, nullptr);
    RunFor(1);
    EXPECT_FALSE(dialog->Object().IsActive()) << "an advice already shown keeps the pop-up hidden";
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Advice, AnAdviceWithAnObjectWaitsForTheCamera) {
    dialog->ShowPopUp(7, nullptr);
    // The two checks bracket the 2 second delay: at 1.5 seconds the window is still hidden, at 1.5
    // + 0.7 = 2.2 it is there.
    RunFor(1.5f);
    EXPECT_FALSE(Shown());
    RunFor(0.7f);
    EXPECT_TRUE(Shown());
}

TEST_F(Advice, AnAdviceLeavesTheCameraOnAPetWhenNoCharacterWindowIsOpen) {
    SceneObject& petObject = Root().AddChild("pet");
    PetMoving& pet = petObject.Add<PetMoving>();
    camera->FollowPet(pet);
    dialog->ShowPopUp(3, nullptr);
    // Read straight after the call with no frame between, so the request itself must not take the
    // camera off the pet.
    EXPECT_EQ(camera->State(), CameraState::Follow);
}

/// The rate-us window with five stars and the settings panel.
class RateUsWindow : public EngineTest {
protected:
    void SetUp() override {
        Root().AddChild("analytics").Add<AllAnalytics>();
        SceneObject& holder = Root().AddChild("rate us");
        rateUs = &holder.Add<RateUs>();
        SceneObject& window = holder.AddChild("window");
        window.SetActive(false);
        rateUs->_closeSelf = &holder.Add<OpenCloseSelf>();
        rateUs->_closeSelf->_obj = &window;
        for (int i = 0; i < 5; ++i) rateUs->_star.emplace_back(&window.AddChild("star"));
        rateUs->_rate = &window.AddChild("send").Add<Button>();
        Step();
        // Taking the events empties the list, so whatever the start-up frame sent cannot disturb
        // the counts in the tests.
        Analytics::TakeEvents();
    }
    bool Open() const { return rateUs->_closeSelf->IsWindowOpen(); }

    RateUs* rateUs = nullptr;
};

TEST_F(RateUsWindow, TwoRequestsOpenOneWindowAndARatedGameAsksNoMore) {
    // The three requests arrive before any time passes. The first one wins: key 1 is marked, key 2
    // stays 0, and a single show event is sent.
    rateUs->ShowRateUs(1);
    rateUs->ShowRateUs(1);
    rateUs->ShowRateUs(2);
    RunFor(3.5f);
    EXPECT_TRUE(Open());
    EXPECT_EQ(Prefs::GetInt(RateUs::ShownKey(1)), 1);
    EXPECT_EQ(Prefs::GetInt(RateUs::ShownKey(2)), 0);
    const auto shown = Analytics::TakeEvents();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].name, "rate_us_show");

    rateUs->SetStars(4);
    rateUs->BtnGoRateUs();
    EXPECT_FALSE(Open());
    EXPECT_EQ(Prefs::GetInt(SettingsWindow::kGameRatedKey), 1);
    const auto rated = Analytics::TakeEvents();
    ASSERT_EQ(rated.size(), 1u);
    EXPECT_EQ(rated[0].params.at("result"), AnalyticsValue{std::string{"4 stars"}});
    // Request 2 was never marked as shown, so what refuses it here is the rated mark and not its
    // own key.
    rateUs->ShowRateUs(2);
    RunFor(3.5f);
    EXPECT_FALSE(Open());
}

}  // namespace
