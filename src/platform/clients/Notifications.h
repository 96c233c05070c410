#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/timing/DateTime.h"

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;  // 0 none to 4 high; 3 is the default
};

struct Notification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    DateTime fireTime;
    /// The game's own number for it.
    int number = 0;
    std::string data;
    /// Given by the service when it is scheduled.
    int id = 0;
    std::string channel;
};

/// Local notifications. They are kept across runs in a file of the data folder, and delivered when due while the game
/// runs; those that came due while it did not are shown without a callback.
namespace Notifications {

/// Reads what was kept in `folder`; with no folder they live only in memory.
void Open(const std::string& folder);
void Close();
void RegisterChannel(const NotificationChannel& channel);
/// Returns the id it is given, or 0 when the channel is not registered.
int Schedule(const std::string& channel, Notification notification);
/// Takes back one that is not yet due. An unknown id does nothing.
void Cancel(int id);
/// Takes one that is shown off the list of shown ones.
void Remove(int id);
/// The one that opened the game, if any.
std::optional<Notification> OpenedWith();
/// A callback for one that comes due while the game runs, on the main thread, for as long as `owner` exists.
void SetReceivedListener(const Tracked& owner, std::function<void(const Notification&)> listener);

std::vector<Notification> Scheduled();
std::vector<Notification> Shown();

// For the host, which learns from the device which one was tapped.
void SetOpenedWith(int id);
// For the frame loop.
void Step();

}  // namespace Notifications
