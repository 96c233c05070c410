/*
 * Runs scheduled notifications against a clock that the tests move by hand, with their file kept
 * in a temporary folder. The fixture opens the store, listens and registers one channel. A test
 * then schedules, moves the time on and calls Step, which delivers what has come due. Closing and
 * starting again stands for a new run of the game. Notifications and DeviceClock are shared by the
 * process, so the fixture sets them up and resets them around each test.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/clients/Notifications.h"

namespace fs = std::filesystem;

namespace {

class NotificationFolder : public testing::Test {
protected:
    // The process id keeps test processes that run side by side out of each other's folder.
    // Leftovers under the same id are removed first, since a kept file would bring back old
    // notifications.
    NotificationFolder() : _folder(fs::temp_directory_path() / ("quillmere-notes-" + std::to_string(getpid()))) {
        fs::remove_all(_folder);
        // The source reads _now at each call, so a test moves time by assigning to it. It captures
        // this, which is why the destructor replaces it.
        DeviceClock::SetSource([this] { return _now; });
        Start();
        Notifications::RegisterChannel({"quillmere", "quillmereChannel", "Generic notifications quillmere game", 3});
    }
    ~NotificationFolder() override {
        Notifications::Open("");
        DeviceClock::SetSource({});
        fs::remove_all(_folder);
    }

    /// As the game starts: the kept ones are read, and the game listens.
    void Start() {
        // Opening comes before listening, so what came due while the game was closed is sorted out
        // before this run has a listener.
        Notifications::Open(_folder.string());
        Notifications::SetReceivedListener(_listener, [this](const Notification& n) { _received.push_back(n); });
    }

    // The time counts from _now at the moment of the call. The result is the new id, or 0 when the
    // notification is refused.
    int ScheduleIn(double hours, int number, std::string title = "Come back") {
        return Notifications::Schedule("quillmere", {title, "text", "small_icon", "icon_res", _now.AddHours(hours),
                                                     number, "{\"data\": \"200\"}"});
    }

    fs::path _folder;
    DateTime _now = *DateTime::Parse("2026-12-29 10:00:00");
    std::vector<Notification> _received;
    // Owner of the listener registered in Start. Being the last member it is destroyed first,
    // before the _received list that the listener writes to.
    Tracked _listener;
};

TEST_F(NotificationFolder, DeliversEachWhenDueInTheOrderOfTheirTimes) {
    const int later = ScheduleIn(12, 2, "Later");
    const int sooner = ScheduleIn(8, 1, "Sooner");
    EXPECT_NE(later, sooner);
    EXPECT_GT(later, 0);

    // Due times are 18:00 and 22:00. The clock stands at 17:59:59 here, one second short of the
    // first, and five hours later at 22:59:59, so a single Step has to deliver both, the earlier
    // first although it was scheduled second.
    _now = _now.AddHours(8).AddSeconds(-1);
    Notifications::Step();
    EXPECT_TRUE(_received.empty());
    _now = _now.AddHours(5);
    Notifications::Step();
    ASSERT_EQ(_received.size(), 2u);
    EXPECT_EQ(_received[0].title, "Sooner");
    EXPECT_EQ(_received[0].id, sooner);
    EXPECT_EQ(_received[1].number, 2);
    EXPECT_EQ(_received[1].data, "{\"data\": \"200\"}");
    EXPECT_EQ(Notifications::Shown().size(), 2u);
    Notifications::Step();
    EXPECT_EQ(_received.size(), 2u) << "delivered once";
}

TEST_F(NotificationFolder, CancelTakesBackAScheduledOneAndRemoveAShownOne) {
    const int reminder = ScheduleIn(4, 100);
    const int other = ScheduleIn(1, 1);
    Notifications::Cancel(reminder);
    // Neither 0, the result of a refused Schedule, nor an id never given out may disturb the other
    // notification.
    Notifications::Cancel(0);
    Notifications::Cancel(12345);
    _now = _now.AddHours(5);
    Notifications::Step();
    ASSERT_EQ(_received.size(), 1u);
    EXPECT_EQ(_received[0].id, other);
    Notifications::Remove(other);
    EXPECT_TRUE(Notifications::Shown().empty());
    EXPECT_TRUE(Notifications::Scheduled().empty());
}

TEST_F(NotificationFolder, KeepsThemAcrossRunsAndShowsThoseDueMeanwhileWithoutACallback) {
    ScheduleIn(8, 1, "Eight");
    const int ninety = ScheduleIn(90, 8, "Ninety");
    Notifications::Close();

    // Now 10:00 on the 30th: the eight-hour one came due while closed, and the ninety-hour one
    // still waits for 04:00 on January 2nd.
    _now = _now.AddHours(24);
    Start();
    EXPECT_TRUE(_received.empty()) << "the game did not run when it came due";
    ASSERT_EQ(Notifications::Shown().size(), 1u);
    EXPECT_EQ(Notifications::Shown()[0].title, "Eight");
    ASSERT_EQ(Notifications::Scheduled().size(), 1u);
    EXPECT_EQ(Notifications::Scheduled()[0].fireTime.ToString(), "2027-01-02 04:00:00");

    // The id is looked up among the kept notifications, so the one from the earlier run is found
    // with its number 8.
    Notifications::SetOpenedWith(ninety);
    ASSERT_TRUE(Notifications::OpenedWith());
    EXPECT_EQ(Notifications::OpenedWith()->number, 8);
    EXPECT_GT(ScheduleIn(1, 100), ninety) << "ids stay unique across runs";
    // In total 94 hours have passed since the first scheduling, beyond both the 90-hour one and
    // the new one at 25 hours. Start does not register the channel again, so the new one could
    // only be scheduled because the channel was read back.
    _now = _now.AddHours(70);
    Notifications::Step();
    ASSERT_EQ(_received.size(), 2u) << "the channel is kept too";
}

TEST_F(NotificationFolder, AListenerWhoseOwnerIsGoneIsNotCalled) {
    auto owner = std::make_unique<Tracked>();
    int heard = 0;
    Notifications::SetReceivedListener(*owner, [&](const Notification&) { ++heard; });
    ScheduleIn(1, 1);
    owner.reset();
    _now = _now.AddHours(2);
    Notifications::Step();
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(Notifications::Shown().size(), 1u) << "it is shown all the same";
}

TEST_F(NotificationFolder, RefusesAnUnregisteredChannelAndSurvivesABadFile) {
    EXPECT_EQ(Notifications::Schedule("other", {}), 0);
    EXPECT_TRUE(Notifications::Scheduled().empty());
    Notifications::Close();
    // The list and the object are never closed, so the text cannot be parsed. The store must then
    // open empty, without even the channel the fixture registered, and Schedule returns 0.
    std::ofstream(_folder / "notifications.json") << "{\"last_id\": 3, \"channels\": [";
    Notifications::Open(_folder.string());
    EXPECT_TRUE(Notifications::Scheduled().empty());
    EXPECT_EQ(ScheduleIn(1, 1), 0) << "the channel is registered anew at each start";
}

}  // namespace
