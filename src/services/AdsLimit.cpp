#include "services/AdsLimit.h"

#include <optional>

#include "platform/storage/Prefs.h"
#include "platform/timing/DateTime.h"

void AdsLimit::OnStart() {
    Load();
    ClearPref();
    CheckCounter();
}

// The stamp follows the count to this moment; a day that turned meanwhile starts the count again first.
void AdsLimit::OnDisable() {
    ClearPref();
    StampNow();
}

void AdsLimit::Load() { _counter = Prefs::GetInt(_btnIdPref); }
void AdsLimit::Save() { Prefs::SetInt(_btnIdPref, _counter); }

void AdsLimit::CheckCounter() {
    if (_counter >= _limitWatch) DoAfterLimit();
}

void AdsLimit::AddToCounter() {
    ClearPref();
    ++_counter;
    Save();
    CheckCounter();
}

void AdsLimit::ClearPref() {
    const DateTime now = DeviceClock::Now();
    const std::optional<DateTime> stamp = DateTime::Parse(Prefs::GetString(DateKey()));
    if (!stamp) {
        // No day is known, so the count is today's.
        StampNow();
        return;
    }
    if (stamp->Date() == now.Date()) return;
    StampNow();
    _counter = 0;
    Save();
}

std::string AdsLimit::DateKey() const { return _btnIdPref + std::string(kDateSuffix); }

void AdsLimit::StampNow() { Prefs::SetString(DateKey(), DeviceClock::Now().ToString()); }
