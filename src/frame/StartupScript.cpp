/*
 * Checks the reporting settings, builds the submission address and starts the crash client.
 */
#include "frame/StartupScript.h"

#include <algorithm>

namespace {

constexpr std::size_t kTokenLength = 64;

bool IsToken(const std::string& token) {
    return token.size() == kTokenLength && std::all_of(token.begin(), token.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

}  // namespace

CrashAttributes StartupScript::Attributes() { return {{"my-super-cool-attribute-name", "attribute-value"}}; }

std::string StartupScript::SubmissionUrl(const std::string& endpoint, const std::string& token) {
    // The prefix test also proves that the endpoint is not empty, which `back()` below requires.
    if (endpoint.rfind("https://", 0) != 0 || !IsToken(token)) return {};
    const std::string base = endpoint.back() == '/' ? endpoint : endpoint + "/";
    return base + token + "/json";
}

void StartupScript::OnStart() {
    // A client that is already running is kept, so a second such component changes nothing.
    if (_databaseFolder.empty() || CrashReports::IsStarted()) return;
    // A malformed setting gives an empty address, yet the client still starts with its folder.
    CrashReports::Start(SubmissionUrl(_endpoint, _token), _databaseFolder, Attributes());
}
