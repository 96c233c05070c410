/*
 * Gathers faults in one program-wide state: a caught exception becomes text and takes the same
 * path as a direct report, except a `StartError`, which travels on to the caller.
 */
#include "platform/core/Errors.h"

#include <exception>
#include <utility>

#include "platform/core/Log.h"

namespace Errors {
namespace {

constexpr std::size_t kMostKept = 1000;

struct State {
    std::vector<std::string> all;
    std::function<void(const std::string&)> listener;
};

State& Shared() {
    static State state;
    return state;
}

}  // namespace

void Report(const std::string& text) {
    State& state = Shared();
    Log::Error(text);
    // Once the list is full, a fault is still logged and still reaches the listener.
    if (state.all.size() < kMostKept) state.all.push_back(text);
    if (state.listener) {
        // A listener that fails must not turn one fault into an endless chain.
        auto listener = state.listener;
        // The call runs on a copy, so the listener may replace itself through `SetListener`
        // meanwhile.
        try {
            listener(text);
        } catch (const std::exception& error) {
            Log::Error(std::string{"the error listener failed: "} + error.what());
        }
    }
}

void ReportCurrent() {
    // The bare throw recovers the exception's type; outside a catch block it would end the
    // program.
    try {
        throw;
    } catch (const StartError&) {
        throw;
    } catch (const std::exception& error) {
        Report(error.what());
    } catch (...) {
        Report("an unknown fault");
    }
}

const std::vector<std::string>& All() { return Shared().all; }
void Clear() { Shared().all.clear(); }
void SetListener(std::function<void(const std::string&)> listener) { Shared().listener = std::move(listener); }

}  // namespace Errors
