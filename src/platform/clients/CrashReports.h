#pragma once

#include <map>
#include <string>

using CrashAttributes = std::map<std::string, std::string>;

/// Writes a report of every caught error and every fatal signal to a local folder, with the attributes and a stack
/// trace. The local implementation submits nothing; the endpoint is only kept, as a setting, never written down.
namespace CrashReports {

/// The saved key of the machine's identifier, which every report carries: made at the first start, kept after.
inline constexpr const char* kMachineIdKey = "crash_reports_machine_id";

/// Starts taking reports into `folder`: listens to `Errors` and catches SIGSEGV, SIGABRT, SIGFPE, SIGBUS and SIGILL.
/// Throws a `StartError` when the folder cannot be made. The save must be open.
void Start(const std::string& endpoint, const std::string& folder, const CrashAttributes& attributes);
/// Gives the signals back to the system and stops listening.
void Stop();
bool IsStarted();
/// Writes the report of a caught error; what the `Errors` listener calls.
void ReportError(const std::string& text);

}  // namespace CrashReports
