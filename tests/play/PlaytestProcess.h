#pragma once

// The playtest program run as a process of its own, as a script drives it, so that it can be killed at any moment.
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace whole_game {

/// One launch of `playtest` on a data folder, with its standard input and output on pipes.
class PlaytestProcess {
public:
    PlaytestProcess(const std::string& dataFolder, std::uint64_t seed) {
        // A write to a process that has been killed must fail, not end the test.
        std::signal(SIGPIPE, SIG_IGN);
        int toChild[2];
        int fromChild[2];
        if (pipe2(toChild, O_CLOEXEC) != 0 || pipe2(fromChild, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
        const std::string seedText = std::to_string(seed);
        std::vector<std::string> words{QUILLMERE_PLAYTEST_PROGRAM, "--data", dataFolder, "--seed", seedText};
        std::vector<char*> arguments;
        for (std::string& word : words) arguments.push_back(word.data());
        arguments.push_back(nullptr);
        const int spawned = posix_spawn(&_pid, arguments[0], &actions, nullptr, arguments.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(toChild[0]);
        close(fromChild[1]);
        if (spawned != 0) throw std::runtime_error("playtest could not be started");
        _in = fdopen(toChild[1], "w");
        _out = fdopen(fromChild[0], "r");
    }
    ~PlaytestProcess() {
        if (_pid > 0) Kill();
        if (_in) std::fclose(_in);
        if (_out) std::fclose(_out);
    }
    PlaytestProcess(const PlaytestProcess&) = delete;
    PlaytestProcess& operator=(const PlaytestProcess&) = delete;

    /// Sends a command without waiting for its reply.
    void Send(std::string_view line) {
        std::fwrite(line.data(), 1, line.size(), _in);
        std::fputc('\n', _in);
        std::fflush(_in);
    }
    /// Sends a command and reads its reply; throws when the reply is an error or the process has ended.
    nlohmann::json Ask(std::string_view line) {
        Send(line);
        const nlohmann::json reply = nlohmann::json::parse(ReadLine(), nullptr, false);
        if (reply.is_discarded() || !reply.value("ok", false)) {
            throw std::runtime_error(std::string(line) + " failed: " + reply.dump());
        }
        return reply.value("value", nlohmann::json{});
    }
    /// Ends the process at once, as the system ends an app: no quit step, nothing flushed.
    void Kill() {
        ::kill(_pid, SIGKILL);
        int status = 0;
        waitpid(_pid, &status, 0);
        _pid = -1;
    }

private:
    std::string ReadLine() {
        std::string line;
        for (int c = std::fgetc(_out); c != EOF && c != '\n'; c = std::fgetc(_out))
            line.push_back(static_cast<char>(c));
        if (line.empty()) throw std::runtime_error("playtest ended without a reply");
        return line;
    }

    pid_t _pid = -1;
    std::FILE* _in = nullptr;
    std::FILE* _out = nullptr;
};

}  // namespace whole_game
