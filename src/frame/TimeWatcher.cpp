/*
 * Turns a number of seconds into clock text by integer division and remainder, and a number into
 * Roman numerals by repeated subtraction.
 */
#include "frame/TimeWatcher.h"

#include <cmath>

#include "platform/core/Format.h"

namespace {

constexpr long long kHour = 3600;
constexpr long long kMinute = 60;

}  // namespace

std::string TimeWatcher::CompileTimerString(float seconds) const {
    const long long whole = static_cast<long long>(std::max(0.f, seconds));
    // Hours are not wrapped at a day. For example, 3725.9 is cut to 3725, which leaves 125 after
    // the hour and gives "01:02:05".
    return Padded(static_cast<int>(whole / kHour), 2) + ":" + Padded(static_cast<int>(whole % kHour / kMinute), 2) +
           ":" + Padded(static_cast<int>(whole % kMinute), 2);
}

std::string TimeWatcher::CompileTimerStringShort(float value) const {
    // nearbyint rounds halves to even in the default rounding mode.
    const long long rounded = std::max(0LL, static_cast<long long>(std::nearbyint(value)));
    // The remainder by an hour comes first, so 3600 gives "00:00" and 3725 gives "02:05".
    return Padded(static_cast<int>(rounded % kHour / kMinute), 2) + ":" +
           Padded(static_cast<int>(rounded % kMinute), 2);
}

std::string NmbConverter::ConvertToRoman(float nmb) {
    if (nmb == 0) return "N";
    if (nmb < 0) return "";
    struct Numeral {
        int value;
        const char* letters;
    };
    static constexpr Numeral kTable[] = {{1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"},
                                         {90, "XC"},  {50, "L"},   {40, "XL"}, {10, "X"},   {9, "IX"},
                                         {5, "V"},    {4, "IV"},   {1, "I"}};
    std::string roman;
    float left = nmb;
    for (const Numeral& numeral : kTable) {
        // The table runs from large to small with the subtractive pairs in place, so taking the
        // largest value that fits is enough: 1994 becomes M, CM, XC, IV.
        while (left >= static_cast<float>(numeral.value)) {
            roman += numeral.letters;
            left -= static_cast<float>(numeral.value);
        }
    }
    return roman;
}
