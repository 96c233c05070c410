#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

using PrefValue = std::variant<int, float, std::string>;
using PrefTable = std::map<std::string, PrefValue, std::less<>>;

/// The saved game: typed keys, read from memory. All that one frame changes is stored together or not at all.
/// A key that is absent or holds another type reads as the default.
namespace Prefs {

int GetInt(std::string_view key, int otherwise = 0);
float GetFloat(std::string_view key, float otherwise = 0);
std::string GetString(std::string_view key, std::string_view otherwise = {});
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
bool HasKey(std::string_view key);
void DeleteAll();
/// Stores the changes at the end of this frame, however recent the last write is.
void Flush();
const PrefTable& All();

/// Opens the save in `folder`, creating it when new. A damaged file is set aside under a new name and the copy made at
/// the last good start takes its place; every good start makes that copy anew. Keys set before it are dropped. Throws a
/// `StartError` when another game holds the folder or it cannot be used.
void Open(const std::string& folder);
/// A save that lives in memory only, as the tests use. This is also the state before any `Open`.
void OpenInMemory();
/// Stores what is pending, then lets go of the folder.
void Close();

// For the frame loop.
/// Stores the frame's changes, unless the last write is less than a quarter of a second old.
void EndFrame();
/// The same on a clock of the caller's, in seconds.
void EndFrameAt(double realSeconds);
/// Stores what is pending now, as on pause and quit.
void Save();

// For tests.
/// Whether changes wait to be stored, for instance after a failed write.
bool HasPendingChanges();
/// What the file holds now, read back from it.
PrefTable ReadStored();
/// Caps the file at `pages` pages of the store, 0 for no cap, so that a write meets a full disk.
void SetPageLimit(int pages);
/// Makes every write fail as on a full disk, journal and all, until called with false.
void SetDiskFull(bool full);

}  // namespace Prefs
