/*
 * Drives Prefs through its life on a real folder: set, end of frame, close and open again, with
 * ReadStored showing what has reached the disk. Time is passed in by hand through EndFrameAt, so
 * the pace of writing is tested without waiting. Other tests fill the disk, overwrite the files
 * with garbage, and fork child processes that compete for the folder or are killed while writing.
 * Prefs is one state for the whole process, so each test has to leave it off its folder.
 */
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <thread>

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/core/Errors.h"
#include "platform/storage/Prefs.h"

namespace fs = std::filesystem;

namespace {

/// A data folder of its own for each test, gone afterwards.
class PrefsFolder : public testing::Test {
protected:
    PrefsFolder() {
        // The process id and the test's name together keep apart tests that run side by side.
        _folder = fs::temp_directory_path() / ("quillmere-prefs-" + std::to_string(getpid()) + "-" +
                                               testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(_folder);
    }
    ~PrefsFolder() override {
        // Moves Prefs off the folder before the folder is deleted, whatever state the test left it
        // in.
        Prefs::OpenInMemory();
        fs::remove_all(_folder);
    }

    // Stands in for quitting the game and starting it again: what is read afterwards has come from
    // the disk.
    void Reopen() {
        Prefs::Close();
        Prefs::Open(_folder);
    }
    // Looks at file names only, and the folder must exist, since directory_iterator throws on a
    // missing one.
    std::vector<std::string> FilesContaining(std::string_view part) const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(_folder)) {
            const std::string name = entry.path().filename().string();
            if (name.find(part) != std::string::npos) names.push_back(name);
        }
        return names;
    }

    fs::path _folder;
};

TEST_F(PrefsFolder, KeysKeepTheirTypeAcrossARestart) {
    Prefs::Open(_folder);
    // Written as a subtraction because 2147483648 does not fit an int, so the lowest int cannot be
    // written as one literal.
    Prefs::SetInt("GEMS_AMOUNT", -2147483647 - 1);
    Prefs::SetFloat("volume", 0.1f);
    Prefs::SetString("LAST_SESSION", "2026-12-29 05:51:10");
    // The length is given because a plain literal would end at the null after c. The 12 bytes are
    // five characters, that null, d, a space, three bytes for the tick and the literal's own
    // closing null, so the value also ends in a null.
    Prefs::SetString("name", std::string("a'b\"c\0d ✓", 12));
    Prefs::SetInt("three", 3);
    Prefs::SetFloat("three_float", 3);
    Prefs::SetString("three_text", "3");
    Prefs::SetFloat("broken", std::numeric_limits<float>::quiet_NaN());
    Prefs::SetFloat("endless", std::numeric_limits<float>::infinity());
    Reopen();

    EXPECT_TRUE(FilesContaining(".damaged-").empty()) << "odd floats are no damage";
    // NaN is not equal even to itself, so EXPECT_EQ could not check it.
    EXPECT_TRUE(std::isnan(Prefs::GetFloat("broken")));
    EXPECT_EQ(Prefs::GetFloat("endless"), std::numeric_limits<float>::infinity());

    EXPECT_EQ(Prefs::GetInt("GEMS_AMOUNT"), -2147483647 - 1);
    EXPECT_EQ(Prefs::GetFloat("volume"), 0.1f);
    EXPECT_EQ(Prefs::GetString("LAST_SESSION"), "2026-12-29 05:51:10");
    EXPECT_EQ(Prefs::GetString("name"), std::string("a'b\"c\0d ✓", 12));
    // A key of another type reads as the default, whichever way round.
    EXPECT_EQ(Prefs::GetInt("three_float", 7), 7);
    EXPECT_EQ(Prefs::GetFloat("three", 7), 7);
    EXPECT_EQ(Prefs::GetString("three", "none"), "none");
    EXPECT_EQ(Prefs::GetInt("three_text", -1), -1);
    EXPECT_EQ(Prefs::GetInt("absent", 5), 5);
    EXPECT_TRUE(Prefs::HasKey("three_text"));
    EXPECT_FALSE(Prefs::HasKey("absent"));
    // Nine keys were set above. Asking for "absent" with a default must not add a tenth.
    EXPECT_EQ(Prefs::All().size(), 9u);
    EXPECT_EQ(Prefs::All().at("three_float"), PrefValue{3.f});
}

