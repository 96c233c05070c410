/*
 * Reports events and checks what reaches the file of LocalAnalytics and the list behind
 * TakeEvents. Events go through Analytics to its current client, which buffers them and writes one
 * JSON line for each on a flush or when it is let go. The list is kept apart from the client and
 * works without one. Client and list are shared by all tests, so the fixture empties the list
 * first and takes the client away last.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "platform/clients/Analytics.h"

namespace fs = std::filesystem;

namespace {

class AnalyticsFile : public testing::Test {
protected:
    // The process number keeps test programs that run side by side out of each other's folder.
    AnalyticsFile()
        : _path(fs::temp_directory_path() / ("quillmere-analytics-" + std::to_string(getpid())) / "events.jsonl") {
        fs::remove_all(_path.parent_path());
        Analytics::TakeEvents();
    }
    ~AnalyticsFile() override {
        // Comes before the removal, because a client that is let go still writes its buffer into
        // this folder.
        Analytics::SetClient(nullptr);
        fs::remove_all(_path.parent_path());
    }
    // Gives no lines when the file does not exist yet. A broken line makes the parser throw, so
    // reading also proves that each line is JSON by itself.
    std::vector<nlohmann::json> Lines() const {
        std::vector<nlohmann::json> lines;
        std::ifstream in(_path);
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }

    fs::path _path;
};

TEST_F(AnalyticsFile, WritesOneJsonLineAnEventWithTextAndIntegersApart) {
    Analytics::SetClient(std::make_unique<LocalAnalytics>(_path.string()));
    Analytics::ReportEvent("new_day", {{"nmb", "12"}});
    Analytics::ReportEvent("advise", {{"result", 3}});
    Analytics::ReportEvent("crafts", {{"", "1"}});
    Analytics::ReportEvent("chest_daily");
    EXPECT_TRUE(Lines().empty()) << "buffered until a flush";
    Analytics::Flush();

    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]["name"], "new_day");
    EXPECT_EQ(lines[0]["params"], nlohmann::json({{"nmb", "12"}}));
    EXPECT_EQ(lines[1]["params"]["result"], 3);
    EXPECT_TRUE(lines[1]["params"]["result"].is_number_integer());
    EXPECT_EQ(lines[2]["params"][""], "1");
    // An event without parameters still writes an empty object, not null.
    EXPECT_TRUE(lines[3]["params"].is_object() && lines[3]["params"].empty());
    EXPECT_EQ(lines[3]["time"].get<std::string>().size(), 19u);
}

TEST_F(AnalyticsFile, StaysWithinItsBoundByDroppingTheOlderHalf) {
    constexpr std::size_t kBound = 4000;
    Analytics::SetClient(std::make_unique<LocalAnalytics>(_path.string(), kBound));
    // At roughly 80 bytes a line, 500 events need about ten times the bound, so the file has to be
    // cut several times.
    for (int i = 0; i < 500; ++i) {
        Analytics::ReportEvent("mobs_killed", {{"mobs_killed", i}});
        // Flushes in batches of seven after the first event. The last of these is at 497, so 498
        // and 499 wait for the flush after the loop.
        if (i % 7 == 0) Analytics::Flush();
        ASSERT_LE(fs::exists(_path) ? fs::file_size(_path) : 0, kBound);
    }
    Analytics::Flush();
    const auto lines = Lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back()["params"]["mobs_killed"], 499) << "the newest are kept";
    EXPECT_GT(lines.front()["params"]["mobs_killed"], 0) << "the oldest are dropped";
    for (std::size_t i = 1; i < lines.size(); ++i) {
        // Numbers without a gap show that events are dropped from the old end only.
        EXPECT_EQ(lines[i]["params"]["mobs_killed"], lines[i - 1]["params"]["mobs_killed"].get<int>() + 1);
    }
}

TEST_F(AnalyticsFile, AppendsToTheFileOfAnEarlierRunAndFlushesWhenLetGo) {
    Analytics::SetClient(std::make_unique<LocalAnalytics>(_path.string()));
    Analytics::ReportEvent("a");
    // The new client is built before the old one is let go, so "a" is still in the old buffer
    // here. Opening the file must not empty it, and the old client has to write its rest.
    Analytics::SetClient(std::make_unique<LocalAnalytics>(_path.string()));
    Analytics::ReportEvent("b");
    Analytics::SetClient(nullptr);
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["name"], "a");
    EXPECT_EQ(lines[1]["name"], "b");
}

TEST(Analytics, HandsOutTheEventsSinceTheLastAsk) {
    Analytics::SetClient(nullptr);
    // Throws away what earlier tests reported.
    Analytics::TakeEvents();
    Analytics::ReportEvent("timer_events", {{"name", "raid"}});
    Analytics::ReportEvent("timer_events_detailed", {{"raid_T3", "true"}});
    EXPECT_EQ(Analytics::TakeEvents(), (std::vector<AnalyticsEvent>{{"timer_events", {{"name", "raid"}}},
                                                                    {"timer_events_detailed", {{"raid_T3", "true"}}}}));
    EXPECT_TRUE(Analytics::TakeEvents().empty());
    Analytics::ReportEvent("new_day", {{"nmb", "2"}});
    EXPECT_EQ(Analytics::TakeEvents().size(), 1u);
}

}  // namespace
