/*
 * Runs a whole Engine on a temporary folder and compares what Prefs holds in memory with what
 * ReadStored finds on disk. One engine goes through frames, a pause, a flush and a quit, and a
 * second one on the same folder must then find the values the first left. An engine with no data
 * folder is checked as well.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/clients/Analytics.h"
#include "platform/host/Engine.h"
#include "platform/storage/Prefs.h"

namespace fs = std::filesystem;

namespace {

TEST(EngineSave, TheFrameLoopStoresAtTheFramesEndOnPauseAndOnQuit) {
    // The process id keeps two runs of the tests at the same time out of each other's folder.
    const fs::path folder = fs::temp_directory_path() / ("quillmere-engine-save-" + std::to_string(getpid()));
    fs::remove_all(folder);
    {
        Engine engine(EngineOptions{.dataFolder = folder.string()});
        Prefs::SetInt("GEMS_AMOUNT", 5);
        engine.Frame(1.f / 60);
        EXPECT_EQ(Prefs::ReadStored().at("GEMS_AMOUNT"), PrefValue{5});

        Prefs::SetInt("GEMS_AMOUNT", 4);
        Prefs::SetString("Shop_Character_Bought_2", "1");
        // The first frame has just stored, and this one comes 1/60 s later, so 4 waits in memory
        // while the file still says 5.
        engine.Frame(1.f / 60);
        EXPECT_EQ(Prefs::ReadStored().at("GEMS_AMOUNT"), PrefValue{5}) << "a quarter of a second has not passed";
        engine.Pause();
        EXPECT_EQ(Prefs::ReadStored().at("GEMS_AMOUNT"), PrefValue{4}) << "a pause stores at once";
        engine.Resume();

        Prefs::SetInt("cons", 1);
        Prefs::Flush();
        engine.Frame(1.f / 60);
        EXPECT_EQ(Prefs::ReadStored().at("cons"), PrefValue{1}) << "a flush stores at the frame's end";

        Prefs::SetInt("DaysCounter", 3);
        Analytics::ReportEvent("new_day", {{"nmb", "3"}});
        engine.Quit();
        EXPECT_EQ(Prefs::ReadStored().at("DaysCounter"), PrefValue{3}) << "a quit stores at once";
    }
    // Read only after the block above has destroyed the engine that took the event.
    std::ifstream events(folder / "analytics.jsonl");
    std::string line;
    EXPECT_TRUE(std::getline(events, line));
    EXPECT_NE(line.find("new_day"), std::string::npos);

    {
        Engine again(EngineOptions{.dataFolder = folder.string()});
        EXPECT_EQ(Prefs::GetInt("DaysCounter"), 3);
        EXPECT_EQ(Prefs::GetString("Shop_Character_Bought_2"), "1");
    }
    fs::remove_all(folder);
}

TEST(EngineSave, WithoutADataFolderTheSaveLivesInMemory) {
    Engine engine(EngineOptions{});
    Prefs::SetInt("a", 1);
    engine.Frame(1.f / 60);
    EXPECT_EQ(Prefs::GetInt("a"), 1);
    // With nowhere to store, the frame's end must still settle the changes, or they would stay
    // pending for good.
    EXPECT_FALSE(Prefs::HasPendingChanges());
}

}  // namespace
