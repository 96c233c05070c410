/*
 * Keeps typed keys in memory and mirrors them into an SQLite file. The getters read only the table
 * in memory. Setters change that table and note the change, and a later end of frame, save or
 * close puts the noted changes into one transaction. It all works on one shared store, which lives
 * in memory alone until a folder is opened. Opening goes lock, file, backup, and closing goes
 * write, database, lock, so the file is used only while the folder is held.
 */
#include "platform/storage/Prefs.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <limits>
#include <stdexcept>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/timing/Time.h"

namespace fs = std::filesystem;

namespace {

constexpr double kShortestWriteGap = 0.25;  // seconds: at most four writes a second
constexpr const char* kFileName = "prefs.db";
constexpr const char* kBackupName = "prefs.backup.db";
constexpr const char* kLockName = "game.lock";

// How a value's type is stored beside it.
enum StoredType { kInt = 0, kFloat = 1, kText = 2 };

/// A file that is not a store of ours, or one whose pages are broken.
struct Damaged : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// SQLite may put detail in the higher bits of an extended code, and the low byte is the plain one:
// 267 & 0xff gives 11, which is SQLITE_CORRUPT. Other errors, such as a full disk or a busy file,
// must not count as damage, because damage makes `OpenFile` move the save away.
bool IsDamage(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Owns one prepared statement. Failures leave as exceptions, and the destructor still finalises
// the statement on the way out.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) : _db(db) { Check(sqlite3_prepare_v2(db, sql, -1, &_statement, nullptr)); }
    ~Statement() { sqlite3_finalize(_statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    /// True while there is a row.
    bool Step() {
        const int code = sqlite3_step(_statement);
        if (code == SQLITE_ROW) return true;
        if (code == SQLITE_DONE) return false;
        Check(code);
        return false;
    }
    void Reset() {
        sqlite3_reset(_statement);
        sqlite3_clear_bindings(_statement);
    }
    sqlite3_stmt* operator*() const { return _statement; }
    void Check(int code) const;

private:
    sqlite3* _db;
    sqlite3_stmt* _statement = nullptr;
};

// The exception type decides what follows: `OpenFile` recovers from `Damaged`, while other errors
// end the opening.
[[noreturn]] void Fail(sqlite3* db, int code) {
    const std::string text = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    if (IsDamage(code)) throw Damaged(text);
    throw std::runtime_error(text);
}

void Statement::Check(int code) const {
    if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE) Fail(_db, code);
}

void Execute(sqlite3* db, const char* sql) {
    const int code = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) Fail(db, code);
}

std::string TimeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

/// The store: what the game reads, what waits to be written, and the file it goes to.
struct Store {
    PrefTable all;
    // The changes since the last good write, and whether a wipe of all keys comes before them.
    PrefTable changes;
    bool wiped = false;
    bool flushWanted = false;
    bool failing = false;
    bool diskFull = false;  // for tests
    // So far back that the first change is written at the first end of frame, whatever the clock
    // reads.
    double lastWrite = -1e300;

    fs::path folder;
    sqlite3* db = nullptr;
    int lockFile = -1;
};

Store& TheStore() {
    static Store store;
    return store;
}

void CloseDatabase(sqlite3*& db) {
    if (db) sqlite3_close_v2(db);
    db = nullptr;
}

// Throws on the first row whose declared type and stored type disagree, so a caller gets a whole
// table or none. This sends a file with sound pages but wrong contents to recovery as well.
PrefTable ReadTable(sqlite3* db) {
    PrefTable table;
    Statement select(db, "SELECT key, type, value FROM prefs");
    while (select.Step()) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(*select, 0));
        const int type = sqlite3_column_int(*select, 1);
        const int stored = sqlite3_column_type(*select, 2);
        if (!key) throw Damaged("a key without a name");
        if (type == kInt && stored == SQLITE_INTEGER) {
            table.emplace(key, static_cast<int>(sqlite3_column_int64(*select, 2)));
        } else if (type == kFloat && stored == SQLITE_FLOAT) {
            table.emplace(key, static_cast<float>(sqlite3_column_double(*select, 2)));
        } else if (type == kFloat && stored == SQLITE_NULL) {
            // The store keeps a float that is not a number as no value.
            table.emplace(key, std::numeric_limits<float>::quiet_NaN());
        } else if (type == kText && stored == SQLITE_TEXT) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(*select, 2));
            table.emplace(key, std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(*select, 2))));
        } else {
            throw Damaged("the key " + std::string(key) + " holds a value of no known type");
        }
    }
    return table;
}

