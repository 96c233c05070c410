#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// A parameter's value: text, or an integer where the dashboards expect a number.
using AnalyticsValue = std::variant<int, std::string>;
using AnalyticsParams = std::map<std::string, AnalyticsValue, std::less<>>;

struct AnalyticsEvent {
    std::string name;
    AnalyticsParams params;
    bool operator==(const AnalyticsEvent&) const = default;
};

/// Where the events go. Reports are fire-and-forget: what cannot be delivered is the client's concern.
class AnalyticsClient {
public:
    virtual ~AnalyticsClient() = default;
    virtual void ReportEvent(const AnalyticsEvent& event) = 0;
    /// Sends what is buffered, as on quit.
    virtual void Flush() = 0;
};

/// Keeps the events on this machine, one JSON object a line, in a file of bounded size: when a line would take it past
/// the bound, the older half of the file is dropped.
class LocalAnalytics final : public AnalyticsClient {
public:
    explicit LocalAnalytics(std::string path, std::size_t maxBytes = 1 << 20);
    ~LocalAnalytics() override;

    void ReportEvent(const AnalyticsEvent& event) override;
    void Flush() override;

private:
    void DropOlderHalf();

    std::string _path;
    std::size_t _maxBytes;
    std::size_t _size = 0;
    std::string _buffer;  // lines not yet in the file
};

/// The game's way to its analytics client.
namespace Analytics {

/// Events go to `client`; with none they are only remembered for `TakeEvents`.
void SetClient(std::unique_ptr<AnalyticsClient> client);
void ReportEvent(std::string name, AnalyticsParams params = {});
void Flush();
/// The events reported since the last call, oldest first; at most the last ten thousand.
std::vector<AnalyticsEvent> TakeEvents();

}  // namespace Analytics
