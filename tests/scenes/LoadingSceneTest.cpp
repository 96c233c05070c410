/*
 * Plays the start of the game from its first scene by tapping named buttons: consent, then the
 * comic, then the loading of a map. Three saved values decide the path: the consent answer, the
 * mark that the comic was seen, and the current map. Tests set them before Start to skip steps, or
 * leave them out to go through everything. The last test needs no scene and checks which consent
 * text a device language gets.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frame/ComicsAnimation.h"
#include "frame/GDPRWindowController.h"
#include "frame/LoadNextLocation.h"
#include "frame/MapLoader.h"
#include "frame/UserConsentManager.h"
#include "platform/clients/Analytics.h"
#include "platform/host/Device.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Prefs.h"
#include "platform/timing/Time.h"
#include "platform/ui/Ui.h"
#include "scenes/GameScenes.h"
#include "support/EngineTest.h"

namespace {

// The Prefs key that marks the comic as seen; it is set to 1 after the last page, and a test sets
// it beforehand to skip the comic.
constexpr std::string_view kComics = ComicsAnimation::kComicsForMap1;

/// The game from its first scene, played by touches on named buttons.
class Launch : public EngineTest {
protected:
    void SetUp() override {
        Screen::Set({540, 1080}, {Vec2{0}, Vec2{540, 1080}});
        // Changes only the language and keeps the other device facts, so the consent texts do not
        // depend on the machine running the test.
        Device::Facts facts = Device::Get();
        facts.language = "en";
        Device::Set(facts);
        GameScenes::RegisterAll();
    }
    /// The switch comes at the end of a frame, the start steps in the next, the consent gate one frame later.
    void Start() {
        Scenes::Load(0);
        for (int frame = 0; frame < 3; ++frame) Step();
    }
    // The first target with the name decides. False means either that there is no such button or
    // that it cannot be reached at the moment.
    bool Shown(std::string_view name) {
        for (const Ui::Target& target : Ui::Targets()) {
            if (target.name == name) return target.reachable;
        }
        return false;
    }
    void Tap(std::string_view name) { TapShown(name); }
    /// Frames until the scene of that index runs, at most `seconds` of real time.
    bool WaitForScene(int index, float seconds = 5) {
        for (float waited = 0; waited < seconds; waited += kFrame) {
            if (Scenes::CurrentIndex() == index) return true;
            Step();
        }
        // Looks once more, because the last step of the loop may have made the switch.
        return Scenes::CurrentIndex() == index;
    }
    // Collects the "step" value of each start_comics event in order. The value must be there and
    // be a string, or at() or std::get throws.
    std::vector<std::string> ComicSteps() {
        std::vector<std::string> steps;
        for (const AnalyticsEvent& event : Analytics::TakeEvents()) {
            if (event.name == "start_comics") steps.push_back(std::get<std::string>(event.params.at("step")));
        }
        return steps;
    }
};

TEST_F(Launch, AFirstStartAsksForConsentThenShowsTheComicThenTheMap) {
    Start();
    EXPECT_EQ(Scenes::CurrentIndex(), 0);
    EXPECT_TRUE(Shown("consent/accept"));
    EXPECT_FALSE(Shown("comics/next")) << "no comic before consent";
    // Two seconds of waiting must not carry the game past the unanswered question.
    RunFor(2);
    EXPECT_EQ(Scenes::CurrentIndex(), 0) << "no game without consent";

    Tap("consent/accept");
    EXPECT_EQ(Prefs::GetInt(UserConsentManager::ConsentKey), 1);
    EXPECT_FALSE(Shown("consent/accept"));
    EXPECT_TRUE(Shown("comics/next"));
    EXPECT_EQ(Time::Scale(), 0) << "the comic stops the game's clock";

    const int pages = static_cast<int>(Scenes::FindFirst<ComicsAnimation>()->comicsPage.size());
    ASSERT_GE(pages, 4);
    // Each page takes two taps, one to end the typing and one to turn it, so four pages need
    // eight. The second tap on the last page closes the comic.
    for (int page = 0; page < pages; ++page) {
        Tap("comics/next");  // completes the text
        EXPECT_EQ(Scenes::FindFirst<ComicsAnimation>()->CurrentId(), page) << "the first tap only ends the typing";
        Tap("comics/next");
    }
    EXPECT_EQ(Prefs::GetInt(kComics), 1);
    EXPECT_EQ(Time::Scale(), 1);
    std::vector<std::string> expected;
    // Both ends are included: four pages give the steps 0 to 4, five events in all.
    for (int step = 0; step <= pages; ++step) expected.push_back(std::to_string(step));
    EXPECT_EQ(ComicSteps(), expected);
    ASSERT_TRUE(WaitForScene(1));
    EXPECT_EQ(Scenes::CurrentName(), "map_1");
}

TEST_F(Launch, ALaterStartGoesStraightToTheSavedMap) {
    Prefs::SetInt(UserConsentManager::ConsentKey, 1);
    Prefs::SetInt(kComics, 1);
    Prefs::SetInt(LoadNextLocation::kCurrentMapKey, 2);
    Start();
    EXPECT_FALSE(Shown("consent/accept"));
    EXPECT_FALSE(Shown("comics/next"));
    ASSERT_TRUE(WaitForScene(2));
    // A skipped comic must not be reported either.
    EXPECT_TRUE(ComicSteps().empty());
}

TEST_F(Launch, ASavedMapThatNamesNoMapLoadsTheFirst) {
    // The values lie above the range, below it, on the loading scene itself and on a scene that is
    // not a map; each must fall back to scene 1.
    for (int saved : {7, -3, 0, 3}) {  // 3 is the joystick scene, which is no map
        Scenes::Reset();
        Prefs::SetInt(UserConsentManager::ConsentKey, 1);
        Prefs::SetInt(kComics, 1);
        Prefs::SetInt(LoadNextLocation::kCurrentMapKey, saved);
        Start();
        EXPECT_TRUE(WaitForScene(1)) << "saved " << saved;
    }
}

TEST_F(Launch, AfterAFullResetConsentIsAskedAgain) {
    Prefs::SetInt(UserConsentManager::ConsentKey, 1);
    Prefs::SetInt(kComics, 1);
    Start();
    EXPECT_FALSE(Shown("consent/accept")) << "answered before";
    ASSERT_TRUE(WaitForScene(1));
    Prefs::DeleteAll();  // the full reset, which then reloads the loading scene
    // The same process goes on, so an answer kept in memory from the first start would wrongly
    // skip the question.
    Start();
    EXPECT_TRUE(Shown("consent/accept")) << "the gate reads the answer anew";
}

TEST_F(Launch, TheBarFillsToItsEndAndStandsStillWhileTheComicRuns) {
    Start();
    const MapLoader& loader = *Scenes::FindFirst<MapLoader>();
    Tap("consent/accept");
    const float atComic = loader.Progress();
    RunFor(3);
    EXPECT_EQ(loader.Progress(), atComic) << "its waits are on game time";
    // Starts the clock by hand instead of tapping through the comic, so only the bar's own waits
    // are measured.
    Time::SetScale(1);
    RunFor(3);
    // The bar ends slightly past 1, so code that waits for exactly 1 would miss it.
    EXPECT_NEAR(loader.Progress(), 1.01f, 1e-4f);
}

// A bare language finds its regional text, letter case does not matter, "he" and "iw" both mean
// Hebrew, and a language without a text, such as "fr", gets en-US.
TEST(ConsentLanguage, TheDeviceLanguagePicksTheTexts) {
    const UserConsentManager& manager = UserConsentManager::Instance();
    const struct {
        const char* device;
        const char* chosen;
    } cases[] = {
        {"en", "en-US"}, {"es", "es-ES"},    {"ar", "ar"},       {"he", "iw-IL"}, {"iw", "iw-IL"},
        {"th", "th-TH"}, {"hi-IN", "hi-IN"}, {"ES-es", "es-ES"}, {"fr", "en-US"},
    };
    for (const auto& c : cases) EXPECT_EQ(manager.ChooseLanguage(c.device).languageIso, c.chosen) << c.device;
    for (const UserConsentLanguage& language : manager.userConsentLocalization) {
        const std::string shown = manager.Description(language);
        // The placeholder must have been filled in before the text is shown.
        EXPECT_EQ(shown.find("<companyname>"), std::string::npos) << language.languageIso;
    }
}

}  // namespace