/// Opens the file and reads it whole. Throws `Damaged` for a file that is not a sound store.
sqlite3* OpenDatabase(const fs::path& path, PrefTable& table) {
    sqlite3* db = nullptr;
    const int code = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    try {
        if (code != SQLITE_OK) Fail(db, code);
        sqlite3_busy_timeout(db, 1000);
        // SQLite opens files lazily, so this is the first statement to read the file, and one that
        // is no database fails here as `Damaged`.
        Execute(db, "PRAGMA journal_mode=WAL");
        Execute(db, "PRAGMA synchronous=NORMAL");
        {
            // The block finalises the check before the table is made and read. A sound file
            // answers with the single row `ok`, so the first row is enough.
            Statement check(db, "PRAGMA quick_check");
            if (!check.Step()) throw Damaged("the check gave no answer");
            const auto* answer = reinterpret_cast<const char*>(sqlite3_column_text(*check, 0));
            if (!answer || std::strcmp(answer, "ok") != 0) throw Damaged(answer ? answer : "the check failed");
        }
        // `value` has no declared type, so SQLite stores what is bound without converting it: a
        // float 2.0 stays a real and does not turn into the integer 2, which `ReadTable` would
        // reject.
        Execute(db,
                "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) "
                "WITHOUT ROWID");
        table = ReadTable(db);
        return db;
    } catch (...) {
        CloseDatabase(db);
        throw;
    }
}

fs::path Beside(const fs::path& path, const std::string& ending) { return fs::path(path.string() + ending); }

/// Moves a damaged file and its journal out of the way under a name that no other file has.
void SetAside(const fs::path& path) {
    const std::string stamp = ".damaged-" + TimeStamp();
    std::string ending = stamp;
    for (int n = 2; fs::exists(Beside(path, ending)); ++n) ending = stamp + "-" + std::to_string(n);
    // The journal first: a stop part way leaves the damaged file where it is, to be found again, and never a journal
    // beside a new file.
    for (const char* part : {"-wal", "-shm", ""}) {
        const fs::path from = Beside(path, part);
        std::error_code error;
        if (fs::exists(from, error)) fs::rename(from, Beside(path, ending + part));
    }
    Log::Warning("The save " + path.filename().string() + " was damaged and is kept as " +
                 Beside(path, ending).filename().string());
}

/// Copies through a temporary file, so that a copy cut short is never taken for a whole one.
void CopyWhole(const fs::path& from, const fs::path& to) {
    const fs::path part = Beside(to, ".part");
    fs::copy_file(from, part, fs::copy_options::overwrite_existing);
    fs::rename(part, to);
}

/// Writes a consistent copy of the open store, also of what is still in its journal.
void MakeBackup(sqlite3* db, const fs::path& to) {
    const fs::path part = Beside(to, ".part");
    fs::remove(part);
    sqlite3* copy = nullptr;
    int code = sqlite3_open_v2(part.c_str(), &copy, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code == SQLITE_OK) {
        sqlite3_backup* backup = sqlite3_backup_init(copy, "main", db, "main");
        if (backup) {
            sqlite3_backup_step(backup, -1);
            code = sqlite3_backup_finish(backup);
        } else {
            code = sqlite3_errcode(copy);
        }
    }
    sqlite3_close_v2(copy);
    // Only a warning: the rename below has not happened, so an earlier backup is still whole and
    // in place.
    if (code != SQLITE_OK) {
        Log::Warning(std::string("The copy of the save could not be made: ") + sqlite3_errstr(code));
        return;
    }
    fs::rename(part, to);
}

// The lock is tried without waiting, so a second game fails at once instead of hanging. The system
// drops it when the descriptor closes, also when the process dies, and close-on-exec keeps it out
// of programs started from here.
void TakeLock(Store& store, const fs::path& folder) {
    const fs::path path = folder / kLockName;
    const int file = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (file < 0) throw StartError("The data folder " + folder.string() + " cannot be used: " + std::strerror(errno));
    if (flock(file, LOCK_EX | LOCK_NB) != 0) {
        ::close(file);
        throw StartError("Another copy of the game is already running on the data folder " + folder.string());
    }
    store.lockFile = file;
}

