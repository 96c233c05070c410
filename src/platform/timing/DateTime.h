#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// A reading of the local wall clock.
struct DateTime {
    double seconds = 0;  // since 1970-01-01 00:00:00, local time

    /// From "yyyy-MM-dd HH:mm:ss"; nothing for any other text.
    static std::optional<DateTime> Parse(std::string_view text);
    /// As "yyyy-MM-dd HH:mm:ss".
    std::string ToString() const;

    DateTime AddSeconds(double amount) const { return {seconds + amount}; }
    DateTime AddMinutes(double amount) const { return AddSeconds(amount * 60); }
    DateTime AddHours(double amount) const { return AddSeconds(amount * 3600); }
    DateTime AddDays(double amount) const { return AddSeconds(amount * 86400); }
    /// The midnight that began this day.
    DateTime Date() const;

    /// In seconds.
    double operator-(DateTime earlier) const { return seconds - earlier.seconds; }
    auto operator<=>(const DateTime&) const = default;
};

/// The device's clock. The player may set it, so it can jump either way.
namespace DeviceClock {

DateTime Now();
/// The machine's own clock, whatever the source is.
DateTime MachineNow();
/// An empty source is the machine's clock.
void SetSource(std::function<DateTime()> source);

}  // namespace DeviceClock
