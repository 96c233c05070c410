/*
 * Writes one text file for each distinct caught error and for a fatal signal, into the folder
 * given to Start. Start prepares what the signal path needs ahead of time: the folder's path and
 * the header text in fixed buffers, and a separate stack. Caught errors arrive through the Errors
 * listener at ReportError, which drops repeats and passes the rest to WriteErrorReport. Both paths
 * share the header lines and the counter that goes into the file names. Stop undoes the setup and
 * must run before the separate stack is freed.
 */
#include "platform/clients/CrashReports.h"

#include <atomic>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/storage/Prefs.h"
#include "platform/timing/DateTime.h"

namespace {

constexpr int kSignals[] = {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL};
constexpr int kDeepestTrace = 64;

// What the signal handler writes is made ready beforehand: it may not allocate.
char gFolder[1024];
// Not null-terminated: gHeaderSize says how much is filled, and a longer header is cut at the
// buffer's size.
char gHeader[8192];
std::size_t gHeaderSize = 0;
// Part of every report's file name, so that two reports of the same second and process get
// different files. Stop does not reset it, so a restart within the process does not reuse a
// number.
std::atomic<int> gReportCount{0};
bool gStarted = false;
std::string gEndpoint;
std::string gFolderPath;
CrashAttributes gAttributes;
// The handlers found by Start, in the order of kSignals; Stop puts them back by the same index.
struct sigaction gPrevious[std::size(kSignals)];
std::unique_ptr<char[]> gAlternateStack;

// Async-signal-safe text building.
void Append(char* buffer, std::size_t size, std::size_t& at, const char* text) {
    while (*text && at + 1 < size) buffer[at++] = *text++;
    // The loop stops one short of the size, so the terminator has room and a longer text is cut.
    buffer[at] = '\0';
}

// Collects the digits from the last to the first and copies them out backwards: -42 is gathered as
// '2', '4', '-' and written as "-42".
void AppendNumber(char* buffer, std::size_t size, std::size_t& at, long long value) {
    char digits[24];
    int count = 0;
    const bool negative = value < 0;
    // Negated as unsigned, since the lowest long long has no positive counterpart and negating it
    // as signed would overflow.
    unsigned long long rest = negative ? 0ull - static_cast<unsigned long long>(value) : value;
    // Runs at least once, so that zero gives "0" and not an empty text.
    do {
        digits[count++] = static_cast<char>('0' + rest % 10);
        rest /= 10;
    } while (rest > 0);
    if (negative) digits[count++] = '-';
    while (count > 0 && at + 1 < size) buffer[at++] = digits[--count];
    buffer[at] = '\0';
}

const char* SignalName(int signal) {
    switch (signal) {
        case SIGSEGV: return "SIGSEGV";
        case SIGABRT: return "SIGABRT";
        case SIGFPE: return "SIGFPE";
        case SIGBUS: return "SIGBUS";
        case SIGILL: return "SIGILL";
    }
    return "signal";
}

// A write may take only a part, so the loop goes on with the rest. On failure it gives up, and the
// report stays cut short.
void WriteAll(int file, const char* text, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(file, text, size);
        if (written <= 0) return;
        text += written;
        size -= static_cast<std::size_t>(written);
    }
}

// Works on stack arrays and the buffers Start has filled, because the heap may be locked or broken
// when the signal comes. With second 1700000000, process 4242 and a counter of 0, the file is
// "crash-1700000000-4242-0.txt" in the folder.
void OnFatalSignal(int signal) {
    char path[1200];
    std::size_t at = 0;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    Append(path, sizeof path, at, gFolder);
    Append(path, sizeof path, at, "/crash-");
    AppendNumber(path, sizeof path, at, now.tv_sec);
    Append(path, sizeof path, at, "-");
    AppendNumber(path, sizeof path, at, getpid());
    Append(path, sizeof path, at, "-");
    AppendNumber(path, sizeof path, at, gReportCount.fetch_add(1));
    Append(path, sizeof path, at, ".txt");

    const int file = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file >= 0) {
        char line[128];
        std::size_t size = 0;
        Append(line, sizeof line, size, "kind: fatal signal\nsignal: ");
        Append(line, sizeof line, size, SignalName(signal));
        Append(line, sizeof line, size, "\nunix time: ");
        AppendNumber(line, sizeof line, size, now.tv_sec);
        Append(line, sizeof line, size, "\n");
        WriteAll(file, line, size);
        WriteAll(file, gHeader, gHeaderSize);
        WriteAll(file, "stack:\n", 7);
        void* frames[kDeepestTrace];
        const int depth = backtrace(frames, kDeepestTrace);
        // Writes straight to the descriptor; backtrace_symbols, as used for caught errors, would
        // allocate.
        backtrace_symbols_fd(frames, depth, file);
        ::close(file);
    }
    // The system's own handling follows: the process ends as it would have.
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

