// The game: reads the options, opens the window and runs the frame loop until the player quits.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <thread>

#include <CLI/CLI.hpp>

#include "platform/core/Errors.h"
#include "platform/host/Device.h"
#include "platform/host/Engine.h"
#include "platform/host/Window.h"
#include "platform/input/Screen.h"
#include "platform/scene/Scenes.h"
#include "scenes/GameScenes.h"

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kShortestFrame = std::chrono::microseconds{16'667};  // 60 frames a second at most
constexpr int kMinimisedWaitMs = 500;  // how long a minimised game sleeps between looks at its window

struct Options {
    std::string dataFolder;
    std::string size;   // "WxH"; empty leaves the window's own
    std::string scene;  // empty: the first scene of the game
    bool cheats = false;
};

/// $XDG_DATA_HOME/quillmere, or ~/.local/share/quillmere. A relative XDG_DATA_HOME is ignored, as the convention says.
fs::path DefaultDataFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && fs::path{xdg}.is_absolute()) {
        return fs::path{xdg} / "quillmere";
    }
    if (const char* home = std::getenv("HOME"); home && fs::path{home}.is_absolute()) {
        return fs::path{home} / ".local/share/quillmere";
    }
    throw StartError("There is no data folder: HOME is not set; give one with --data");
}

/// Makes the folder if need be and proves that a file can be written in it.
void CheckWritable(const fs::path& folder) {
    std::error_code failed;
    fs::create_directories(folder, failed);
    if (failed) throw StartError("Cannot make the data folder " + folder.string() + ": " + failed.message());
    const fs::path probe = folder / ".writable";
    bool written = false;
    {
        std::ofstream file{probe};
        written = static_cast<bool>(file << '1' << std::flush);
    }
    fs::remove(probe, failed);
    if (!written) throw StartError("The data folder " + folder.string() + " is not writable");
}

/// A scene by its name ("map_1") or its build index; the first of the game when none is named.
int SceneIndex(const std::string& name) {
    const int index = name.empty() ? Scenes::FirstIndex() : Scenes::IndexOf(name);
    if (index < 0) throw StartError("There is no scene named \"" + name + "\"");
    return index;
}

void Run(const Options& options) {
    const fs::path data = options.dataFolder.empty() ? DefaultDataFolder() : fs::path{options.dataFolder};
    CheckWritable(data);
    const int scene = SceneIndex(options.scene);

    Window::Options window;
    if (const std::optional<Vec2> size = Screen::ParseSize(options.size)) {
        window.width = static_cast<int>(size->x);
        window.height = static_cast<int>(size->y);
    }
    Window::Open(window);

    Device::Facts facts = Device::Get();
    facts.cheats = options.cheats;
    Device::Set(facts);
    Engine engine{EngineOptions{.dataFolder = data.string(),
                                .seed = std::random_device{}(),
                                .display = true,
                                .drawEveryFrame = true,
                                .screenSize = Screen::Size()}};
    Window::SetPauseHandler([&engine](bool paused) { paused ? engine.Pause() : engine.Resume(); });
    Window::SetQuitHandler([&engine] { engine.Quit(); });
    Scenes::Load(scene);

    auto last = Clock::now();
    while (!engine.IsQuitting()) {
        const auto began = Clock::now();
        Window::PumpEvents();
        engine.SetMinimised(Window::IsMinimised());
        if (Window::IsMinimised()) {
            // Paused and not drawn: it sleeps until the window is shown again, or asked to close.
            Window::WaitForEvent(kMinimisedWaitMs);
            last = Clock::now();
            continue;
        }
        engine.Frame(std::chrono::duration<float>(began - last).count());
        last = began;
        Window::Present();
        std::this_thread::sleep_until(began + kShortestFrame);
    }
    Window::Close();
}

}  // namespace

int main(int argc, char** argv) {
    GameScenes::RegisterAll();
    CLI::App app{"Quillmere: a colony in a circle of light", "quillmere"};
    Options options;
    app.add_option("--data", options.dataFolder,
                   "The folder of the save, the logs and the reports (default: " + DefaultDataFolder().string() + ")")
        ->type_name("DIR");
    app.add_option("--size", options.size, "The window's size in pixels, such as 540x1080")
        ->type_name("WxH")
        ->check([](const std::string& text) {
            return Screen::ParseSize(text) ? std::string{} : std::string{"takes WxH, each from 64 to 8192"};
        });
    app.add_option("--scene", options.scene, "The scene to start in, by name or build index; the first by default");
    app.add_flag("--cheats", options.cheats, "The developer's keys and buttons");
    app.set_version_flag("--version", Device::GameVersion());
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        return app.exit(help);
    } catch (const CLI::CallForVersion& version) {
        return app.exit(version);
    } catch (const CLI::ParseError& error) {
        std::cerr << "quillmere: " << error.what() << " (see --help)\n";
        return 2;
    }

    try {
        Run(options);
    } catch (const std::exception& error) {
        // A start error, or a fault that escaped the frame: one line, and a failed exit.
        std::cerr << "quillmere: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