void ReleaseLock(Store& store) {
    if (store.lockFile >= 0) ::close(store.lockFile);
    store.lockFile = -1;
}

/// Opens the store's file; when it is damaged, the backup's copy in its place, and failing that an empty store.
void OpenFile(Store& store) {
    const fs::path path = store.folder / kFileName;
    const fs::path backup = store.folder / kBackupName;
    // Attempt 0 takes the file as it is, attempt 1 the backup's copy or, with no backup, a new
    // empty file, and attempt 2 an empty file after a bad copy. Only `Damaged` goes round again; a
    // full disk or missing rights leave the loop, so a healthy save is not moved away for them.
    for (int attempt = 0;; ++attempt) {
        try {
            store.db = OpenDatabase(path, store.all);
            return;
        } catch (const Damaged& damage) {
            if (attempt >= 2) throw StartError("The save in " + store.folder.string() + " cannot be made anew");
            Log::Error(std::string("The save cannot be read: ") + damage.what());
            if (attempt == 0) {
                SetAside(path);
                if (fs::exists(backup)) {
                    CopyWhole(backup, path);
                    Log::Warning("The save goes on from the copy made at the last good start");
                }
            } else {
                // The copy was no better. It is dropped, the file it came from is kept for a look, and a new save
                // begins.
                for (const char* part : {"", "-wal", "-shm"}) fs::remove(Beside(path, part));
                SetAside(backup);
            }
        }
    }
}

// Puts the pending changes into the file in one transaction. They are forgotten only after the
// commit, so after a failure the next call starts over with the same set. A failed write does not
// throw to the caller; it shows in `failing`.
void Write(Store& store) {
    if (!store.db) {
        // A store in memory has nothing to write to.
        store.changes.clear();
        store.wiped = false;
        return;
    }
    try {
        if (store.diskFull) throw std::runtime_error(sqlite3_errstr(SQLITE_FULL));
        Execute(store.db, "BEGIN IMMEDIATE");
        if (store.wiped) Execute(store.db, "DELETE FROM prefs");
        Statement upsert(store.db, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?, ?, ?)");
        for (const auto& [key, value] : store.changes) {
            upsert.Reset();
            // SQLITE_STATIC lets SQLite use the bytes without copying them, so `changes` must stay
            // untouched until the statement is gone.
            upsert.Check(sqlite3_bind_text(*upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC));
            if (const int* number = std::get_if<int>(&value)) {
                sqlite3_bind_int(*upsert, 2, kInt);
                sqlite3_bind_int(*upsert, 3, *number);
            } else if (const float* real = std::get_if<float>(&value)) {
                sqlite3_bind_int(*upsert, 2, kFloat);
                sqlite3_bind_double(*upsert, 3, *real);
            } else {
                const std::string& text = std::get<std::string>(value);
                sqlite3_bind_int(*upsert, 2, kText);
                sqlite3_bind_text(*upsert, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
            }
            upsert.Step();
        }
        Execute(store.db, "COMMIT");
    } catch (const std::exception& error) {
        // SQLite may have rolled back by itself, for example on a full disk, and a second rollback
        // would be an error. Autocommit is off only while a transaction is still open.
        if (!sqlite3_get_autocommit(store.db)) sqlite3_exec(store.db, "ROLLBACK", nullptr, nullptr, nullptr);
        // Said once for a run of failures; the changes stay and go in with a later write.
        if (!store.failing)
            Log::Error(std::string("The save could not be written, it is tried again: ") + error.what());
        store.failing = true;
        return;
    }
    if (store.failing) Log::Info("The save is written again");
    store.failing = false;
    store.changes.clear();
    store.wiped = false;
}

// Setting the value a key already has notes nothing and causes no write. The type counts as well:
// int 1 over float 1 is a change. Several changes to one key before a write leave one entry with
// the last value.
void Change(std::string_view key, PrefValue value) {
    Store& store = TheStore();
    auto found = store.all.find(key);
    if (found != store.all.end()) {
        if (found->second == value) return;
        found->second = value;
    } else {
        store.all.emplace(std::string(key), value);
    }
    const auto change = store.changes.find(key);
    if (change != store.changes.end()) {
        change->second = std::move(value);
    } else {
        store.changes.emplace(std::string(key), std::move(value));
    }
}

// Null both for an absent key and for one of another type, which is how the getters fall back to
// the default. The pointer is good only until the entry is changed or removed.
template <class T>
const T* Find(std::string_view key) {
    const PrefTable& all = TheStore().all;
    const auto found = all.find(key);
    return found == all.end() ? nullptr : std::get_if<T>(&found->second);
}

}  // namespace

