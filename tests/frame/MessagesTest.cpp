/*
 * Checks two displays of short messages: the bubble over a unit, run by DialogueUI, and the HUD
 * banner, run by ActionMessage. Each fixture builds a small object tree, wires the component's
 * fields by hand and steps one frame, which leaves the display hidden. The tests then play
 * messages and move time on to see the display appear, hold and go away again. Most waits are set
 * a little before or after the moment of a change.
 */
#include <gtest/gtest.h>

#include "frame/ActionMessage.h"
#include "frame/DialogueUI.h"
#include "platform/render/ParticleEffect.h"
#include "platform/text/Localization.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Group.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "support/EngineTest.h"

namespace {

/// A unit's speech display: a world canvas with the bubble and its text, and the eye icon.
class Bubbles : public EngineTest {
protected:
    void SetUp() override {
        SceneObject& display = Root().AddChild("speech");
        display.Add<UiRect>();
        display.Add<Canvas>(0, true);
        SceneObject& bubble = display.AddChild("bubble");
        _bubble = &bubble.Add<UiRect>();
        bubble.SetActive(false);
        SceneObject& text = bubble.AddChild("text");
        text.Add<UiRect>();
        _dialogue = &display.Add<DialogueUI>();
        _dialogue->_tooltip = *_bubble;
        _dialogue->_text = text.Add<Text>();
        _dialogue->_eyeIcon = display.AddChild("eye");
        _dialogue->_emotionSpawnPoint = display.AddChild("emotion");
        // The first frame hides the display, so Shown() is false until a test plays something.
        Step();
    }
    bool Shown() const { return _dialogue->Object().IsActiveSelf(); }

    DialogueUI* _dialogue = nullptr;
    UiRect* _bubble = nullptr;
};

TEST_F(Bubbles, APhraseGrowsStaysAndShrinksAway) {
    EXPECT_FALSE(Shown()) << "hidden at its first frame";
    _dialogue->PlayTextMessage("Wood!", 3);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(_bubble->Scale(), 0);
    // The phrase lasts 3 s: fully grown by 0.35 s, still shown at 0.35 + 2.5 = 2.85 s, and gone at
    // 3.15 s.
    RunFor(0.35f);
    EXPECT_FLOAT_EQ(_bubble->Scale(), 1);
    RunFor(2.5f);
    EXPECT_TRUE(Shown());
    RunFor(0.3f);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(_bubble->Object().IsActiveSelf());
}

TEST_F(Bubbles, APhraseSaidBeforeTheFirstFrameIsKept) {
    SceneObject& unit = Root().AddChild("unit");
    SceneObject& bubble = unit.AddChild("bubble");
    // Just the bubble is wired here, so the phrase also has to play without a text or an eye icon.
    DialogueUI& dialogue = unit.Add<DialogueUI>();
    dialogue._tooltip = bubble.Add<UiRect>();
    // Said before any Step: the hiding done at the first frame must not swallow a phrase already
    // under way.
    dialogue.PlayTextMessage("Hello!", 2);
    Step();
    EXPECT_TRUE(unit.IsActiveSelf());
    RunFor(2.2f);
    EXPECT_FALSE(unit.IsActiveSelf());
}

TEST_F(Bubbles, TheEyeHoldsTheBubbleUntilItIsHidden) {
    _dialogue->ShowIconEye();
    _dialogue->PlayTextMessage("Follow me", 1);
    // The phrase's single second is over by now, so the eye alone keeps the display up. Once the
    // eye is hidden, the display goes without a further message.
    RunFor(1.5f);
    EXPECT_TRUE(Shown()) << "the eye holds off the hide";
    _dialogue->HideIconEye();
    RunFor(0.2f);
    EXPECT_FALSE(Shown());
}

TEST_F(Bubbles, WithMessagesOffOnlyTheEyeShows) {
    // The switch stops text messages but leaves the eye icon working.
    _dialogue->_showMessage = false;
    _dialogue->PlayTextMessage("nothing", 2);
    EXPECT_FALSE(Shown());
    _dialogue->ShowIconEye();
    EXPECT_TRUE(Shown());
}

TEST_F(Bubbles, ANewEmotionReplacesTheOldOne) {
    // Each call adds a new child, so one child after two plays shows that the first spark was
    // removed.
    const Template<ParticleEffect> spark = [](SceneObject& parent) -> ParticleEffect& {
        return parent.AddHiddenChild("spark").Add<ParticleEffect>(ParticleSettings{});
    };
    SceneObject& spawn = *_dialogue->_emotionSpawnPoint;
    _dialogue->PlayEmotion(spark, 2);
    _dialogue->PlayEmotion(spark, 2);
    // The count is taken after a frame, which gives the replaced spark time to leave the tree.
    Step();
    EXPECT_EQ(spawn.ChildCount(), 1);
    EXPECT_FALSE(_bubble->Object().IsActiveSelf()) << "an emotion shows no text bubble";
    RunFor(2.3f);
    EXPECT_EQ(spawn.ChildCount(), 0);
    EXPECT_FALSE(Shown());
}

// A HUD banner with its text. The ActionMessage sits on an object of its own, so hiding the banner
// does not hide the component that has to show it again.
class Banner : public EngineTest {
protected:
    void SetUp() override {
        SceneObject& canvas = Root().AddChild("hud");
        canvas.Add<UiRect>();
        canvas.Add<Canvas>();
        SceneObject& banner = canvas.AddChild("banner");
        // The banner rests at y = -200; a message starts it 100 lower, at -300, and slides it up
        // to here.
        banner.Add<UiRect>(Vec2{0.5f, 1}, Vec2{0, -200}, Vec2{400, 60});
        _group = &banner.Add<Group>();
        SceneObject& text = banner.AddChild("text");
        text.Add<UiRect>().Stretch();
        _message = &Root().AddChild("message").Add<ActionMessage>();
        _message->_container = *_group;
        _message->_text = text.Add<Text>();
        banner.SetActive(false);
        Step();
    }
    bool Shown() const { return _group->Object().IsActiveSelf(); }

    Group* _group = nullptr;
    ActionMessage* _message = nullptr;
};

TEST_F(Banner, SlidesInAndFadesOutFiveSecondsAfterTheLastMessage) {
    _message->ShowMessage(ActionType::CaveEnable);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(_message->_text->Value(), Localization::Get("Events/Message_Cave_Enabled"));
    UiRect& rect = _group->Object().Get<UiRect>();
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().y, -300) << "starts 100 units low";
    RunFor(1);
    EXPECT_NEAR(rect.AnchoredPosition().y, -200, 0.01f);
    EXPECT_FLOAT_EQ(_group->_alpha, 1);
    RunFor(2);
    // Sent 3 s after the first message. At 3 + 4.9 = 7.9 s the first wait would be long over, so a
    // banner still shown proves the restart; 5.3 s after this message it has faded.
    _message->ShowMessage(ActionType::PyramidEnableToCraft);
    EXPECT_EQ(_message->_text->Value(), Localization::Get("Events/Message_Pyramid_Enabled"));
    RunFor(4.9f);
    EXPECT_TRUE(Shown()) << "the wait began again";
    RunFor(0.4f);
    EXPECT_FALSE(Shown());
}

TEST_F(Banner, AnUnknownTypeShowsAnEmptyBanner) {
    // A value with no message of its own must not fail or leave an earlier text standing.
    _message->ShowMessage(static_cast<ActionType>(42));
    EXPECT_TRUE(Shown());
    EXPECT_EQ(_message->_text->Value(), "");
}

}  // namespace
