/*
 * Converts between calendar text and a count of seconds, and reads the local clock. `Parse` and
 * `ToString` meet in a day number counted from 1970-01-01, which `DaysFromCivil` and
 * `CivilFromDays` translate in opposite directions. Clock readings come from a replaceable source
 * shared by the whole program, or from the machine when none is set.
 */
#include "platform/timing/DateTime.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace {

std::function<DateTime()> gSource;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads `count` digits at `at`; -1 when any of them is not a digit.
int Digits(std::string_view text, std::size_t at, int count) {
    int value = 0;
    for (int i = 0; i < count; ++i) {
        const char c = text[at + i];
        if (!IsDigit(c)) return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

// Days from 1970-01-01 to the given day of the proleptic Gregorian calendar.
std::int64_t DaysFromCivil(std::int64_t year, int month, int day) {
    // The year is made to begin in March, so that a leap day falls at its end and does not shift
    // the months. January and February thus belong to the year before.
    year -= month <= 2;
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yearOfEra = year - era * 400;
    const int shiftedMonth = month > 2 ? month - 3 : month + 9;
    // Gives the days before each month counted from March: 0, 31, 61, 92 and so on.
    const std::int64_t dayOfYear = (153 * shiftedMonth + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // An era is 400 years, or 146097 days. For 1970-01-01 the era is 4 and the day of the era
    // 135080, and 584388 + 135080 - 719468 = 0.
    return era * 146097 + dayOfEra - 719468;
}

struct Civil {
    std::int64_t year;
    int month;
    int day;
};

Civil CivilFromDays(std::int64_t days) {
    days += 719468;
    // Division cuts toward zero, so negative days are shifted first to land in the earlier era.
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t dayOfEra = days - era * 146097;
    // Takes out the leap days before dividing by 365. Day 59 has day of era 135139, which gives
    // (135139 - 92 + 3 - 0) / 365 = 370, and in the end 1970-03-01.
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    const int month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    return {yearOfEra + era * 400 + (month <= 2), month, day};
}

int DaysInMonth(std::int64_t year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // `month` must be from 1 to 12, which `Parse` has checked before it calls.
    return month == 2 && leap ? 29 : kDays[month - 1];
}

}  // namespace

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    // yyyy-MM-dd HH:mm:ss, exactly 19 characters.
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' ||
        text[16] != ':') {
        return std::nullopt;
    }
    const int year = Digits(text, 0, 4);
    const int month = Digits(text, 5, 2);
    const int day = Digits(text, 8, 2);
    const int hour = Digits(text, 11, 2);
    const int minute = Digits(text, 14, 2);
    const int second = Digits(text, 17, 2);
    // A field with a non-digit is -1 and fails its lower bound here.
    if (year < 0 || month < 1 || month > 12 || day < 1 || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
        second < 0 || second > 59) {
        return std::nullopt;
    }
    if (day > DaysInMonth(year, month)) return std::nullopt;
    const std::int64_t days = DaysFromCivil(year, month, day);
    return DateTime{static_cast<double>(days * 86400 + hour * 3600 + minute * 60 + second)};
}

std::string DateTime::ToString() const {
    // Whole seconds, cut toward the past, so that a reading never prints as a later second than it is.
    const auto whole = static_cast<std::int64_t>(std::floor(seconds));
    std::int64_t days = whole / 86400;
    std::int64_t rest = whole % 86400;
    // One second before 1970 leaves a rest of -1, which becomes 86399 on day -1: 1969-12-31
    // 23:59:59.
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    const Civil date = CivilFromDays(days);
    char text[48];
    std::snprintf(text, sizeof text, "%04lld-%02d-%02d %02d:%02d:%02d", static_cast<long long>(date.year), date.month,
                  date.day, static_cast<int>(rest / 3600), static_cast<int>(rest % 3600 / 60),
                  static_cast<int>(rest % 60));
    return text;
}

DateTime DateTime::Date() const {
    // Rounding down rather than toward zero keeps times before 1970 on their own day.
    const double day = std::floor(seconds / 86400);
    return {day * 86400};
}

namespace DeviceClock {

DateTime Now() { return gSource ? gSource() : MachineNow(); }

DateTime MachineNow() {
    const auto now = std::chrono::system_clock::now();
    const double utc = std::chrono::duration<double>(now.time_since_epoch()).count();
    // The offset is looked up for the same instant as `utc`, which keeps its fraction of a second.
    // Since the offset follows daylight saving, the reading jumps when that changes.
    const std::time_t whole = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&whole, &local);
    // The local reading counts from a local midnight, so the zone's offset is added to the universal time.
    return {utc + static_cast<double>(local.tm_gmtoff)};
}

void SetSource(std::function<DateTime()> source) { gSource = std::move(source); }

}  // namespace DeviceClock
