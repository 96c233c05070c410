/*
 * Makes processes crash and errors occur, then reads the reports left in a temporary folder. Fatal
 * signals are raised in a forked child, which starts the reports itself, while the parent waits
 * and reads the files. Caught errors arrive through Errors, to which CrashReports listens between
 * Start and Stop. The machine identifier comes from Prefs, so the store has to be open before
 * Start.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/clients/CrashReports.h"
#include "platform/core/Errors.h"
#include "platform/storage/Prefs.h"

namespace fs = std::filesystem;

namespace {

class CrashFolder : public testing::Test {
protected:
    // Named before any fork, so parent and child agree on the folder although the child has
    // another process number.
    CrashFolder() : _folder(fs::temp_directory_path() / ("quillmere-crashes-" + std::to_string(getpid()))) {
        fs::remove_all(_folder);
    }
    ~CrashFolder() override {
        CrashReports::Stop();
        fs::remove_all(_folder);
    }

    // Puts a known machine identifier into the store before Start, which would otherwise make a
    // random one that no test could look for.
    void StartReports() {
        Prefs::OpenInMemory();
        Prefs::SetString(CrashReports::kMachineIdKey, _machine);
        CrashReports::Start("https://reports.invalid/submit/5ec7e75ec7e7/json", _folder.string(),
                            {{"my-super-cool-attribute-name", "attribute-value"}, {"version", "1.0.0"}});
    }
    // One text for each file, in no particular order. A folder that was never made counts as no
    // reports.
    std::vector<std::string> Reports() const {
        std::vector<std::string> texts;
        if (!fs::exists(_folder)) return texts;
        for (const auto& entry : fs::directory_iterator(_folder)) {
            std::ifstream in(entry.path());
            texts.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        return texts;
    }

    fs::path _folder;
    std::string _machine = "0123456789abcdef0123456789abcdef";
};

}  // namespace

// Outside the unnamed namespace, so that the trace can name it.
[[gnu::noinline]] void FailDeepInTheGame(int signal) {
#if !defined(__SANITIZE_ADDRESS__)
    if (signal == SIGSEGV) {
        // A real fault, not only a raised signal; the sanitizers would catch it first.
        volatile int* nowhere = nullptr;
        *nowhere = 1;
    }
#endif
    // Reached by the other signals, and by SIGSEGV too when the address sanitizer is built in.
    raise(signal);
}

namespace {

TEST_F(CrashFolder, EveryFatalSignalLeavesAReportWithAttributesAndAStackTrace) {
    for (int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL}) {
        SCOPED_TRACE(strsignal(signal));
        // Clears the last signal's report, so that exactly one is expected each time.
        fs::remove_all(_folder);
        // The handlers and the crash stay in the child, and the test program lives on.
        const pid_t child = fork();
        if (child == 0) {
            StartReports();
            FailDeepInTheGame(signal);
            // Reached only if the signal did not end the child. It leaves without the parent's
            // cleanup, and the check of the status then fails.
            _exit(0);
        }
        int status = 0;
        // Returns once the child has ended, so its report is complete before it is read.
        waitpid(child, &status, 0);
        // The handler writes its report and then has to let the signal take its usual effect, so
        // that whoever started the program still sees a crash.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the process still ends by the signal";
        EXPECT_EQ(WTERMSIG(status), signal);

        const auto reports = Reports();
        ASSERT_EQ(reports.size(), 1u);
        const std::string& text = reports.front();
        EXPECT_NE(text.find("kind: fatal signal"), std::string::npos) << text;
        // sigabbrev_np gives the name without its prefix, such as SEGV, so SIG is put in front.
        EXPECT_NE(text.find(std::string("signal: SIG") + sigabbrev_np(signal)), std::string::npos) << text;
        EXPECT_NE(text.find("my-super-cool-attribute-name: attribute-value"), std::string::npos) << text;
        EXPECT_NE(text.find("machine: " + _machine), std::string::npos) << text;
        EXPECT_NE(text.find("FailDeepInTheGame"), std::string::npos) << "the trace names the function\n" << text;
        EXPECT_EQ(text.find("5ec7e75ec7e7"), std::string::npos) << "the endpoint's token is not written down";
    }
}

TEST_F(CrashFolder, ACaughtErrorIsReportedThroughTheErrorsListener) {
    StartReports();
    Errors::Report("Ref<Worker> is empty");
    CrashReports::Stop();
    // Nobody listens any more, so this one must not add a second file.
    Errors::Report("after the reports stopped");
    // The list of errors is shared by the whole program and would reach into later tests.
    Errors::Clear();

    const auto reports = Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("kind: error"), std::string::npos);
    EXPECT_NE(reports[0].find("message: Ref<Worker> is empty"), std::string::npos);
    EXPECT_NE(reports[0].find("version: 1.0.0"), std::string::npos);
    EXPECT_NE(reports[0].find("stack:\n"), std::string::npos);
    EXPECT_NE(reports[0].find("platform_tests"), std::string::npos) << "the trace names the program";
}

TEST_F(CrashFolder, AFaultThatComesBackEveryFrameIsReportedOnceAndTheFolderStaysSmall) {
    StartReports();
    // 1000 calls with 501 different texts. The repeated one takes a single file, and the limit of
    // 100 files leaves room for 99 of the others.
    for (int frame = 0; frame < 500; ++frame) {
        Errors::Report("the same fault");
        Errors::Report("fault " + std::to_string(frame));
    }
    Errors::Clear();
    const auto reports = Reports();
    EXPECT_EQ(reports.size(), 100u);
    EXPECT_EQ(std::count_if(reports.begin(), reports.end(),
                            [](const std::string& text) { return text.find("the same fault") != std::string::npos; }),
              1);
}

TEST_F(CrashFolder, TheMachineIdentifierIsMadeOnceAndKeptInTheSave) {
    Prefs::OpenInMemory();
    CrashReports::Start("", _folder.string(), {});
    const std::string id = Prefs::GetString(CrashReports::kMachineIdKey);
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    // A second start on the same store finds the identifier and keeps it.
    CrashReports::Start("", _folder.string(), {});
    EXPECT_EQ(Prefs::GetString(CrashReports::kMachineIdKey), id);
    // A new, empty store has forgotten the identifier, so the next start makes another.
    Prefs::OpenInMemory();
    CrashReports::Start("", _folder.string(), {});
    EXPECT_NE(Prefs::GetString(CrashReports::kMachineIdKey), id) << "another machine, another identifier";
}

TEST_F(CrashFolder, AFolderThatCannotBeMadeStopsTheStart) {
    fs::create_directories(_folder);
    // A plain file stands where a parent folder would be needed, so making the folder fails
    // whatever rights the user has.
    std::ofstream(_folder / "file") << "x";
    EXPECT_THROW(CrashReports::Start("", (_folder / "file" / "reports").string(), {}), StartError);
    EXPECT_FALSE(CrashReports::IsStarted());
}

}  // namespace
