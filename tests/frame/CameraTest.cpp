/*
 * Drives the camera code through simulated frames and touches, and reads the results from the
 * camera objects. One fixture covers zoom limits by level, the glide home and the home button; the
 * other covers switching between the normal and the follower camera by priority. The last tests
 * check the saved camera position, both as text and when it is loaded back. The SetUp functions
 * only wire objects together, so a test that needs start-up work to have run must call Step
 * itself, after writing any prefs that work reads.
 */
#include <gtest/gtest.h>

#include "events/PetMoving.h"
#include "frame/BackHomeButton.h"
#include "frame/CameraController.h"
#include "frame/CanvasUIScreens.h"
#include "frame/EventManager.h"
#include "frame/FadingManager.h"
#include "frame/InstanceCollection.h"
#include "frame/PanZoom.h"
#include "frame/PanZoomPersp.h"
#include "platform/camera/TouchCamera.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/input/Input.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Button.h"
#include "support/EngineTest.h"

namespace {

// Shared by the camera rig and the home marker, so every test starts at distance zero from home.
constexpr Vec3 kHome{0, 40, -29};

class PanAndZoom : public EngineTest {
protected:
    void SetUp() override {
        SceneObject& rig = Root().AddChild("touch camera", kHome);
        camera = &rig.Add<VirtualCamera>();
        camera->_fieldOfView = 30;
        touch = &rig.Add<TouchCamera>();
        touch->SetZoomLimits(16, 30);
        home = &Root().AddChild("home", kHome);
        persp = &Root().AddChild("pan zoom").Add<PanZoomPersp>();
        persp->touchCamera = touch;
        persp->home = home;
        // Entry 0 belongs to level 1, so level 3 gives 42 and level 10 gives 56.
        persp->_maxFovLevels = {30, 40, 42, 44, 46, 48, 50, 52, 54, 56};
    }

