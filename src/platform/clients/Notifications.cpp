/*
 * Keeps notification channels and local notifications in one service object and writes them to a
 * JSON file when they change. A notification starts in the scheduled list and moves to the shown
 * list through TakeDue once its fire time is reached. Open and Step both make that move, but only
 * Step calls the listener. Open starts from an empty service, so the listener has to be set after
 * it, and a channel must be registered before anything is scheduled on it.
 */
#include "platform/clients/Notifications.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/core/Errors.h"
#include "platform/core/Log.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr const char* kFileName = "notifications.json";

struct Service {
    fs::path file;  // empty: in memory only
    std::vector<NotificationChannel> channels;
    std::vector<Notification> scheduled;
    std::vector<Notification> shown;
    // The last id handed out. It is saved with the lists so that ids go on counting in the next
    // run; the first is 1, which leaves 0 to mean that nothing was scheduled.
    int lastId = 0;
    std::optional<Notification> openedWith;
    // The listener is called only while this life lasts, so it may refer to its owner.
    Life listenerOwner;
    std::function<void(const Notification&)> listener;
};

Service& TheService() {
    static Service service;
    return service;
}

// These keys are the file's format. FromJson requires every one of them, so a change here must be
// made there too, and files written earlier will then fail to load.
json ToJson(const Notification& n) {
    return {{"id", n.id},
            {"channel", n.channel},
            {"title", n.title},
            {"text", n.text},
            {"small", n.smallIcon},
            {"large", n.largeIcon},
            {"fire", n.fireTime.ToString()},
            {"number", n.number},
            {"data", n.data}};
}

Notification FromJson(const json& j) {
    // A missing key or a wrong type throws, as does a bad date below; Load catches it.
    Notification n;
    n.id = j.at("id").get<int>();
    n.channel = j.at("channel").get<std::string>();
    n.title = j.at("title").get<std::string>();
    n.text = j.at("text").get<std::string>();
    n.smallIcon = j.at("small").get<std::string>();
    n.largeIcon = j.at("large").get<std::string>();
    const auto fire = DateTime::Parse(j.at("fire").get<std::string>());
    if (!fire) throw std::runtime_error("a fire time that is not a date");
    n.fireTime = *fire;
    n.number = j.at("number").get<int>();
    n.data = j.at("data").get<std::string>();
    return n;
}

// Rewrites the whole file each time. The listener and the notification that opened the game belong
// to the run and are not written.
void Save(const Service& service) {
    if (service.file.empty()) return;
    json channels = json::array();
    for (const auto& c : service.channels) {
        channels.push_back(
            {{"id", c.id}, {"name", c.name}, {"description", c.description}, {"importance", c.importance}});
    }
    json scheduled = json::array();
    for (const auto& n : service.scheduled) scheduled.push_back(ToJson(n));
    json shown = json::array();
    for (const auto& n : service.shown) shown.push_back(ToJson(n));
    const json all = {{"last_id", service.lastId}, {"channels", channels}, {"scheduled", scheduled}, {"shown", shown}};
    // Through a temporary file, so that a cut-short write never replaces a whole one.
    const fs::path part = service.file.string() + ".part";
    {
        // The enclosing block closes the stream, and with it flushes the file, before the rename.
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        // Invalid UTF-8 in a text is replaced by a substitute character; by default the library
        // would throw here.
        out << all.dump(1, ' ', false, json::error_handler_t::replace);
        if (!out) {
            Log::Warning("The notifications cannot be kept in " + service.file.string());
            return;
        }
    }
    std::error_code error;
    fs::rename(part, service.file, error);
    if (error) Log::Warning("The notifications cannot be kept: " + error.message());
}

void Load(Service& service) {
    std::ifstream in(service.file, std::ios::binary);
    // No file is the normal case of a first run and leaves the service empty.
    if (!in) return;
    try {
        const json all = json::parse(in);
        service.lastId = all.at("last_id").get<int>();
        for (const auto& c : all.at("channels")) {
            service.channels.push_back({c.at("id").get<std::string>(), c.at("name").get<std::string>(),
                                        c.at("description").get<std::string>(), c.at("importance").get<int>()});
        }
        for (const auto& n : all.at("scheduled")) service.scheduled.push_back(FromJson(n));
        for (const auto& n : all.at("shown")) service.shown.push_back(FromJson(n));
    } catch (const std::exception& error) {
        // Notifications are a convenience: a bad file costs them, not the start.
        Log::Warning("The kept notifications cannot be read and are dropped: " + std::string(error.what()));
        // The lists may be half filled when the error comes, so all goes but the file's path:
        // channels, notifications and the last id.
        service = Service{service.file};
    }
}

