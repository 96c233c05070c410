// Runs the game from a script: one JSON command a line on standard input, one reply a line on standard output.
#include <cctype>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>

#include <CLI/CLI.hpp>

#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/input/Screen.h"
#include "playtest/Playtest.h"
#include "playtest/Protocol.h"
#include "scenes/GameScenes.h"

namespace {}  // namespace

// Returns 0 when the input ends, the game quits or help was asked for, 1 on a `StartError` and 2
// on a bad command line.
int main(int argc, char** argv) {
    GameScenes::RegisterAll();
    CLI::App app{"Drives the game from JSON lines on standard input, without a display", "playtest"};
    Playtest::Options options;
    std::string size = "540x1080";
    app.add_option("--data", options.dataFolder, "The folder of the save, the logs and the reports")
        ->type_name("DIR")
        ->required();
    app.add_option("--seed", options.seed, "The seed of the game's random source")->capture_default_str();
    app.add_option("--size", size, "The screen's size in pixels")->type_name("WxH")->capture_default_str();
    app.add_option("--notch", options.topInset, "Pixels that a notch covers at the top of the screen")
        ->check(CLI::Range(0, 400))
        ->capture_default_str();
    app.add_option("--home-bar", options.bottomInset, "Pixels that a home bar covers at the bottom of the screen")
        ->check(CLI::Range(0, 400))
        ->capture_default_str();
    app.add_option("--fps", options.fps, "Frames a simulated second")
        ->check(CLI::Range(1, 1000))
        ->capture_default_str();
    app.add_option("--shots", options.shotFolder, "Where pictures are written")
        ->type_name("DIR")
        ->capture_default_str();
    app.add_flag("--cheats", options.cheats, "The developer's keys and buttons");
    app.add_option("--language", options.language, "The device's two-letter language, such as es")
        ->type_name("LL")
        ->check([](const std::string& code) {
            // Runs only when the option is given, so the empty default is not refused. `es`
            // passes; `ES` and `esp` do not. The casts matter because `std::islower` is undefined
            // for negative values, which a plain `char` can hold.
            const bool letters = code.size() == 2 && std::islower(static_cast<unsigned char>(code[0])) &&
                                 std::islower(static_cast<unsigned char>(code[1]));
            return letters ? std::string{} : std::string{"a language is two lower-case letters"};
        });
    try {
        app.parse(argc, argv);
        // The size is taken as text and can be read only after `parse` has filled it in. The error
        // thrown here is a kind of `CLI::ParseError`, so it ends in the same message and exit code
        // as the library's own.
        const std::optional<Vec2> parsed = Screen::ParseSize(size);
        if (!parsed) throw CLI::ValidationError("--size", "takes WxH, such as 540x1080");
        options.size = *parsed;
    } catch (const CLI::CallForHelp& help) {
        // `CLI::CallForHelp` is itself a `CLI::ParseError`, so its handler has to come first, or
        // asking for help would be reported as a mistake.
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        std::cerr << "playtest: " << error.what() << " (see --help)\n";
        return 2;
    }

    // Pictures need a context but no display.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Log::SetQuiet(true);
    try {
        Playtest game{options};
        std::string line;
        // `HasQuit` is tested before the read; the other way round, a finished run would still
        // wait for one more line.
        while (!game.HasQuit() && std::getline(std::cin, line)) {
            // Blank lines get no reply, so a caller that pairs replies with commands must not
            // count them. The `\r` covers input with Windows line ends.
            if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
            // `std::endl` flushes, so a caller that waits for each reply before sending its next
            // command is not left hanging.
            std::cout << game.Answer(line) << std::endl;
        }
    } catch (const StartError& error) {
        std::cerr << "playtest: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
