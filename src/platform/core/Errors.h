#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

/// Something the game cannot start with: bad content, an unusable data folder, no graphics. Its text is one line.
class StartError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Faults in the game or its content. The player never sees one; a test fails on it.
namespace Errors {

/// Logs the fault, remembers it and hands it to the listener.
void Report(const std::string& text);
/// Reports the exception being handled. A `StartError` is thrown on instead.
void ReportCurrent();
/// The faults so far; only the first thousand are kept.
const std::vector<std::string>& All();
void Clear();
void SetListener(std::function<void(const std::string&)> listener);

/// Runs a callback of the game, so that a fault in it does not end the frame.
template <class Callback>
void Guard(Callback&& callback) {
    try {
        callback();
    } catch (...) {
        ReportCurrent();
    }
}

}  // namespace Errors