namespace Prefs {

int GetInt(std::string_view key, int otherwise) {
    const int* value = Find<int>(key);
    return value ? *value : otherwise;
}

float GetFloat(std::string_view key, float otherwise) {
    const float* value = Find<float>(key);
    return value ? *value : otherwise;
}

std::string GetString(std::string_view key, std::string_view otherwise) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(otherwise);
}

void SetInt(std::string_view key, int value) { Change(key, value); }
void SetFloat(std::string_view key, float value) { Change(key, value); }
void SetString(std::string_view key, std::string_view value) { Change(key, std::string(value)); }

bool HasKey(std::string_view key) { return TheStore().all.contains(key); }

// Pending changes are older than the wipe and are dropped with it. Keys set afterwards gather in
// `changes` anew, and `Write` inserts them after its delete.
void DeleteAll() {
    Store& store = TheStore();
    store.all.clear();
    store.changes.clear();
    store.wiped = true;
}

void Flush() { TheStore().flushWanted = true; }

const PrefTable& All() { return TheStore().all; }

void Open(const std::string& folder) {
    // Lets go of the folder held so far; without this, reopening the same folder would meet our
    // own lock.
    Close();
    Store& store = TheStore();
    store.all.clear();
    store.folder = folder;
    std::error_code error;
    fs::create_directories(store.folder, error);
    if (error) throw StartError("The data folder " + folder + " cannot be made: " + error.message());
    TakeLock(store, store.folder);
    try {
        OpenFile(store);
        MakeBackup(store.db, store.folder / kBackupName);
    } catch (const StartError&) {
        ReleaseLock(store);
        throw;
    } catch (const std::exception& failure) {
        CloseDatabase(store.db);
        ReleaseLock(store);
        throw StartError("The save in " + folder + " cannot be opened: " + failure.what());
    }
}

void OpenInMemory() {
    Close();
    TheStore().all.clear();
}

// The write needs the database, and the lock goes last so that no other game opens the file while
// it is in use here. The fresh `Store` also clears the switch for a full disk.
void Close() {
    Store& store = TheStore();
    Save();
    if (store.failing) Log::Error("The save is closed with changes that could not be written");
    CloseDatabase(store.db);
    ReleaseLock(store);
    store = Store{};
}

void EndFrame() { EndFrameAt(Time::RealNow()); }

// With the last write at 10.0, a change at 10.1 waits and goes in with the first frame at 10.25 or
// later. `Flush` lifts the wait for one attempt; if that fails, the next keeps the usual gap.
void EndFrameAt(double realSeconds) {
    Store& store = TheStore();
    if (!HasPendingChanges()) {
        store.flushWanted = false;
        return;
    }
    if (!store.flushWanted && realSeconds - store.lastWrite < kShortestWriteGap) return;
    // A failed write is tried again at the same pace, not on every frame.
    store.lastWrite = realSeconds;
    store.flushWanted = false;
    Write(store);
}

void Save() {
    Store& store = TheStore();
    if (HasPendingChanges()) Write(store);
    store.flushWanted = false;
}

// A wipe counts by itself, since `DeleteAll` leaves `changes` empty.
bool HasPendingChanges() {
    const Store& store = TheStore();
    return store.wiped || !store.changes.empty();
}

PrefTable ReadStored() {
    const Store& store = TheStore();
    return store.db ? ReadTable(store.db) : PrefTable{};
}

void SetPageLimit(int pages) {
    Store& store = TheStore();
    if (!store.db) return;
    // Zero or less becomes a number of pages too large to be met in practice. The cap belongs to
    // the open connection and is gone after the next `Open`.
    const std::string sql = "PRAGMA max_page_count=" + std::to_string(pages > 0 ? pages : 1073741823);
    Execute(store.db, sql.c_str());
}

void SetDiskFull(bool full) { TheStore().diskFull = full; }

}  // namespace Prefs
