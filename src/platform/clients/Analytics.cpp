/*
 * Passes each reported event to the current client and remembers it in a bounded queue for later
 * collection. The local client turns events into JSON lines, gathers them in a buffer and appends
 * them to a file on a flush, rewriting the file when the new lines would exceed its bound. The
 * tracked file size and the buffer must change together, since that check rests on their sum.
 */
#include "platform/clients/Analytics.h"

#include <deque>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/timing/DateTime.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kMostRemembered = 10000;
constexpr std::size_t kLargestBuffer = 64 * 1024;  // bytes kept before they go to the file anyway

std::string LineOf(const AnalyticsEvent& event) {
    nlohmann::json params = nlohmann::json::object();
    for (const auto& [key, value] : event.params) {
        if (const int* number = std::get_if<int>(&value)) {
            params[key] = *number;
        } else {
            // The variant holds an int or a string, so this get succeeds; another type added to it
            // would throw here until it has its own branch.
            params[key] = std::get<std::string>(value);
        }
    }
    // The time is taken when the event is reported, not when the buffer reaches the file.
    const nlohmann::json line = {
        {"time", DeviceClock::Now().ToString()}, {"name", event.name}, {"params", std::move(params)}};
    // Text that is not UTF-8 is written with replacement characters rather than failing the report.
    return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
}

struct Facade {
    std::unique_ptr<AnalyticsClient> client;
    std::deque<AnalyticsEvent> recent;
};

Facade& TheFacade() {
    static Facade facade;
    return facade;
}

}  // namespace

LocalAnalytics::LocalAnalytics(std::string path, std::size_t maxBytes) : _path(std::move(path)), _maxBytes(maxBytes) {
    std::error_code error;
    const fs::path file(_path);
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), error);
    const auto size = fs::file_size(file, error);
    // A file that does not exist yet gives an error, which counts as size 0.
    _size = error ? 0 : static_cast<std::size_t>(size);
}

LocalAnalytics::~LocalAnalytics() { Flush(); }

void LocalAnalytics::ReportEvent(const AnalyticsEvent& event) {
    _buffer += LineOf(event);
    if (_buffer.size() >= kLargestBuffer) Flush();
}

void LocalAnalytics::Flush() {
    if (_buffer.empty()) return;
    // Dropping also writes the buffered lines and empties the buffer, so the append below then
    // adds nothing and the size is not counted twice.
    if (_size + _buffer.size() > _maxBytes) DropOlderHalf();
    std::ofstream file(_path, std::ios::binary | std::ios::app);
    file << _buffer;
    file.flush();
    if (!file) {
        Log::Warning("The analytics file " + _path + " cannot be written; its events are dropped");
    } else {
        _size += _buffer.size();
    }
    _buffer.clear();
}

void LocalAnalytics::DropOlderHalf() {
    std::string kept;
    {
        std::ifstream file(_path, std::ios::binary);
        kept.assign(std::istreambuf_iterator<char>(file), {});
    }
    kept += _buffer;
    _buffer.clear();
    // Down to half the bound, cut at the start of a line.
    while (kept.size() > _maxBytes / 2) {
        // With a bound of 1000 and 1300 bytes kept, the search starts at 800; a line end at 830
        // removes 831 bytes and leaves 469. A last line longer than half the bound is dropped as
        // well.
        const std::size_t cut = kept.find('\n', kept.size() - _maxBytes / 2);
        kept.erase(0, cut == std::string::npos ? kept.size() : cut + 1);
    }
    // The shortened text goes to a second file that is then renamed over the first, so the old one
    // is not cut in place. The inner block closes the stream before the rename.
    const std::string part = _path + ".part";
    {
        std::ofstream file(part, std::ios::binary | std::ios::trunc);
        file << kept;
    }
    std::error_code error;
    fs::rename(part, _path, error);
    _size = error ? 0 : kept.size();
}

namespace Analytics {

void SetClient(std::unique_ptr<AnalyticsClient> client) {
    Facade& facade = TheFacade();
    if (facade.client) facade.client->Flush();
    facade.client = std::move(client);
}

void ReportEvent(std::string name, AnalyticsParams params) {
    Facade& facade = TheFacade();
    AnalyticsEvent event{std::move(name), std::move(params)};
    // The client must get the event before the next line moves it into the queue.
    if (facade.client) facade.client->ReportEvent(event);
    facade.recent.push_back(std::move(event));
    if (facade.recent.size() > kMostRemembered) facade.recent.pop_front();
}

void Flush() {
    if (TheFacade().client) TheFacade().client->Flush();
}

std::vector<AnalyticsEvent> TakeEvents() {
    auto& recent = TheFacade().recent;
    // The events are moved out, which leaves hollow entries behind, so the queue is cleared right
    // after.
    std::vector<AnalyticsEvent> events(std::make_move_iterator(recent.begin()), std::make_move_iterator(recent.end()));
    recent.clear();
    return events;
}

}  // namespace Analytics