    VirtualCamera* camera = nullptr;
    TouchCamera* touch = nullptr;
    SceneObject* home = nullptr;
    PanZoomPersp* persp = nullptr;
};

TEST_F(PanAndZoom, StartsAtTheSavedLevelsWidthWithoutWidening) {
    // Has to be saved before Step, because the level is read at start. The view then takes the
    // third entry, 42, at once and does not animate from 30.
    Prefs::SetInt(FadingManager::kLevelKey, 3);
    Step();
    EXPECT_EQ(camera->_fieldOfView, 42);
    EXPECT_EQ(touch->_highestFieldOfView, 42);
    EXPECT_FALSE(persp->IsWidening());
}

TEST_F(PanAndZoom, ALevelPastTheTableTakesItsLastEntry) {
    Step();
    // Level 12 is past the ten entries and is held to the tenth, 56.
    persp->LevelUpCamera(12, true);
    EXPECT_EQ(persp->ZoomMax(), 56);
    persp->LevelUpCamera(0, true);
    EXPECT_EQ(persp->ZoomMax(), 30) << "a level below the table takes its first entry";
}

TEST_F(PanAndZoom, ALevelUpWidensTheViewOverTwoSeconds) {
    Step();
    ASSERT_EQ(camera->_fieldOfView, 30);
    // Going from 30 to 40 in two seconds is 5 degrees a second, so the view is near 35 after one
    // second. The limit jumps to 40 right away, while the view itself follows.
    persp->LevelUpCamera(2, true);
    EXPECT_EQ(touch->_highestFieldOfView, 40) << "the limit at once";
    RunFor(1);
    EXPECT_NEAR(camera->_fieldOfView, 35, 0.2f);
    RunFor(1.1f);
    EXPECT_FALSE(persp->IsWidening());
    EXPECT_GE(camera->_fieldOfView, 40);
    // The widening stops on the first frame that reaches 40, so it may pass it by up to 5 * kFrame
    // degrees.
    EXPECT_LT(camera->_fieldOfView, 40 + 5 * kFrame + 1e-3f) << "at most one frame's step past it";
}

TEST_F(PanAndZoom, ATouchStopsTheGlideHome) {
    Step();
    touch->Object().SetPosition(kHome + Vec3{30, 0, 0});
    persp->SeeToHome();
    // Long enough to be moving and too short to arrive, so the touch lands in the middle of the
    // glide.
    RunFor(0.3f);
    Input::QueueTouch(0, TouchPhase::Began, {100, 100});
    Step();
    const Vec3 stopped = touch->Object().Position();
    EXPECT_FALSE(persp->IsGoingHome());
    Input::QueueTouch(0, TouchPhase::Ended, {100, 100});
    // After the finger lifts, a full second passes without movement: the touch cancels the glide
    // and does not just pause it.
    RunFor(1);
    EXPECT_EQ(touch->Object().Position(), stopped);
    EXPECT_GT(stopped.x, kHome.x);
}

TEST_F(PanAndZoom, TheHomeButtonShowsBeyondTwelveMetres) {
    SceneObject& holder = Root().AddChild("home button holder");
    // Kept inactive until panZoom and button are set, so the component never starts with empty
    // references.
    holder.SetActive(false);
    BackHomeButton& back = holder.Add<BackHomeButton>();
    back.panZoom = persp;
    back.button = &holder.AddChild("button").Add<Button>();
    holder.SetActive(true);
    Step();
    // The border itself does not count: at 12.0 the button stays hidden, at 12.01 it shows. The
    // shown case comes last because the click below needs a visible button.
    for (const auto& [away, shown] : {std::pair{12.0f, false}, std::pair{12.01f, true}}) {
        touch->Object().SetPosition(kHome + Vec3{0, 0, away});
        // The distance is checked at intervals and not every frame, so the test waits a little
        // longer than one interval.
        RunFor(BackHomeButton::kCheckSeconds + 0.1f);
        EXPECT_EQ(back.button->Object().IsActiveSelf(), shown) << away;
    }
    // The click hides the button at once, without waiting for the next distance check, and the
    // glide ends exactly on the home position.
    back.button->Click();
    EXPECT_FALSE(back.button->Object().IsActiveSelf());
    RunFor(1.1f);
    EXPECT_EQ(touch->Object().Position(), kHome);
}

class CameraModes : public EngineTest {
protected:
    void SetUp() override {
        SceneObject& services = Root().AddChild("services");
        // The rescue test raises its death events through EventManager::Instance, so the manager
        // has to exist in this scene.
        services.Add<EventManager>();
        InstanceCollection& registry = services.Add<InstanceCollection>();
        registry._canvasUIScreens = &services.Add<CanvasUIScreens>();
        SceneObject& normalObject = Root().AddChild("normal", {3, 40, -20});
        normal = &normalObject.Add<VirtualCamera>();
        // Priority 1 makes the normal camera the live one from the start; the mode switches swap 1
        // and 0 between the two cameras.
        normal->SetPriority(1);
        follower = &Root().AddChild("follower", {10, 50, 10}).Add<VirtualCamera>();
        group = &Root().AddChild("group").Add<TargetGroup>();
        input = &normalObject.Add<TouchCameraInput>();
        controller = &Root().AddChild("cameras").Add<CameraController>();
        controller->normalCamera = normal;
        controller->followerCamera = follower;
        controller->targetGroup = group;
        controller->crystalPosition = &Root().AddChild("crystal point", {0, 0, 6});
    }

