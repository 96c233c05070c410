#pragma once

#include <string>
#include <string_view>

#include "platform/scene/Component.h"

/// A button's daily limit of watched ads: a counter saved under its key and the day it counts, saved under the key
/// followed by "_date" as "yyyy-MM-dd HH:mm:ss". A new calendar day starts the count again.
class AdsLimit : public Component {
public:
    static constexpr std::string_view kDateSuffix = "_date";

    // Set by the scene.
    int _limitWatch = 10;  // uses allowed per day
    std::string _btnIdPref;

    int Counter() const { return _counter; }

    void Load();
    void Save();
    /// Runs `DoAfterLimit` when the day's uses are spent.
    void CheckCounter();
    /// Counts one use and runs `DoAfterLimit` when it spends the day's uses.
    virtual void AddToCounter();
    /// Starts the count again when the stamp is of an earlier or later day; a stamp that cannot be read counts as
    /// absent.
    virtual void ClearPref();

protected:
    /// What the button does once the day's uses are spent.
    virtual void DoAfterLimit() = 0;

    void OnStart() override;
    void OnDisable() override;

    /// Dates the count to this moment.
    void StampNow();

    int _counter = 0;

private:
    std::string DateKey() const;
};
