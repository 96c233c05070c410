// The real program in a virtual X display, played with real mouse clicks: consent, comic, the first craft, quit, a new
// start, and the progress still there.
//
// Where to click comes from a guide: the same game driven headless at the same size, which lays the screen out alike.
// It is played alongside, and says where each target stands and how long the game takes to offer it.
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include "services/TutorList.h"
#include "support/WholeGame.h"

extern char** environ;

namespace {

using namespace std::chrono_literals;
using whole_game::Shows;

constexpr Vec2 kSize{360, 640};
constexpr int kGuideFps = 30;

/// A child process, ended with SIGTERM when it is dropped and still running.
class Child {
public:
    Child(const std::vector<std::string>& arguments, const std::vector<std::string>& environment) {
        std::vector<char*> argv;
        for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        std::vector<char*> envp;
        for (const std::string& entry : environment) envp.push_back(const_cast<char*>(entry.c_str()));
        envp.push_back(nullptr);
        if (posix_spawnp(&_pid, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0) _pid = -1;
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child() {
        if (_pid > 0) {
            kill(_pid, SIGKILL);
            Wait();
        }
    }
    bool Started() const { return _pid > 0; }
    bool Running() const { return _pid > 0 && waitpid(_pid, nullptr, WNOHANG) == 0; }
    /// Asks the process to end and waits for it; its exit status, or -1 when a signal ended it.
    int Stop() {
        kill(_pid, SIGTERM);
        return Wait();
    }

private:
    int Wait() {
        int status = 0;
        waitpid(_pid, &status, 0);
        _pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    pid_t _pid = -1;
};

/// The environment of this process with the given entries set, and without the entries named in `drop`.
std::vector<std::string> Environment(const std::vector<std::string>& set, const std::vector<std::string>& drop) {
    std::vector<std::string> entries;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text{*entry};
        const std::string name = text.substr(0, text.find('='));
        bool replaced = false;
        for (const std::string& wanted : set) replaced = replaced || wanted.starts_with(name + "=");
        for (const std::string& unwanted : drop) replaced = replaced || name == unwanted;
        if (!replaced) entries.push_back(text);
    }
    entries.insert(entries.end(), set.begin(), set.end());
    return entries;
}

/// The standard output of a command.
std::string Output(const std::string& command) {
    std::string text;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        while (fgets(buffer, sizeof buffer, pipe)) text += buffer;
        pclose(pipe);
    }
    return text;
}

class RealWindow : public whole_game::WholeGame {
protected:
    void SetUp() override {
        const std::filesystem::path root = std::filesystem::path{Folder()};
        _data = root / "data";
        _displayFile = root / "display";
        std::filesystem::create_directories(_data);
        std::filesystem::create_directories(root / "guide");
        guide = std::make_unique<Playtest>(Playtest::Options{
            .dataFolder = (root / "guide").string(), .seed = 3, .size = kSize, .fps = kGuideFps, .language = "en"});
    }
    void TearDown() override {
        program.reset();
        guide.reset();
        display.reset();
    }

    /// A virtual display of its own, on the first free display number.
    void OpenDisplay() {
        const std::string command =
            "exec Xvfb -displayfd 3 -screen 0 1024x1024x24 -nolisten tcp 3>" + _displayFile.string() + " 2>/dev/null";
        display = std::make_unique<Child>(std::vector<std::string>{"sh", "-c", command}, Environment({}, {}));
        ASSERT_TRUE(display->Started()) << "Xvfb could not be started";
        for (int tries = 0; tries < 100 && DisplayNumber().empty(); ++tries) std::this_thread::sleep_for(100ms);
        ASSERT_FALSE(DisplayNumber().empty()) << "the virtual display did not start";
    }

    /// Starts the real program on the save and waits for its window.
    void StartProgram() {
        program = std::make_unique<Child>(
            std::vector<std::string>{QUILLMERE_PROGRAM, "--data", _data.string(), "--size", "360x640"},
            Environment({"DISPLAY=:" + DisplayNumber(), "SDL_AUDIODRIVER=dummy"}, {"SDL_VIDEODRIVER"}));
        ASSERT_TRUE(program->Started());
        for (int tries = 0; tries < 200 && _window.empty(); ++tries) {
            ASSERT_TRUE(program->Running()) << "the program ended before its window showed";
            _window = X("search --onlyvisible --name '^Quillmere$'");
            _window = _window.substr(0, _window.find('\n'));
            std::this_thread::sleep_for(100ms);
        }
        ASSERT_FALSE(_window.empty()) << "the program's window never showed";
    }

    int QuitProgram() {
        _window.clear();
        const int status = program->Stop();
        program.reset();
        return status;
    }

    /// Plays the guide until `done` holds, at most `seconds`; the real program plays half as long again, and a margin,
    /// as it may run slower than the guide.
    bool PlayUntil(const std::function<bool()>& done, float seconds) {
        int frames = 0;
        const bool held = guide->WaitUntil(
            [&] {
                ++frames;
                return done();
            },
            seconds);
        std::this_thread::sleep_for(std::chrono::duration<float>(1.5f * static_cast<float>(frames) / kGuideFps + 1.5f));
        return held;
    }

    /// A real click where the guide shows the target, once windows have eased in, and the guide's tap on it; the
    /// window pixel clicked.
    Vec2 Click(const std::string& name) {
        PlayUntil([] { return false; }, 1);
        // Screen points count up from the bottom, window pixels down from the top.
        const Vec2 pixel{guide->Locate(name).x, kSize.y - guide->Locate(name).y};
        ClickAt(pixel);
        guide->Tap(name);
        return pixel;
    }

