// The least of the core that the services' tests need until the core's own implementation is merged.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/timing/Time.h"

namespace Log {
void Info(std::string_view) {}
// A string_view need not end in a null, so the length is passed as the precision of %.*s, which
// takes an int.
void Warning(std::string_view text) { std::fprintf(stderr, "warning: %.*s\n", int(text.size()), text.data()); }
void Error(std::string_view text) { std::fprintf(stderr, "error: %.*s\n", int(text.size()), text.data()); }
void SetQuiet(bool) {}
}  // namespace Log

namespace {
std::vector<std::string> gErrors;
std::function<void(const std::string&)> gListener;
double gNow = 0, gRealNow = 0;
float gDelta = 0, gRealDelta = 0, gScale = 1;
std::int64_t gFrame = 0;
}  // namespace

namespace Errors {
void Report(const std::string& text) {
    gErrors.push_back(text);
    if (gListener) gListener(text);
}
// Has to be called while an exception is being handled, since a bare throw with none in flight
// ends the process. Handlers are tried in order, so StartError goes on to the caller before the
// general one can turn it into a report.
void ReportCurrent() {
    try {
        throw;
    } catch (const StartError&) {
        throw;
    } catch (const std::exception& error) {
        Report(error.what());
    }
}
const std::vector<std::string>& All() { return gErrors; }
void Clear() { gErrors.clear(); }
void SetListener(std::function<void(const std::string&)> listener) { gListener = std::move(listener); }
}  // namespace Errors

namespace Time {
float Delta() { return gDelta; }
float RealDelta() { return gRealDelta; }
double Now() { return gNow; }
double RealNow() { return gRealNow; }
std::int64_t Frame() { return gFrame; }
float Scale() { return gScale; }
void SetScale(float scale) { gScale = scale; }
void Reset() { gNow = gRealNow = gDelta = gRealDelta = 0, gFrame = 0, gScale = 1; }
// The cap comes before the scale, so with a scale of 0.5 a frame of 0.02 s adds 0.02 to the real
// clock and 0.01 to the game clock.
void BeginFrame(float realSeconds) {
    gRealDelta = std::min(realSeconds, kLongestFrame);
    gDelta = gRealDelta * gScale;
    gRealNow += gRealDelta;
    gNow += gDelta;
    ++gFrame;
}
}  // namespace Time

void Life::Release() {
    if (--_record->holders == 0) delete _record;
}
Tracked::Tracked() : _life() { _life._record = new Life::Record; }
// The record is only marked here, not deleted. Release deletes it when the last holder lets go, so
// a holder that outlives the object can still read the mark.
Tracked::~Tracked() { _life._record->alive = false; }