// Stores at 10.0, holds back at 10.1 and 10.2, and stores again at 10.25, so exactly a quarter of
// a second is enough. The flush then lets 10.26 through, only 0.01 s after the last write, and
// Save does not wait for a frame's end at all.
TEST_F(PrefsFolder, WritesAtTheFramesEndAtMostFourTimesASecondUnlessFlushed) {
    Prefs::Open(_folder);
    Prefs::SetInt("a", 1);
    EXPECT_TRUE(Prefs::ReadStored().empty()) << "nothing goes to the file before the frame ends";
    Prefs::EndFrameAt(10.0);
    EXPECT_EQ(Prefs::ReadStored(), (PrefTable{{"a", 1}}));

    Prefs::SetInt("b", 2);
    Prefs::EndFrameAt(10.1);
    Prefs::EndFrameAt(10.2);
    EXPECT_FALSE(Prefs::ReadStored().contains("b"));
    EXPECT_EQ(Prefs::GetInt("b"), 2) << "reads come from memory";
    Prefs::EndFrameAt(10.25);
    EXPECT_EQ(Prefs::ReadStored().at("b"), PrefValue{2});

    Prefs::SetInt("c", 3);
    Prefs::Flush();
    EXPECT_FALSE(Prefs::ReadStored().contains("c")) << "a flush waits for the frame's end";
    Prefs::EndFrameAt(10.26);
    EXPECT_EQ(Prefs::ReadStored().at("c"), PrefValue{3});

    Prefs::SetInt("d", 4);
    Prefs::Save();
    EXPECT_EQ(Prefs::ReadStored().at("d"), PrefValue{4});
    EXPECT_FALSE(Prefs::HasPendingChanges());
}

TEST_F(PrefsFolder, AWipeAndItsWriteBackAreStoredTogether) {
    Prefs::Open(_folder);
    Prefs::SetInt("GEMS_AMOUNT", 50);
    Prefs::SetInt("craft_lvl_stone_storage", 2);
    Prefs::Save();

    const int gems = Prefs::GetInt("GEMS_AMOUNT");
    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::HasKey("craft_lvl_stone_storage"));
    Prefs::SetInt("GEMS_AMOUNT", gems);
    Prefs::SetInt("PrefAdviceHint_5", 0);
    // The two keys counted here are the old ones, gems and storage. The new table also has two, so
    // only the full comparison after the frame's end tells them apart.
    EXPECT_EQ(Prefs::ReadStored().size(), 2u) << "the wipe is not stored on its own";
    Prefs::EndFrameAt(100);
    EXPECT_EQ(Prefs::ReadStored(), (PrefTable{{"GEMS_AMOUNT", 50}, {"PrefAdviceHint_5", 0}}));

    Prefs::DeleteAll();
    // No frame ends after this wipe, so it is the Close inside Reopen that has to store it.
    Reopen();
    EXPECT_TRUE(Prefs::All().empty()) << "a wipe on its own is stored at quit";
}

