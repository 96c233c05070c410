#include <filesystem>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/clients/Analytics.h"
#include "platform/input/Input.h"
#include "platform/scene/Component.h"
#include "platform/scene/Scenes.h"
#include "platform/timing/Time.h"
#include "playtest/Playtest.h"
#include "playtest/Protocol.h"

namespace {

/// Notes what reaches the game: touches, pinches, keys and the life cycle.
class Witness : public Component {
public:
    static inline std::vector<std::string> seen;

private:
    void OnUpdate() override {
        for (const Touch& touch : Input::Touches()) {
            static constexpr const char* kPhases[] = {"began", "moved", "still", "ended", "cancelled"};
            if (touch.phase == TouchPhase::Stationary) continue;
            seen.push_back(std::string(kPhases[static_cast<int>(touch.phase)]) + " " +
                           std::to_string(static_cast<int>(touch.position.x)) + "," +
                           std::to_string(static_cast<int>(touch.position.y)));
        }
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
        Witness::seen.clear();
        _folder = std::filesystem::temp_directory_path() /
                  ("quillmere-playtest-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(_folder);
        std::filesystem::create_directories(_folder);
        _game = std::make_unique<Playtest>(Playtest::Options{.dataFolder = _folder.string(), .seed = 7});
        Scenes::Register({0, "loading", [](SceneAssembly& scene) { scene.root.AddChild("witness").Add<Witness>(); }});
    }
    ~PlaytestDriver() override {
        _game.reset();
        std::filesystem::remove_all(_folder);
    }

    /// The reply's value; fails the test on an error reply.
    nlohmann::json Ok(std::string_view line) {
        const nlohmann::json reply = nlohmann::json::parse(_game->Answer(line));
        EXPECT_TRUE(reply["ok"].get<bool>()) << line << ": " << reply.dump();
        return reply.value("value", nlohmann::json{});
    }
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
    EXPECT_NE(Error(R"(["set","gems",4])").find("before the start"), std::string::npos);

    const nlohmann::json keys = Ok(R"(["keys"])");
    EXPECT_TRUE(keys["gems"].is_number_integer());
    EXPECT_EQ(keys["gems"], 3);
    EXPECT_TRUE(keys["speed"].is_number_float());
    EXPECT_EQ(keys["name"], "3");
}

TEST_F(PlaytestDriver, ABadCommandGetsAnErrorAndTheRunGoesOn) {
    for (const char* line : {"nonsense", R"(["fly"])", R"(["wait"])", R"(["wait",-1])", R"(["tap","hud/craft"])",
                             R"(["clock","tomorrow"])", R"(["start","no_such_scene"])", R"(["shot","../x.png"])"}) {
        SCOPED_TRACE(line);
        EXPECT_FALSE(Error(line).empty());
    }
    Ok(R"(["start"])");
    EXPECT_NE(Error(R"(["tap","hud/craft"])").find("hud/craft"), std::string::npos);
    EXPECT_NE(Error(R"(["start"])").find("started"), std::string::npos);
    Ok(R"(["wait",0.5])");
    EXPECT_EQ(Ok(R"(["stats"])")["scene"], 0);
}

TEST_F(PlaytestDriver, WaitMovesRealTimeAndTheDeviceClock) {
    Ok(R"(["start"])");
    Ok(R"(["clock","2026-03-01 23:59:30"])");
    const double before = Time::RealNow();
    Ok(R"(["wait",45])");
    EXPECT_NEAR(Time::RealNow() - before, 45, 0.02);
    EXPECT_EQ(DeviceClock::Now().ToString().substr(0, 16), "2026-03-02 00:00");
}

TEST_F(PlaytestDriver, InputGoesThroughTheRealPath) {
    Ok(R"(["start"])");
    Ok(R"(["tap",100,200])");
    Ok(R"(["drag",10,10,110,60,0.1])");
    Ok(R"(["pinch",1.5])");
    Ok(R"(["key","F1"])");
    const std::vector<std::string> expected{"began 100,200", "ended 100,200", "began 10,10"};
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
    EXPECT_TRUE(Ok(R"(["events"])").empty()) << "events are told once";

    Ok(R"(["pause"])");
    Ok(R"(["resume"])");
    Ok(R"(["quit"])");
    EXPECT_EQ(Witness::seen, (std::vector<std::string>{"pause", "resume", "quit"}));
    EXPECT_TRUE(_game->HasQuit());
    EXPECT_NE(Error(R"(["wait",1])").find("quit"), std::string::npos);
}

TEST_F(PlaytestDriver, TheMonkeyIsRepeatableFromTheSeed) {
    Ok(R"(["start"])");
    Ok(R"(["monkey",5])");
    const std::vector<std::string> first = Witness::seen;
    EXPECT_GT(first.size(), 10u);

    _game.reset();
    Witness::seen.clear();
    _game = std::make_unique<Playtest>(Playtest::Options{.dataFolder = _folder.string(), .seed = 7});
    Scenes::Register({0, "loading", [](SceneAssembly& scene) { scene.root.AddChild("witness").Add<Witness>(); }});
    Ok(R"(["start"])");
    Ok(R"(["monkey",5])");
    EXPECT_EQ(Witness::seen, first);
}

}  // namespace