    void ClickAt(Vec2 pixel) const {
        X("mousemove --window " + _window + " " + std::to_string(static_cast<int>(pixel.x)) + " " +
          std::to_string(static_cast<int>(pixel.y)) + " click 1");
    }

    std::string DisplayNumber() const {
        std::ifstream file{_displayFile};
        std::string number;
        std::getline(file, number);
        return number;
    }
    std::string X(const std::string& arguments) const {
        return Output("DISPLAY=:" + DisplayNumber() + " xdotool " + arguments + " 2>/dev/null");
    }

    std::filesystem::path Data() const { return _data; }

    /// An integer the real program has stored, read from its save while it runs.
    std::optional<int> Stored(const std::string& key) const {
        sqlite3* db = nullptr;
        std::optional<int> value;
        const std::string path = (_data / "prefs.db").string();
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_busy_timeout(db, 1000);
            sqlite3_stmt* select = nullptr;
            if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?", -1, &select, nullptr) == SQLITE_OK) {
                sqlite3_bind_text(select, 1, key.c_str(), -1, SQLITE_TRANSIENT);
                if (sqlite3_step(select) == SQLITE_ROW) value = sqlite3_column_int(select, 0);
            }
            sqlite3_finalize(select);
        }
        sqlite3_close(db);
        return value;
    }

    /// Waits, in real time, until the real program has stored the value; whether it did within `seconds`.
    bool ProgramStores(const std::string& key, int wanted, float seconds) const {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<float>(seconds);
        while (Stored(key) != wanted) {
            if (std::chrono::steady_clock::now() > end) return false;
            std::this_thread::sleep_for(200ms);
        }
        return true;
    }

    std::unique_ptr<Child> display;
    std::unique_ptr<Child> program;
    std::unique_ptr<Playtest> guide;

private:
    std::filesystem::path _data;
    std::filesystem::path _displayFile;
    std::string _window;
};

TEST_F(RealWindow, ConsentComicAndTheFirstCraftOutliveAQuitAndANewStart) {
    OpenDisplay();
    guide->Start();
    StartProgram();

    // The real program may run slower than the guide: before each step it is waited for, by what it has stored.
    ASSERT_TRUE(PlayUntil([&] { return Shows(*guide, "consent/accept"); }, 20));
    Click("consent/accept");
    ASSERT_TRUE(ProgramStores(whole_game::kConsentKey, 1, 30)) << "the click on Accept did not reach the program";

    ASSERT_TRUE(PlayUntil([&] { return Shows(*guide, "comics/next"); }, 10));
    while (Scenes::CurrentIndex() == whole_game::kLoading && Shows(*guide, "comics/next")) {
        Click("comics/next");
        PlayUntil([] { return false; }, 1);
    }
    ASSERT_TRUE(ProgramStores(whole_game::kComicsKey, 1, 30)) << "the program did not finish the comic";

    ASSERT_TRUE(PlayUntil([&] { return guide->Hint() == "hud/craft"; }, 60));
    // The first step of the tutorial is not stored; a later one is waited for.
    const int step = whole_game::SavedInt(*guide, TutorList::kCurrentStepKey);
    if (step > 0) {
        ASSERT_TRUE(ProgramStores(TutorList::kCurrentStepKey, step, 60))
            << "the program's tutorial did not come so far";
    }
    const Vec2 craftButton = Click("hud/craft");
    ASSERT_TRUE(PlayUntil([&] { return guide->Hint().starts_with("craft/"); }, 10));
    const std::string craft = guide->Hint().substr(std::string{"craft/"}.size());
    const Vec2 buyButton = Click("craft/" + craft);
    // The purchase moves the tutorial on. A program that was not yet ready for the two clicks gets them again.
    ASSERT_TRUE(PlayUntil([&] { return whole_game::SavedInt(*guide, TutorList::kCurrentStepKey) > step; }, 10));
    const int bought = whole_game::SavedInt(*guide, TutorList::kCurrentStepKey);
    for (int again = 0; again < 3 && !ProgramStores(TutorList::kCurrentStepKey, bought, 20); ++again) {
        ClickAt(craftButton);
        std::this_thread::sleep_for(2s);
        ClickAt(buyButton);
    }
    ASSERT_TRUE(ProgramStores(TutorList::kCurrentStepKey, bought, 20)) << "the program did not take the purchase";
    const std::string level = "craft_lvl_" + craft;
    ASSERT_TRUE(PlayUntil([&] { return whole_game::SavedInt(*guide, level) == 1; }, 120));
    ASSERT_TRUE(ProgramStores(level, 1, 180)) << "the program did not build the first craft";
    EXPECT_EQ(QuitProgram(), 0) << "the program did not end cleanly when asked to quit";

    StartProgram();
    std::this_thread::sleep_for(5s);
    EXPECT_EQ(QuitProgram(), 0);

    // What the real program stored, read by a headless game on its save.
    guide.reset();
    Playtest reader{Playtest::Options{.dataFolder = Data().string()}};
    reader.Start();
    EXPECT_EQ(whole_game::SavedInt(reader, level), 1) << "the first craft is gone after a new start";
    EXPECT_EQ(whole_game::SavedInt(reader, whole_game::kConsentKey), 1);
    EXPECT_GT(whole_game::SavedInt(reader, TutorList::kCurrentStepKey), 0) << "the tutorial is back at its beginning";
    EXPECT_TRUE(std::filesystem::is_empty(Data() / "crashes")) << "the program left a crash report";
}

}  // namespace
