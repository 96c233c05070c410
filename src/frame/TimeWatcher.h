#pragma once

#include <string>

/// Countdown texts of a number of seconds. Holds no state.
class TimeWatcher {
public:
    /// "hh:mm:ss" of the whole seconds (the fraction cut off); below 0 counts as 0; 100 hours or more take three
    /// digits.
    std::string CompileTimerString(float seconds) const;
    /// "mm:ss" of the nearest whole second (halves to even), at least 0; whole hours are dropped.
    std::string CompileTimerStringShort(float value) const;
};

/// Roman numerals.
class NmbConverter {
public:
    /// "N" for 0; a fraction is dropped; a negative number gives the empty text.
    static std::string ConvertToRoman(float nmb);
};
