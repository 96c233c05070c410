#pragma once

#include <string>

#include "platform/scene/Component.h"

/// Where an explorer site keeps the day on which it opens next.
class ExploredSaving : public Component {
public:
    /// The saved key is this prefix followed by the site's id.
    static constexpr const char* NextDayRelease = "NextDayRelease_";

    void Save(const std::string& id, int nextDay) const;
    /// The saved day, `firstDay` while none is saved.
    int LoadDay(const std::string& id, int firstDay) const;
};