TEST_F(PrefsFolder, AFullDiskKeepsTheChangesUntilThereIsRoom) {
    Prefs::Open(_folder);
    Prefs::SetString("small", "x");
    Prefs::Save();
    // Plays the full disk: the 20000 characters below cannot be stored under this limit, and 0
    // lifts it again.
    Prefs::SetPageLimit(1);

    Prefs::SetString("price", std::string(20000, 'p'));
    Prefs::SetInt("bought", 1);
    Prefs::EndFrameAt(1);
    EXPECT_TRUE(Prefs::HasPendingChanges());
    // "bought" is small but shares its frame with the price that does not fit, so it must stay out
    // as well. Otherwise the file could hold a purchase without its price.
    EXPECT_EQ(Prefs::ReadStored(), (PrefTable{{"small", "x"}})) << "the frame is stored whole or not at all";
    EXPECT_EQ(Prefs::GetInt("bought"), 1);

    Prefs::SetInt("later", 2);
    Prefs::EndFrameAt(2);
    EXPECT_TRUE(Prefs::HasPendingChanges());

    Prefs::SetPageLimit(0);
    // The failed try at 2 counts for the pace too: 2.1 is only 0.1 s after it and must wait, while
    // 2.3 is 0.3 s after it and may write.
    Prefs::EndFrameAt(2.1);
    EXPECT_TRUE(Prefs::HasPendingChanges()) << "the retry keeps the pace of four a second";
    Prefs::EndFrameAt(2.3);
    EXPECT_FALSE(Prefs::HasPendingChanges());
    Reopen();
    EXPECT_EQ(Prefs::GetString("price").size(), 20000u);
    EXPECT_EQ(Prefs::GetInt("bought"), 1);
    EXPECT_EQ(Prefs::GetInt("later"), 2);
}

TEST_F(PrefsFolder, AGarbageFileIsSetAsideAndTheCopyOfTheLastGoodStartTakesItsPlace) {
    Prefs::Open(_folder);
    Prefs::SetInt("DaysCounter", 4);
    Reopen();  // a good start: the copy holds day 4
    // Day 5 reaches the main file alone. The copy was taken at the last start and still holds 4,
    // which is why 4 is expected after the damage.
    Prefs::SetInt("DaysCounter", 5);
    Prefs::Close();

    const fs::path file = _folder / "prefs.db";
    const std::string garbage(8192, '\x5a');
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // Prefs opens the file.
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(garbage.data(), garbage.size());

    Prefs::Open(_folder);
    EXPECT_EQ(Prefs::GetInt("DaysCounter"), 4);
    const auto setAside = FilesContaining(".damaged-");
    // An assertion that stops the test, because front() below must not be called on an empty list.
    ASSERT_EQ(setAside.size(), 1u);
    std::ifstream kept(_folder / setAside.front(), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), garbage) << "the damaged file is kept as it was";

    Prefs::SetInt("DaysCounter", 6);
    Reopen();
    EXPECT_EQ(Prefs::GetInt("DaysCounter"), 6) << "the restored file is written to as usual";
}

TEST_F(PrefsFolder, DamageWithNoGoodCopyBeginsAnEmptySave) {
    // Prefs has not been opened yet in this test, and an ofstream does not create missing folders.
    fs::create_directories(_folder);
    std::ofstream(_folder / "prefs.db") << "not a save at all, but long enough to be read as one............";
    std::ofstream(_folder / "prefs.backup.db") << "nor is this one, which is just as long as the first one.........";
    Prefs::Open(_folder);
    EXPECT_TRUE(Prefs::All().empty());
    // Both the save and its copy are set aside, so neither is lost when the empty save begins.
    EXPECT_EQ(FilesContaining(".damaged-").size(), 2u);
    Prefs::SetInt("a", 1);
    Reopen();
    EXPECT_EQ(Prefs::GetInt("a"), 1);
}