/// Moves the due ones to the shown ones, in the order of their fire times; returns them.
std::vector<Notification> TakeDue(Service& service) {
    // Read once, so that all are judged against the same moment. With 10:05, 10:03 and 10:09
    // scheduled and a clock at 10:05, the first two are taken and returned as 10:03, 10:05.
    const DateTime now = DeviceClock::Now();
    std::vector<Notification> due;
    std::erase_if(service.scheduled, [&](const Notification& n) {
        // A fire time equal to now is already due.
        if (n.fireTime > now) return false;
        due.push_back(n);
        return true;
    });
    // Stable, so that those with equal fire times stay in the order they were scheduled.
    std::stable_sort(due.begin(), due.end(),
                     [](const Notification& a, const Notification& b) { return a.fireTime < b.fireTime; });
    service.shown.insert(service.shown.end(), due.begin(), due.end());
    return due;
}

}  // namespace

namespace Notifications {

void Open(const std::string& folder) {
    // Drops everything held in memory, so with an empty folder the service starts empty and
    // without a file.
    Close();
    Service& service = TheService();
    if (folder.empty()) return;
    std::error_code error;
    // An error is not raised here. If the folder is missing, Load finds nothing and Save warns.
    fs::create_directories(folder, error);
    service.file = fs::path(folder) / kFileName;
    Load(service);
    // Those that came due while the game did not run were shown by the device meanwhile.
    if (!TakeDue(service).empty()) Save(service);
}

// Clears the listener and the opening notification as well. Nothing needs writing, since each
// change to the lists is saved when it is made.
void Close() { TheService() = Service{}; }

void RegisterChannel(const NotificationChannel& channel) {
    Service& service = TheService();
    const auto found = std::find_if(service.channels.begin(), service.channels.end(),
                                    [&](const NotificationChannel& c) { return c.id == channel.id; });
    // A known id is overwritten in its place, so an id never appears twice and the channels keep
    // their order.
    if (found != service.channels.end()) {
        *found = channel;
    } else {
        service.channels.push_back(channel);
    }
    Save(service);
}

int Schedule(const std::string& channel, Notification notification) {
    Service& service = TheService();
    const bool known = std::any_of(service.channels.begin(), service.channels.end(),
                                   [&](const NotificationChannel& c) { return c.id == channel; });
    if (!known) {
        Log::Error("A notification on the channel " + channel + ", which is not registered, is dropped");
        return 0;
    }
    // An id or channel the caller has filled in is overwritten.
    notification.id = ++service.lastId;
    notification.channel = channel;
    service.scheduled.push_back(std::move(notification));
    Save(service);
    return service.lastId;
}

void Cancel(int id) {
    Service& service = TheService();
    // The file is written only when something was really removed.
    if (std::erase_if(service.scheduled, [id](const Notification& n) { return n.id == id; }) > 0) Save(service);
}

void Remove(int id) {
    Service& service = TheService();
    if (std::erase_if(service.shown, [id](const Notification& n) { return n.id == id; }) > 0) Save(service);
}

std::optional<Notification> OpenedWith() { return TheService().openedWith; }

void SetReceivedListener(const Tracked& owner, std::function<void(const Notification&)> listener) {
    TheService().listenerOwner = owner.GetLife();
    TheService().listener = std::move(listener);
}

std::vector<Notification> Scheduled() { return TheService().scheduled; }
std::vector<Notification> Shown() { return TheService().shown; }

// Looks through both lists and keeps a copy, so a later Remove or Cancel does not affect it. An id
// found in neither leaves no opening notification.
void SetOpenedWith(int id) {
    Service& service = TheService();
    service.openedWith.reset();
    for (const auto* list : {&service.shown, &service.scheduled}) {
        for (const Notification& n : *list) {
            if (n.id == id) service.openedWith = n;
        }
    }
}

void Step() {
    Service& service = TheService();
    // Spares the clock and the lists on frames with nothing scheduled.
    if (service.scheduled.empty()) return;
    const std::vector<Notification> due = TakeDue(service);
    if (due.empty()) return;
    // Saved before the listener runs, so a notification already being delivered is not delivered
    // again after a restart.
    Save(service);
    // Goes over a separate copy, so the listener may schedule, cancel or remove without disturbing
    // the loop. What it schedules waits for a later Step, even if it is due already.
    for (const Notification& n : due) {
        // Copied, since the listener may set another.
        const auto listener = service.listener;
        if (listener && service.listenerOwner.IsAlive()) Errors::Guard([&] { listener(n); });
    }
}

}  // namespace Notifications
