/*
 * Stores a site's next opening day as an integer preference, under a key built from its id.
 */
#include "events/ExploredSaving.h"

#include "platform/storage/Prefs.h"

void ExploredSaving::Save(const std::string& id, int nextDay) const {
    Prefs::SetInt(std::string(NextDayRelease) + id, nextDay);
}

int ExploredSaving::LoadDay(const std::string& id, int firstDay) const {
    return Prefs::GetInt(std::string(NextDayRelease) + id, firstDay);
}