/// The machine's identifier from the save; a new one at the first start. It comes from the system's entropy, not
/// from the game's random source, so that the game's draws stay the same.
std::string MachineId() {
    // An identifier of any length but 32 is replaced by a new one and saved.
    std::string id = Prefs::GetString(CrashReports::kMachineIdKey);
    if (id.size() == 32) return id;
    std::random_device entropy;
    constexpr char kHex[] = "0123456789abcdef";
    id.clear();
    for (int i = 0; i < 8; ++i) {
        // Four hex digits are taken from each of eight draws, lowest first, which makes the 32:
        // bits ending in 0x1a2b add "b2a1".
        const unsigned bits = entropy();
        for (int nibble = 0; nibble < 4; ++nibble) id += kHex[(bits >> (4 * nibble)) & 15];
    }
    Prefs::SetString(CrashReports::kMachineIdKey, id);
    return id;
}

std::string gMachineId;

// A fault in a callback can come back on every frame: each text is reported once a run, and only so many in all, so
// that the folder cannot fill the disk.
constexpr std::size_t kMostErrorReports = 100;
// Holds the texts already reported. A text counts as soon as it is taken up, even if its file then
// cannot be written.
std::set<std::string> gReported;

/// The machine and the attributes, as lines of the report.
std::string HeaderText() {
    std::string text = "machine: " + gMachineId + "\nattributes:\n";
    for (const auto& [key, value] : gAttributes) text += "  " + key + ": " + value + "\n";
    return text;
}

// Runs in ordinary code and not in a signal handler, so it may allocate and use streams.
void WriteErrorReport(const std::string& message) {
    const std::string path = gFolderPath + "/error-" + std::to_string(std::time(nullptr)) + "-" +
                             std::to_string(getpid()) + "-" + std::to_string(gReportCount.fetch_add(1)) + ".txt";
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << "kind: error\ntime: " << DeviceClock::MachineNow().ToString() << "\nmessage: " << message << "\n"
         << HeaderText() << "stack:\n";
    void* frames[kDeepestTrace];
    const int depth = backtrace(frames, kDeepestTrace);
    char** symbols = backtrace_symbols(frames, depth);
    // The symbols are null when their memory could not be had; the report then ends after its
    // stack heading. They are one block, so a single free releases them.
    for (int i = 0; symbols && i < depth; ++i) file << symbols[i] << "\n";
    std::free(symbols);
    if (!file) Log::Warning("The crash report " + path + " cannot be written");
}

}  // namespace

namespace CrashReports {

void Start(const std::string& endpoint, const std::string& folder, const CrashAttributes& attributes) {
    // Stopping first keeps a second Start from saving our own handler as the previous one. It also
    // means that a throw below leaves reporting off.
    Stop();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) throw StartError("The crash report folder " + folder + " cannot be made: " + error.message());
    // The path and its terminator must fit, so 1023 characters are the most.
    if (folder.size() >= sizeof gFolder) throw StartError("The crash report folder's path is too long: " + folder);
    gEndpoint = endpoint;
    gFolderPath = folder;
    gAttributes = attributes;
    // Must come before HeaderText, which puts the identifier into the header.
    gMachineId = MachineId();
    std::memcpy(gFolder, folder.c_str(), folder.size() + 1);
    const std::string header = HeaderText();
    gHeaderSize = std::min(header.size(), sizeof gHeader);
    std::memcpy(gHeader, header.data(), gHeaderSize);

    // The first trace loads what it needs, which the signal handler must not do.
    void* frames[2];
    backtrace(frames, 2);

    // Its own stack, so that a stack overflow can still be reported.
    constexpr std::size_t kStackSize = 64 * 1024;
    gAlternateStack = std::make_unique<char[]>(kStackSize);
    stack_t stack{};
    stack.ss_sp = gAlternateStack.get();
    stack.ss_size = kStackSize;
    sigaltstack(&stack, nullptr);

    struct sigaction action {};
    action.sa_handler = OnFatalSignal;
    // SA_ONSTACK selects the separate stack. SA_RESETHAND restores the default action on entry, so
    // a second fault of the same kind inside the handler ends the process instead of entering it
    // again.
    action.sa_flags = SA_ONSTACK | SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &action, &gPrevious[i]);
    Errors::SetListener([](const std::string& text) { ReportError(text); });
    gStarted = true;
}

void Stop() {
    if (!gStarted) return;
    for (std::size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &gPrevious[i], nullptr);
    Errors::SetListener({});
    stack_t stack{};
    stack.ss_flags = SS_DISABLE;
    // The system must let go of the stack before its memory is released on the next line.
    sigaltstack(&stack, nullptr);
    gAlternateStack.reset();
    gEndpoint.clear();
    gReported.clear();
    gStarted = false;
}

bool IsStarted() { return gStarted; }

void ReportError(const std::string& text) {
    // The insertion comes last, so nothing is added while stopped or once the limit is reached:
    // the 101st different text is dropped.
    if (!gStarted || gReported.size() >= kMostErrorReports || !gReported.insert(text).second) return;
    WriteErrorReport(text);
    if (gReported.size() == kMostErrorReports) Log::Warning("No more errors are reported in this run");
}

}  // namespace CrashReports
