/*
 * Loads the game map and works its HUD, by touches or by the events it listens to, then checks the
 * state behind it: saved switches, sound volume, haptics, language and the current scene. Buttons
 * are found by name, and a tap is followed by a second in which windows can open or close. The two
 * smaller fixtures need no map and build just the objects they test. They cover the button that is
 * nudged at intervals and the panel that goes away once the game is rated.
 */
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "frame/EventManager.h"
#include "frame/HudViews.h"
#include "frame/PlayHaptic.h"
#include "frame/SoundButtons.h"
#include "platform/audio/AudioSource.h"
#include "platform/clients/Haptics.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/render/Render.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Prefs.h"
#include "platform/text/Localization.h"
#include "platform/timing/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiRect.h"
#include "scenes/GameScenes.h"
#include "services/TutorList.h"
#include "support/GameSceneTest.h"

namespace {

class Hud : public GameSceneTest {
protected:
    SceneObject& Find(const std::string& name) {
        SceneObject* found = Root().FindDescendant(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }

    /// A finger down and up on the centre of `name`, then a second for the windows to open or close.
    void Tap(const std::string& name) { Tap(Find(name)); }
    // Takes the object itself for a name that has to be looked up inside one window, such as
    // close. A failed assertion here leaves only this helper, and the calling test goes on.
    void Tap(SceneObject& object) {
        ASSERT_TRUE(object.IsActive()) << object.Name() << " is not on screen";
        TapAt(object.Get<UiRect>().ScreenRect().Centre());
        RunFor(1);
    }

    void Picture(const std::string& name) {
        // Without a renderer there is no picture and the test goes on. With one the frame is drawn
        // in any case, but saved only when the environment names a folder.
        if (!Render::CanDraw()) return;
        Render::DrawFrame();
        Ui::Draw();
        if (const char* folder = std::getenv("QUILLMERE_PICTURES")) Render::SavePng(std::string(folder) + "/" + name);
    }

    // The named object is only the holder; its descendant called window is what opens and closes.
    bool Shown(const std::string& window) { return Find(window).FindDescendant("window")->IsActiveSelf(); }
};

TEST_F(Hud, SavedSwitchesHoldFromTheFirstFrameAndATapFlipsAndSavesThem) {
    Prefs::SetInt(kSoundOnKey, 0);
    Prefs::SetInt(kVibroOnKey, 0);
    Load("map_1");
    EXPECT_EQ(AudioListener::Volume(), 0) << "sound off before the settings are ever opened";
    EXPECT_FALSE(Haptics::IsEnabled());

    Tap("settings button");
    ASSERT_TRUE(Shown("settings"));
    Picture("settings.png");
    Tap("sound");
    EXPECT_EQ(Prefs::GetInt(kSoundOnKey, 1), 1);
    EXPECT_EQ(AudioListener::Volume(), 1);
    Tap("vibration");
    EXPECT_EQ(Prefs::GetInt(kVibroOnKey, 1), 1);
    EXPECT_TRUE(Haptics::IsEnabled());
    Tap("music");
    // Nothing was saved for music, so one tap from its default, on, stores 0. The default of 1
    // here would give away a tap that saved nothing.
    EXPECT_EQ(Prefs::GetInt(kMusicOnKey, 1), 0);
    Tap(*Find("settings").FindDescendant("close"));
    EXPECT_FALSE(Shown("settings"));
}

TEST_F(Hud, TheFullResetAsksFirst) {
    Prefs::SetInt(TutorList::kTutorialDoneKey, 1);
    Load("map_1");
    Tap("settings button");
    Tap("reset");
    ASSERT_TRUE(Shown("confirm reset")) << "a confirmation comes first";
    Picture("settings-reset.png");
    EXPECT_EQ(Prefs::GetInt(TutorList::kTutorialDoneKey), 1);
    Tap("no");
    EXPECT_FALSE(Shown("confirm reset"));
    EXPECT_EQ(Prefs::GetInt(TutorList::kTutorialDoneKey), 1) << "cancel keeps the progress";

    Tap("reset");
    SceneObject& yes = Find("yes");
    // The touch is made by hand because Tap would run another second, and the scene index is
    // wanted right after the reset. The centre is read beforehand, while the button still exists.
    const Vec2 at = yes.Get<UiRect>().ScreenRect().Centre();
    Input::QueueTouch(0, TouchPhase::Began, at);
    Step();
    Input::QueueTouch(0, TouchPhase::Ended, at);
    Step();
    Step();
    EXPECT_FALSE(Prefs::HasKey(TutorList::kTutorialDoneKey));
    EXPECT_EQ(Scenes::CurrentIndex(), 0) << "the game starts again from the loading scene";
}

TEST_F(Hud, TheLanguageSwitchChangesTheTextsAndMarksItsButton) {
    Localization::SetLanguage("en");
    Load("map_1");
    Tap("settings button");
    Text& title = Find("settings").FindDescendant("title")->FindDescendant("text")->Get<Text>();
    EXPECT_EQ(title.Value(), "Settings");
    Tap("language");
    ASSERT_TRUE(Shown("languages"));
    EXPECT_TRUE(Find("lang en").Get<Button>().IsSelected());
    Tap("lang es");
    EXPECT_EQ(Localization::Language(), "es");
    EXPECT_EQ(title.Value(), "Ajustes");
    // rfind with position 0 can match only at the very start, so this asks whether the text begins
    // with the Spanish word, whatever the day number.
    EXPECT_EQ(Find("day number").Get<Text>().Value().rfind("Día", 0), 0u) << "the HUD follows too";
    EXPECT_TRUE(Find("lang es").Get<Button>().IsSelected());
    Picture("settings-language.png");
    EXPECT_FALSE(Find("lang en").Get<Button>().IsSelected());
    Localization::SetLanguage("en");
}

TEST_F(Hud, TheUnitCountFollowsTheRosterOnceItListens) {
    Load("map_1");
    Text& count = Find("count").Get<Text>();
    EXPECT_EQ(count.Value(), "1");
    SceneObject& pill = Find("units");
    pill.SetActive(false);
    pill.SetActive(true);
    // The question mark is a marker: it stays until the count is refreshed. Set again at 0.25 s
    // and gone at 0.35 s, it places the refresh around the 0.3 s at which listening begins.
    count.SetText("?");
    EventManager::Instance->AmountPlaybableCharactersChanged();
    EXPECT_EQ(count.Value(), "?") << "not yet listening within 0.3 s of enabling";
    RunFor(0.25f);
    count.SetText("?");
    RunFor(0.1f);
    EXPECT_EQ(count.Value(), "1") << "refreshed once it listens";
    count.SetText("?");
    EventManager::Instance->AmountPlaybableCharactersChanged();
    EXPECT_EQ(count.Value(), "1");
    pill.SetActive(false);
    count.SetText("?");
    EventManager::Instance->AmountPlaybableCharactersChanged();
    EXPECT_EQ(count.Value(), "?") << "a hidden count does not listen";
}

class Nudge : public EngineTest {
protected:
    Button& MakeButton(const std::string& name) {
        SceneObject& object = canvas->AddChild(name);
        object.Add<UiRect>(Vec2{0.5f}, Vec2{0, 100}, Vec2{50, 50});
        return object.Add<Button>();
    }
    void SetUp() override {
        Screen::Set({540, 1080}, {Vec2{0}, Vec2{540, 1080}});
        canvas = &Root().AddChild("canvas");
        canvas->Add<UiRect>().Stretch();
        canvas->Add<Canvas>();
    }
    // 100 is the resting height given in MakeButton, so a button at rest yields 0.
    float Lift(Button& button) { return button.Object().Get<UiRect>().AnchoredPosition().y - 100; }
    SceneObject* canvas = nullptr;
};

TEST_F(Nudge, EveryTwentyFiveSecondsTheFirstButtonRisesAndSettlesUnlessItIsDisabled) {
    Button& first = MakeButton("first");
    Button& second = MakeButton("second");
    // Hidden until both buttons are assigned and the first is disabled, so the 25 s count starts
    // at SetActive.
    SceneObject& holder = Root().AddHiddenChild("nudger");
    CallAnimationByTimer& nudger = holder.Add<CallAnimationByTimer>();
    nudger._first = first;
    nudger._second = second;
    first.SetInteractable(false);
    holder.SetActive(true);
    RunFor(25.5f);
    EXPECT_EQ(Lift(first), 0);
    EXPECT_EQ(Lift(second), 0) << "a disabled first button stops the second too";

    first.SetInteractable(true);
    RunFor(25);  // 50.5 s in all
    // The second nudge was due at 50 s, so this looks 0.5 s into it, while the button is raised.
    EXPECT_GT(Lift(first), 10);
    EXPECT_LE(Lift(first), CallAnimationByTimer::kLift);
    RunFor(5);
    EXPECT_FLOAT_EQ(Lift(first), 0) << "back at rest after five passes";
    EXPECT_FLOAT_EQ(Lift(second), 0);

    RunFor(20);  // 75.5 s: within the third nudge
    ASSERT_GT(Lift(first), 10);
    holder.SetActive(false);
    EXPECT_FLOAT_EQ(Lift(first), 0) << "hiding it kills the nudge and puts the button back";
}

class RateUs : public EngineTest {};

TEST_F(RateUs, TheSettingsHideTheRateUsPanelOnceTheGameIsRated) {
    // A saved 0 means not rated; 1 and 5 both count as rated, so the panel does not wait for one
    // particular value.
    for (int rated : {0, 1, 5}) {
        Prefs::SetInt(SettingsWindow::kGameRatedKey, rated);
        SceneObject& panel = Root().AddChild("rate us");
        SceneObject& window = Root().AddChild("settings");
        window.Add<SettingsWindow>()._rateUsPanel = &panel;
        Step();
        EXPECT_EQ(panel.IsActiveSelf(), rated == 0) << rated;
        window.Destroy();
        panel.Destroy();
        Step();
    }
}

}  // namespace
