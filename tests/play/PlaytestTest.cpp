/*
 * Plays a headless game through Playtest::Answer, sending JSON command lines and checking the
 * replies against what the running scene noted. The fixture makes a game on an empty folder and
 * registers scene 0; a test that needs other objects registers index 0 again before it sends the
 * start command. Witness, a component in most of these scenes, writes touches, pinches, the F1 key
 * and life-cycle calls as text into one static list, and the buttons of the shared test scene
 * write there too. That list outlives a game, so it has to be cleared wherever a fresh record is
 * wanted.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "platform/camera/Camera.h"
#include "platform/camera/TouchCamera.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/clients/Analytics.h"
#include "platform/input/Input.h"
#include "platform/input/TapTarget.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/ModelRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Prefs.h"
#include "platform/timing/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Panel.h"
#include "platform/ui/UiRect.h"
#include "playtest/Playtest.h"
#include "playtest/Protocol.h"

namespace {

/// Notes what reaches the game: touches, pinches, keys and the life cycle.
class Witness : public Component {
public:
    // Static because the scene creates the witness out of the tests' reach: they read the list
    // without a pointer, even after the game is gone.
    static inline std::vector<std::string> seen;

private:
    void OnUpdate() override {
        for (const Touch& touch : Input::Touches()) {
            // Indexed by the number of the TouchPhase, so the order has to follow the enum.
            // Stationary touches are skipped below, as a held finger would otherwise add an entry
            // on each update.
            static constexpr const char* kPhases[] = {"began", "moved", "still", "ended", "cancelled"};
            if (touch.phase == TouchPhase::Stationary) continue;
            // The casts cut the fraction off, so a touch at 100.7 is noted as 100; a test that
            // needs the exact spot has to allow for up to a pixel.
            seen.push_back(std::string(kPhases[static_cast<int>(touch.phase)]) + " " +
                           std::to_string(static_cast<int>(touch.position.x)) + "," +
                           std::to_string(static_cast<int>(touch.position.y)));
        }
        // A factor of 1 means no pinch. std::to_string writes six decimals, so 1.5 becomes
        // "1.500000" and the first four characters leave "1.50".
        if (Input::PinchFactor() != 1) seen.push_back("pinch " + std::to_string(Input::PinchFactor()).substr(0, 4));
        if (Input::KeyDown("F1")) seen.push_back("key F1");
    }
    void OnStart() override { Analytics::ReportEvent("started", {{"day", 1}, {"map", std::string("forest")}}); }
    void OnPause(bool paused) override { seen.push_back(paused ? "pause" : "resume"); }
    void OnQuit() override { seen.push_back("quit"); }
};

/// A playtest on a loading scene that holds only a witness, with a save in a fresh folder.
class PlaytestDriver : public testing::Test {
protected:
    PlaytestDriver() {
        // The list is shared by the tests of one process, so entries of the test before would
        // still be in it.
        Witness::seen.clear();
        // The process id and the test's name keep test processes that run side by side out of each
        // other's saves. A folder left by an earlier process with the same id is emptied first.
        _folder = std::filesystem::temp_directory_path() /
                  ("quillmere-playtest-" + std::to_string(getpid()) + "-" +
                   std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(_folder);
        std::filesystem::create_directories(_folder);
        _game = std::make_unique<Playtest>(Playtest::Options{.dataFolder = _folder.string(), .seed = 7});
        Scenes::Register({0, "loading", [](SceneAssembly& scene) { scene.root.AddChild("witness").Add<Witness>(); }});
    }
    ~PlaytestDriver() override {
        // The game goes before its folder does; left to the member's own destruction, it would
        // still be alive while its save is deleted.
        _game.reset();
        std::filesystem::remove_all(_folder);
    }

    /// The reply's value; fails the test on an error reply.
    nlohmann::json Ok(std::string_view line) {
        // A reply that is not valid JSON makes parse throw, which fails the test as well.
        const nlohmann::json reply = nlohmann::json::parse(_game->Answer(line));
        EXPECT_TRUE(reply["ok"].get<bool>()) << line << ": " << reply.dump();
        return reply.value("value", nlohmann::json{});
    }
    // The counterpart of Ok: the test fails if the command succeeds. It returns an empty text when
    // the reply has no error field, so a search for a word in it then fails too.
    std::string Error(std::string_view line) {
        const nlohmann::json reply = nlohmann::json::parse(_game->Answer(line));
        EXPECT_FALSE(reply["ok"].get<bool>()) << line;
        return reply.value("error", "");
    }

    std::filesystem::path _folder;
    std::unique_ptr<Playtest> _game;
};

TEST_F(PlaytestDriver, KeysSetBeforeTheStartKeepTheirType) {
    Ok(R"(["set","gems",3])");
    Ok(R"(["set","speed",3.0])");
    Ok(R"(["set","name","3"])");
    Ok(R"(["start"])");
    // Keys can be set only until the run begins, and the refusal has to say so.
    EXPECT_NE(Error(R"(["set","gems",4])").find("before the start"), std::string::npos);

    const nlohmann::json keys = Ok(R"(["keys"])");
    EXPECT_TRUE(keys["gems"].is_number_integer());
    EXPECT_EQ(keys["gems"], 3);
    EXPECT_TRUE(keys["speed"].is_number_float());
    // JSON equality looks at the type too: the number 3 would not equal the text "3".
    EXPECT_EQ(keys["name"], "3");
}

TEST_F(PlaytestDriver, ABadCommandGetsAnErrorAndTheRunGoesOn) {
    // These are all sent before the start. The one that names an unknown scene must not count as a
    // start, because the plain start after the loop still has to succeed.
    for (const char* line : {"nonsense", R"(["fly"])", R"(["wait"])", R"(["wait",-1])", R"(["tap","hud/craft"])",
                             R"(["clock","tomorrow"])", R"(["start","no_such_scene"])", R"(["shot","../x.png"])"}) {
        SCOPED_TRACE(line);
        EXPECT_FALSE(Error(line).empty());
    }
    Ok(R"(["start"])");
    EXPECT_NE(Error(R"(["tap","hud/craft"])").find("hud/craft"), std::string::npos);
    EXPECT_NE(Error(R"(["start"])").find("started"), std::string::npos);
    // After all the refusals, time still moves and the first scene is still the current one.
    Ok(R"(["wait",0.5])");
    EXPECT_EQ(Ok(R"(["stats"])")["scene"], 0);
}

TEST_F(PlaytestDriver, WaitMovesRealTimeAndTheDeviceClock) {
    Ok(R"(["start"])");
    Ok(R"(["clock","2026-03-01 23:59:30"])");
    const double before = Time::RealNow();
    Ok(R"(["wait",45])");
    EXPECT_NEAR(Time::RealNow() - before, 45, 0.02);
    // 23:59:30 plus 45 seconds is 00:00:15 on the next day, so the date has to roll over as well.
    // The first 16 characters reach to the minute and leave the seconds out.
    EXPECT_EQ(DeviceClock::Now().ToString().substr(0, 16), "2026-03-02 00:00");
}

TEST_F(PlaytestDriver, InputGoesThroughTheRealPath) {
    Ok(R"(["start"])");
    Ok(R"(["tap",100,200])");
    Ok(R"(["drag",10,10,110,60,0.1])");
    Ok(R"(["pinch",1.5])");
    Ok(R"(["key","F1"])");
    // Only the start of the record is compared entry by entry. How many moves a drag makes depends
    // on its frames, so the later entries are looked up by their text.
    const std::vector<std::string> expected{"began 100,200", "ended 100,200", "began 10,10"};
    // Stops the test here if the list is short, as begin() + 3 and back() below need the entries
    // to exist.
    ASSERT_GE(Witness::seen.size(), 6u);
    EXPECT_EQ(std::vector(Witness::seen.begin(), Witness::seen.begin() + 3), expected);
    const auto at = [&](const std::string& what) {
        return std::find(Witness::seen.begin(), Witness::seen.end(), what);
    };
    EXPECT_NE(at("moved 110,60"), Witness::seen.end());
    EXPECT_LT(at("moved 110,60"), at("ended 110,60"));
    EXPECT_NE(at("pinch 1.50"), Witness::seen.end());
    EXPECT_EQ(Witness::seen.back(), "key F1");
}

TEST_F(PlaytestDriver, TheLifeCycleAndTheEventsReachTheScript) {
    Ok(R"(["start"])");
    const nlohmann::json events = Ok(R"(["events"])");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["name"], "started");
    EXPECT_EQ(events[0]["params"]["day"], 1);
    EXPECT_EQ(events[0]["params"]["map"], "forest");
    // Asking for the events also empties them, so a script that needs them twice has to keep the
    // first reply.
    EXPECT_TRUE(Ok(R"(["events"])").empty()) << "events are told once";

    Ok(R"(["pause"])");
    Ok(R"(["resume"])");
    Ok(R"(["quit"])");
    EXPECT_EQ(Witness::seen, (std::vector<std::string>{"pause", "resume", "quit"}));
    EXPECT_TRUE(_game->HasQuit());
    EXPECT_NE(Error(R"(["wait",1])").find("quit"), std::string::npos);
}

/// A camera over the ground, a tappable stone in view and one far out of it, and a button with one under a panel.
void TappableScene(SceneAssembly& scene) {
    SceneObject& eye = scene.root.AddChild("camera", Vec3{0, 30, -30});
    eye.LookAt(Vec3{0});
    eye.Add<Camera>();
    SceneObject& stone = scene.root.AddChild("stone", Vec3{3, 0, 4});
    stone.Add<BoxCollider>(Vec3{2}, Vec3{0, 1, 0});
    stone.Add<TapTarget>("world/stone");
    stone.Add<ModelRenderer>("rock");
    SceneObject& far = scene.root.AddChild("far", Vec3{400, 0, 0});
    far.Add<BoxCollider>(Vec3{2});
    far.Add<TapTarget>("world/far");

    SceneObject& canvas = scene.root.AddChild("hud");
    canvas.Add<UiRect>();
    canvas.Add<Canvas>();
    const auto button = [&](std::string name, Vec2 position) -> Button& {
        SceneObject& object = canvas.AddChild(name);
        object.Add<UiRect>(Vec2{0.5f, 0}, position, Vec2{114, 76});
        // The name is moved away only here, after AddChild has used it; the other order would name
        // the object with a moved-from string.
        object.Add<TapTarget>(std::move(name));
        return object.Add<Button>();
    };
    Button& craft = button("hud/craft", {-100, 60});
    craft._onClick.Bind(craft, [] { Witness::seen.push_back("craft"); });
    button("hud/covered", {100, 60});
    Button& reset = button("settings/reset", {-100, 200});
    reset._onClick.Bind(reset, [] { Witness::seen.push_back("reset"); });
    SceneObject& cover = canvas.AddChild("cover");
    // At the same position as hud/covered and larger, 200 by 120 against 114 by 76, so that button
    // lies wholly beneath it. hud/craft is 200 units to the left and stays free.
    cover.Add<UiRect>(Vec2{0.5f, 0}, Vec2{100, 60}, Vec2{200, 120});
    cover.Add<Panel>();
    scene.root.AddChild("witness").Add<Witness>();
}

TEST_F(PlaytestDriver, TapsTargetsByNameWhereAPlayerWould) {
    Scenes::Register({0, "loading", TappableScene});
    Ok(R"(["start"])");
    // The list holds just what can be tapped now, sorted by name: the covered button and the far
    // stone are missing from it.
    EXPECT_EQ(Ok(R"(["targets"])"), (nlohmann::json{"hud/craft", "settings/reset", "world/stone"}));

    Ok(R"(["tap","hud/craft"])");
    EXPECT_EQ(std::count(Witness::seen.begin(), Witness::seen.end(), "craft"), 1);

    // The touch lands on the stone: the ray through it from the camera hits the stone's collider.
    Witness::seen.clear();
    Ok(R"(["tap","world/stone"])");
    ASSERT_FALSE(Witness::seen.empty());
    float x = 0, y = 0;
    ASSERT_EQ(std::sscanf(Witness::seen.front().c_str(), "began %f,%f", &x, &y), 2) << Witness::seen.front();
    // The witness cut the fractions off, so half a pixel is added to aim through the middle of the
    // noted pixel.
    const Ray ray = Camera::Main()->ScreenPointToRay({x + 0.5f, y + 0.5f});
    const std::vector<RaycastHit> hits = Physics::RaycastAll(ray, 200);
    // The stone is about 45 units from the camera, well within the ray's 200. Exactly one hit also
    // shows that no other collider lies on the line.
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].object->Name(), "stone");

    EXPECT_NE(Error(R"(["tap","hud/covered"])").find("cannot be tapped"), std::string::npos);
    EXPECT_NE(Error(R"(["tap","world/far"])").find("cannot be tapped"), std::string::npos);
}

TEST_F(PlaytestDriver, AThingOutOfViewIsDraggedIntoViewFirst) {
    Scenes::Register({0, "loading", [](SceneAssembly& scene) {
                          scene.root.AddChild("main camera").Add<Camera>();
                          SceneObject& eye = scene.root.AddChild("camera", Vec3{0, 30, -30});
                          eye.LookAt(Vec3{0});
                          eye.Add<VirtualCamera>();
                          TouchCamera& pan = eye.Add<TouchCamera>();
                          // The input component is given the camera it pans; through it the drags
                          // of the playtest move the view.
                          eye.Add<TouchCameraInput>()._camera = pan;
                          SceneObject& tree = scene.root.AddChild("tree", Vec3{25, 0, 6});
                          tree.Add<SphereCollider>(1.f);
                          tree.Add<TapTarget>("world/tree");
                          scene.root.AddChild("witness").Add<Witness>();
                      }});
    Ok(R"(["start"])");
    EXPECT_EQ(Ok(R"(["targets"])"), nlohmann::json::array()) << "out of view at first";
    Ok(R"(["tap","world/tree"])");
    // Braces around a single string make a JSON array of one element here, which is the form the
    // reply has.
    EXPECT_EQ(Ok(R"(["targets"])"), (nlohmann::json{"world/tree"}));
    ASSERT_GE(Witness::seen.size(), 2u);
    EXPECT_EQ(Witness::seen.back().substr(0, 5), "ended");
    // Began directly before ended, with no move between them, sets the tap apart from the drags
    // that brought the tree into view.
    EXPECT_EQ(Witness::seen.end()[-2].substr(0, 5), "began") << "the tap is a touch of its own";
}

TEST_F(PlaytestDriver, AutoplayTapsWhatIsShownByTouchesAlone) {
    Scenes::Register({0, "loading", TappableScene});
    Ok(R"(["start"])");
    Ok(R"(["autoplay",10])");
    EXPECT_GE(std::count(Witness::seen.begin(), Witness::seen.end(), "craft"), 3);
    // settings/reset is in view and uncovered, so the zero shows that autoplay leaves it out by
    // choice.
    EXPECT_EQ(std::count(Witness::seen.begin(), Witness::seen.end(), "reset"), 0) << "a player keeps the save";
    EXPECT_TRUE(Ok(R"(["stats"])")["errors"].empty());
}

TEST_F(PlaytestDriver, AShotIsAPictureOfTheScreenInTheShotFolder) {
    // The last argument 0 keeps a driver that the environment already names. It is set before the
    // new game is made, which is the one that draws.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // Dropped first because make_unique would otherwise build the second game while the first
    // still uses the same folder.
    _game.reset();
    _game = std::make_unique<Playtest>(
        Playtest::Options{.dataFolder = _folder.string(), .shotFolder = _folder.string(), .size = {270, 480}});
    Scenes::Register({0, "loading", TappableScene});
    Ok(R"(["start"])");
    Ok(R"(["shot","first.png"])");

    std::ifstream file(_folder / "first.png", std::ios::binary);
    char signature[8] = {};
    file.read(signature, 8);
    // A PNG file begins with one byte that is not text, followed by the letters "PNG", hence the
    // offset of 1. If the file is missing, the array stays zero and the comparison fails.
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");
    const nlohmann::json stats = Ok(R"(["stats"])");
    EXPECT_GT(stats["drawCalls"].get<int>(), 0);
    EXPECT_GT(stats["triangles"].get<int>(), 0);
    EXPECT_FALSE(std::filesystem::exists(_folder / "../escaped.png"));
    // The expectation inside Error is the whole check here: a path out of the folder, an absolute
    // path and a name that does not end in .png are all refused.
    Error(R"(["shot","../escaped.png"])");
    Error(R"(["shot","/x.png"])");
    Error(R"(["shot","notes.txt"])");
}

/// Counts the launches in the save.
class LaunchCounter : public Component {
    // A missing key counts as 0, so the first launch stores 1.
    void OnStart() override { Prefs::SetInt("launches", Prefs::GetInt("launches") + 1); }
};

TEST_F(PlaytestDriver, ARestartKeepsTheSaveOfTheRunBefore) {
    Scenes::Register({0, "loading", [](SceneAssembly& scene) { scene.root.AddChild("counter").Add<LaunchCounter>(); }});
    Ok(R"(["start"])");
    _game->Restart();
    _game->Restart();
    // One start and two restarts give 1, 2, 3; a restart that emptied the save would leave 1.
    EXPECT_EQ(Ok(R"(["keys"])")["launches"], 3);
}

TEST_F(PlaytestDriver, AGameInTheBackgroundTakesNoInput) {
    Ok(R"(["start"])");
    Ok(R"(["pause"])");
    for (const char* line : {R"(["tap",5,5])", R"(["drag",1,1,9,9,0.2])", R"(["pinch",2])", R"(["key","F1"])"}) {
        EXPECT_NE(Error(line).find("resume"), std::string::npos) << line;
    }
    Ok(R"(["resume"])");
    Ok(R"(["tap",5,5])");
    // The whole list is compared, so a refused command that still reached the game would show up
    // between pause and resume.
    EXPECT_EQ(Witness::seen, (std::vector<std::string>{"pause", "resume", "began 5,5", "ended 5,5"}));
}

TEST_F(PlaytestDriver, TheMonkeyIsRepeatableFromTheSeed) {
    Scenes::Register({0, "loading", TappableScene});
    Ok(R"(["start"])");
    Ok(R"(["monkey",10])");
    // A copy, since the static list is cleared and filled again by the second run.
    const std::vector<std::string> first = Witness::seen;
    EXPECT_GT(first.size(), 10u);
    EXPECT_NE(std::find(first.begin(), first.end(), "craft"), first.end()) << "the monkey presses buttons too";

    _game.reset();
    // Cleared after the old game is gone, so that anything noted while it shuts down cannot slip
    // into the second record.
    Witness::seen.clear();
    // The seed has to equal the fixture's, 7, or the two runs would have no reason to match.
    _game = std::make_unique<Playtest>(Playtest::Options{.dataFolder = _folder.string(), .seed = 7});
    Scenes::Register({0, "loading", TappableScene});
    Ok(R"(["start"])");
    Ok(R"(["monkey",10])");
    EXPECT_EQ(Witness::seen, first);
}

}  // namespace
