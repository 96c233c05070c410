/*
 * Checks that DateTime turns text into seconds since 1970 and back, that it refuses malformed
 * text, and that its arithmetic follows the calendar. Values before 1970 are negative and need
 * care wherever a time is cut to a whole second or day. The last test swaps the source of
 * DeviceClock and puts the machine's clock back before it ends.
 */
#include <gtest/gtest.h>

#include "platform/timing/DateTime.h"

namespace {

TEST(DateTime, PrintsWhatItParses) {
    // Covers a leap day, the day after one in 2000, the second before the epoch, and the end of
    // 2100, which is not a leap year.
    for (const char* text : {"1970-01-01 00:00:00", "2026-12-29 05:51:10", "2024-02-29 23:59:59", "2000-03-01 00:00:00",
                             "1969-12-31 23:59:59", "2100-12-31 12:00:00"}) {
        const auto parsed = DateTime::Parse(text);
        ASSERT_TRUE(parsed) << text;
        EXPECT_EQ(parsed->ToString(), text);
    }
}

TEST(DateTime, CountsSecondsFromTheEpoch) {
    EXPECT_EQ(DateTime::Parse("1970-01-02 01:00:01")->seconds, 86400 + 3600 + 1);
    EXPECT_EQ(DateTime::Parse("2001-09-09 01:46:40")->seconds, 1e9);
    EXPECT_EQ(DateTime::Parse("1969-12-31 23:59:59")->seconds, -1);
}

// Some of these have the right length of 19 and still must fail: "2026-1-01 00:00:000" has its
// digits shifted, and "+026" puts a sign where a digit belongs. 2026 has no 29 February.
TEST(DateTime, RefusesAnyOtherText) {
    for (const char* text : {"", "2026-12-29", "2026-12-29 05:51", "2026-12-29 05:51:10 ", "2026/12/29 05:51:10",
                             "2026-13-01 00:00:00", "2026-00-10 00:00:00", "2026-02-29 00:00:00", "2026-04-31 00:00:00",
                             "2026-01-01 24:00:00", "2026-01-01 00:60:00", "2026-01-01 00:00:60", "2026-1-01 00:00:000",
                             "12/29/2026 5:51:10 AM", "2026-01-01T00:00:00", "+026-01-01 00:00:00"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

TEST(DateTime, AddsAcrossMonthsAndYearsAndFindsMidnight) {
    const DateTime start = *DateTime::Parse("2024-02-28 22:30:00");
    EXPECT_EQ(start.AddHours(2).ToString(), "2024-02-29 00:30:00");
    EXPECT_EQ(start.AddDays(2).ToString(), "2024-03-01 22:30:00");
    EXPECT_EQ(start.AddMinutes(-30).ToString(), "2024-02-28 22:00:00");
    // The span crosses 29 February 2024, so 365 days end one day short of the same date.
    EXPECT_EQ(start.AddDays(365).ToString(), "2025-02-27 22:30:00");
    EXPECT_EQ(start.Date().ToString(), "2024-02-28 00:00:00");
    // This is second -3600, and its day begins at -86400. Rounding toward zero would give
    // 1970-01-01 instead.
    EXPECT_EQ(DateTime::Parse("1969-12-31 23:00:00")->Date().ToString(), "1969-12-31 00:00:00");
    EXPECT_EQ(start.AddHours(90) - start, 90 * 3600);
    // A fraction of a second prints as the second it is in.
    EXPECT_EQ(start.AddSeconds(0.75).ToString(), "2024-02-28 22:30:00");
    // The time is 22:29:59.75. Printing rounds down, so it stays at 59.
    EXPECT_EQ(start.AddSeconds(-0.25).ToString(), "2024-02-28 22:29:59");
}

TEST(DeviceClock, FollowsAnInjectedSourceAndFallsBackToTheMachine) {
    const DateTime set = *DateTime::Parse("2030-05-05 10:00:00");
    DeviceClock::SetSource([set] { return set; });
    EXPECT_EQ(DeviceClock::Now(), set);
    EXPECT_NE(DeviceClock::MachineNow(), set);
    // An empty source gives the machine's clock back, which also keeps the fixed time out of later
    // tests.
    DeviceClock::SetSource({});
    EXPECT_NEAR(DeviceClock::Now() - DeviceClock::MachineNow(), 0, 1);
    // The machine's reading is local: it matches the calendar fields the system gives for now.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    // The two sides are read at different moments and the text has whole seconds only, hence the 2
    // s allowed.
    EXPECT_NEAR(DeviceClock::MachineNow() - *DateTime::Parse(text), 0, 2);
}

}  // namespace