    VirtualCamera* normal = nullptr;
    VirtualCamera* follower = nullptr;
    TargetGroup* group = nullptr;
    TouchCameraInput* input = nullptr;
    CameraController* controller = nullptr;
};

TEST_F(CameraModes, TheNormalCameraAlreadyLiveDoesNotJump) {
    const Vec3 before = normal->Object().Position();
    controller->TurnOnNormalCamera();
    // Returning from the follower moves the normal camera to the follower's place. Doing so when
    // it is already live would make the view jump.
    EXPECT_EQ(normal->Object().Position(), before);
    EXPECT_EQ(controller->State(), CameraState::Normal);
}

TEST_F(CameraModes, LosingTheLastFollowedCharacterReturnsAtTheFollowersPlace) {
    // Lets the controller start before any death is reported, so that it can react to the events
    // below.
    Step();
    controller->TurnOnFollowCamera(false);
    EXPECT_EQ(controller->State(), CameraState::Follow);
    EXPECT_EQ(follower->Priority(), 1);
    EXPECT_EQ(normal->Priority(), 0);
    EXPECT_FALSE(input->IsEnabled()) << "no drag while an event is followed";
    SceneObject& a = Root().AddChild("a", {5, 0, 5});
    SceneObject& b = Root().AddChild("b", {7, 0, 5});
    group->Add(a);
    group->Add(b);
    // The first death leaves b in the group, so following goes on. Only the second one empties the
    // group and brings the normal camera back.
    EventManager::Instance->CharDiedDueRescueMission(a);
    EXPECT_EQ(controller->State(), CameraState::Follow);
    EventManager::Instance->CharDiedDueRescueMission(b);
    EXPECT_EQ(controller->State(), CameraState::Normal);
    EXPECT_EQ(normal->Priority(), 1);
    const Vec3 followerAt = follower->Object().Position();
    // Only x and z are taken over from the follower. The height stays at the normal camera's 40,
    // although the follower was placed at 50.
    EXPECT_EQ(normal->Object().Position(), Vec3(followerAt.x, 40, followerAt.z));
    EXPECT_EQ(follower->_screenY, 0.5f);
}

TEST_F(CameraModes, FollowingACharacterFramesItLowAndSwitchesWithoutLeavingFollow) {
    SceneObject& a = Root().AddChild("a");
    SceneObject& b = Root().AddChild("b");
    controller->FollowForChar(a, 1);
    EXPECT_EQ(follower->_screenY, CameraController::kOneCharacterScreenY);
    controller->FollowForChar(b, 2);
    // The new character replaces the old one in the group; with both inside, the camera would
    // frame the space between them.
    EXPECT_FALSE(group->Contains(a));
    EXPECT_TRUE(group->Contains(b));
    EXPECT_EQ(controller->State(), CameraState::Follow);
    EXPECT_TRUE(input->IsEnabled()) << "a tapped character does not block the control";
}

TEST_F(CameraModes, FollowingAPetFramesItAloneAndBlocksTheControl) {
    Step();
    // Starts from a followed character, so that the single member counted below proves that the
    // pet pushed it out.
    controller->FollowForChar(Root().AddChild("a"), 1);
    PetMoving& pet = Root().AddChild("pet", {4, 0, 9}).Add<PetMoving>();
    controller->FollowPet(pet);
    EXPECT_EQ(controller->State(), CameraState::Follow);
    EXPECT_EQ(group->Members().size(), 1u);
    EXPECT_TRUE(group->Contains(pet.Object()));
    EXPECT_EQ(follower->Priority(), 1);
    EXPECT_EQ(normal->Priority(), 0);
    EXPECT_FALSE(input->IsEnabled()) << "a followed pet blocks the drag";
}

TEST_F(CameraModes, LookAtObjectPutsTheViewCentreOnTheTarget) {
    const SceneObject& target = Root().AddChild("chest", {12, 0, 30});
    controller->LookAtObject(target, 0.5f);
    RunFor(0.6f);
    // The camera looks down at an angle, so it stands kLookAtBack behind the target in z, directly
    // in line in x, and keeps its height of 40.
    EXPECT_EQ(normal->Object().Position(), Vec3(12, 40, 30 - CameraController::kLookAtBack));
}

TEST(SavedCameraPosition, ReadsOnlyWhatItWrites) {
    EXPECT_EQ(PanZoom::PositionText({12.5f, 30, -4.1f}), "(12.5, 30.0, -4.1)");
    EXPECT_EQ(PanZoom::ParsePositionText("(12.5, 30.0, -4.1)"), Vec3(12.5f, 30, -4.1f));
    // Rejected are empty text, too few numbers, letters, decimal commas, which split into six
    // parts, and "nan", which common number parsers accept but which would ruin a position.
    for (const char* bad : {"", "(1.0, 2.0)", "(a, 2.0, 3.0)", "(1,0, 2,0, 3,0)", "(nan, 1.0, 2.0)"}) {
        EXPECT_FALSE(PanZoom::ParsePositionText(bad).has_value()) << bad;
    }
}

class SavedView : public EngineTest {};

TEST_F(SavedView, AnUnreadablePositionLeavesTheCameraWhereItIs) {
    SceneObject& view = Root().AddChild("view", {1, 2, 3});
    PanZoom& panZoom = Root().AddChild("pan zoom").Add<PanZoom>();
    panZoom.virtualCameraGame = &view;
    // Two numbers where three are needed: nothing is applied, not even the two that can be read.
    Prefs::SetString(PanZoom::kPositionKey, "(4.0, 5.0)");
    panZoom.LoadCameraPosition();
    EXPECT_EQ(view.Position(), Vec3(1, 2, 3));
    Prefs::SetString(PanZoom::kPositionKey, "(4.0, 5.0, 6.0)");
    // The zoom is stored under its own key and comes back in orthographicSize.
    Prefs::SetFloat(PanZoom::kZoomKey, 33);
    panZoom.LoadCameraPosition();
    EXPECT_EQ(view.Position(), Vec3(4, 5, 6));
    EXPECT_EQ(panZoom.orthographicSize, 33);
}

}  // namespace