TEST_F(PrefsFolder, ASecondGameOnTheSameFolderIsRefused) {
    Prefs::Open(_folder);
    // The parent keeps the folder open while the child tries to open it, so the refusal has to
    // work between processes.
    const pid_t child = fork();
    if (child == 0) {
        int code = 1;
        try {
            Prefs::Open(_folder);
        } catch (const StartError& error) {
            code = std::string(error.what()).find("already running") != std::string::npos ? 0 : 2;
        }
        // Leaves without running destructors or exit handlers. Otherwise the child would go on as
        // a second test run and delete the folder under its parent.
        _exit(code);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // The exit code means something only if the child ended by itself, so that is checked first.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: it opened; 2: it failed with another message";

    Prefs::Close();
    const pid_t after = fork();
    if (after == 0) {
        try {
            Prefs::Open(_folder);
            Prefs::Close();
        } catch (...) {
            _exit(1);
        }
        _exit(0);
    }
    waitpid(after, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the folder is free once the first game closes";
}

// A price, what it bought and two counters that must move together, written frame after frame until the process is
// killed. Every restart must find each frame whole or not at all, and never lose one that was stored.
TEST_F(PrefsFolder, FramesSurviveAKillAtAnyMomentWholeOrNotAtAll) {
    // The fixed seed gives the same delays in every run, though where each kill lands still
    // depends on the machine.
    std::mt19937 random(20261229);
    // Up to 12 ms, so that a kill may come before the child has opened the folder, during the
    // opening or between any two steps of a frame.
    std::uniform_int_distribution<int> microseconds(0, 12000);
    int stored = 0;
    // The counter hides the system function of the same name inside the loop, so the call below is
    // written with ::.
    for (int kill = 0; kill < 200; ++kill) {
        const pid_t child = fork();
        if (child == 0) {
            Prefs::Open(_folder);
            // Goes on from the last frame found on disk, so the numbers rise through all 200
            // rounds.
            for (int frame = Prefs::GetInt("a") + 1;; ++frame) {
                Prefs::SetInt("a", frame);
                // Seven slots are used in turn: frame 9 writes "27" to price_2 and 9 to bought_2,
                // replacing what frame 2 left there.
                Prefs::SetString("price_" + std::to_string(frame % 7), std::to_string(frame * 3));
                Prefs::SetInt("bought_" + std::to_string(frame % 7), frame);
                Prefs::SetInt("b", frame);
                Prefs::Flush();
                Prefs::EndFrameAt(frame);
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(microseconds(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        // Waits until the child is really gone, so that the folder is no longer in use when the
        // parent opens it.
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended before it was killed";

        Prefs::Open(_folder);
        const int a = Prefs::GetInt("a");
        ASSERT_EQ(Prefs::GetInt("b"), a) << "after kill " << kill;
        // Compares with what the parent itself read after the previous kill. A frame that was seen
        // on disk once may not vanish.
        ASSERT_GE(a, stored) << "a stored frame was lost";
        // The last seven frames fill each slot once: for a = 10 they are 4 to 10, in slots 4, 5,
        // 6, 0, 1, 2, 3. Frames begin at 1, and with a = 0 the loop does not run.
        for (int frame = std::max(1, a - 6); frame <= a; ++frame) {
            ASSERT_EQ(Prefs::GetInt("bought_" + std::to_string(frame % 7)), frame);
            ASSERT_EQ(Prefs::GetString("price_" + std::to_string(frame % 7)), std::to_string(frame * 3));
        }
        stored = a;
        // The next child can open the folder only once the parent has let go of it.
        Prefs::Close();
    }
    EXPECT_GT(stored, 200) << "too few frames were written to show anything";
    EXPECT_TRUE(FilesContaining(".damaged-").empty());
}

TEST(Prefs, InMemoryKeepsKeysAndStoresNothing) {
    Prefs::OpenInMemory();
    Prefs::SetInt("a", 1);
    Prefs::Flush();
    Prefs::EndFrameAt(0);
    EXPECT_EQ(Prefs::GetInt("a"), 1);
    EXPECT_FALSE(Prefs::HasPendingChanges());
    EXPECT_TRUE(Prefs::ReadStored().empty());
    // Opening in memory again begins with an empty table, which keeps one test's keys out of the
    // next.
    Prefs::OpenInMemory();
    EXPECT_FALSE(Prefs::HasKey("a"));
}

}  // namespace
