#pragma once

#include <string>

#include "platform/clients/CrashReports.h"
#include "platform/scene/Component.h"

/// Starts the crash-report client at the first frame of its scene. The endpoint and its token are settings, empty by
/// default; a token that is not 64 lower-case hexadecimal characters sends nothing.
class StartupScript : public Component {
public:
    // Settings, given by the host.
    std::string _endpoint;  // the service's address, https
    std::string _token;
    /// Where the client keeps its reports: a folder under the game's own data folder; empty starts no client.
    std::string _databaseFolder;

    /// The one attribute every report carries.
    static CrashAttributes Attributes();
    /// The address reports go to: the endpoint, the token, then "/json"; empty when either setting is missing or the
    /// token is malformed.
    static std::string SubmissionUrl(const std::string& endpoint, const std::string& token);

private:
    void OnStart() override;
};
