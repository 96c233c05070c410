#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/scene/Component.h"

/// The steps that components ran, in order, as "name:step".
struct StepLog {
    std::vector<std::string> lines;

    void Add(const std::string& name, const char* step) { lines.push_back(name + ":" + step); }
    /// The lines that end in `step`, in order.
    std::vector<std::string> Only(const std::string& step) const {
        std::vector<std::string> found;
        for (const std::string& line : lines) {
            if (line.ends_with(":" + step)) found.push_back(line);
        }
        return found;
    }
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

/// A component that writes each of its steps to a log.
class LoggedSteps : public Component {
public:
    LoggedSteps(StepLog& log, std::string name) : _log(&log), _name(std::move(name)) {}

    void OnCreate() override { _log->Add(_name, "create"); }
    void OnEnable() override { _log->Add(_name, "enable"); }
    void OnStart() override { _log->Add(_name, "start"); }
    void OnDisable() override { _log->Add(_name, "disable"); }
    void OnDestroy() override { _log->Add(_name, "destroy"); }
    void OnPause(bool paused) override { _log->Add(_name, paused ? "pause" : "resume"); }
    void OnQuit() override { _log->Add(_name, "quit"); }

private:
    void OnUpdate() override { _log->Add(_name, "update"); }
    void OnLateUpdate() override { _log->Add(_name, "late"); }

    StepLog* _log;
    std::string _name;
};
