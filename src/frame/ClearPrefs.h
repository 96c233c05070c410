#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

/// The kind of a kept value. Floats are never kept.
enum class PrefsType { String = 0, Int = 1 };

/// One kept key: its value is read when the record is made and written back by `Load`.
struct SavingPrefs {
    SavingPrefs(std::string key, PrefsType kind);
    /// Writes the held value back; an absent key comes back as 0 or the empty text.
    void Load() const;

    std::string titlePrefs;
    PrefsType prefsType;
    int intValue = 0;
    std::string stringValue;
};

/// The location-change reset: a new location starts from scratch but keeps currencies, achievements, tutorial and hint
/// flags, pets, bought shop characters, the day number and a few more (the keep-list).
class ClearPrefs : public Component {
public:
    /// Snapshot of the keep-list, delete every key, write the snapshot back.
    void ClearPrefsForRestartLvl();
    void SaveBeforeReload();
    void Load();

    /// The kept keys, in the order they are read and written back.
    static std::vector<std::pair<std::string, PrefsType>> KeepList();

    /// The snapshot in progress; empty between resets.
    std::vector<SavingPrefs> savingPrefs;
};

/// The full reset: every key is deleted and the game starts again from the loading scene.
class FullGameReset : public Component {
public:
    void GameReset();
};
