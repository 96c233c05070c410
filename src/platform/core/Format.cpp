/*
 * Turns numbers and patterns into text. Both float forms end in `FixedText`; the one without a
 * given precision first works out its decimals from the size of the number. `FormatTexts` receives
 * its values already converted by the `Format` template and only places them.
 */
#include "platform/core/Format.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr int kSignificantDigits = 7;

std::string FixedText(float value, int decimals) {
    // Room for the longest case: a sign, 39 whole digits, the point and 60 decimals make 101
    // characters.
    char buffer[128];
    const auto [end, failed] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (failed != std::errc{}) return "0";
    std::string text{buffer, end};
    // "-0.00" reads as a sign on nothing.
    if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
    return text;
}

}  // namespace

std::string ToText(float value) {
    // Settled first, as neither these values nor zero has a finite logarithm to turn into an int.
    if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
    if (value == 0) return "0";
    // Decimals enough for seven significant digits, then the zeros that carry nothing are cut.
    const int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    // For 0.25 the magnitude is -1, so 7 decimals give "0.2500000", cut to "0.25". From 10000000
    // upward the clamp gives 0 decimals and the whole part is printed in full.
    const int decimals = std::clamp(kSignificantDigits - 1 - magnitude, 0, 60);
    std::string text = FixedText(value, decimals);
    // Without a point the zeros count: "1000000" must not shrink to "1".
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    return text == "-0" ? "0" : text;
}

std::string ToText(float value, int decimals) {
    if (!std::isfinite(value)) return ToText(value);
    return FixedText(value, std::clamp(decimals, 0, 60));
}

std::string Padded(int value, int digits) {
    // Widened so that the lowest int can be negated. The sign is not counted in `digits`: -5 with
    // 3 gives "-005".
    const std::int64_t wide = value;
    std::string text = std::to_string(wide < 0 ? -wide : wide);
    if (static_cast<int>(text.size()) < digits) text.insert(0, static_cast<std::size_t>(digits) - text.size(), '0');
    return wide < 0 ? "-" + text : text;
}

std::string FormatTexts(std::string_view pattern, std::initializer_list<std::string> values) {
    std::string text;
    text.reserve(pattern.size());
    std::size_t at = 0;
    while (at < pattern.size()) {
        const std::size_t open = pattern.find('{', at);
        if (open == std::string_view::npos) break;
        const std::size_t close = pattern.find('}', open);
        if (close == std::string_view::npos) break;
        const std::string_view inside = pattern.substr(open + 1, close - open - 1);
        std::size_t index = 0;
        const auto [end, failed] = std::from_chars(inside.data(), inside.data() + inside.size(), index);
        text.append(pattern.substr(at, open - at));
        // The whole inside must be a number, so "{1x}" and "{}" stay as text.
        if (!inside.empty() && failed == std::errc{} && end == inside.data() + inside.size() && index < values.size()) {
            // Inserted text is not scanned again, so braces within a value stay literal.
            text.append(values.begin()[index]);
        } else {
            // Not a place for a value, or one for a value that was not given: kept as it stands, so it shows.
            text.append(pattern.substr(open, close - open + 1));
        }
        at = close + 1;
    }
    // Also takes the rest after a brace that is never closed.
    text.append(pattern.substr(std::min(at, pattern.size())));
    return text;
}

std::string UpperCase(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

std::string FirstCharacters(const std::string& text, std::size_t count) {
    std::size_t end = 0;
    // Each round takes one leading byte and the continuation bytes after it, so a two-byte letter
    // counts as one.
    for (std::size_t taken = 0; end < text.size() && taken < count; ++taken) {
        ++end;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
    }
    return text.substr(0, end);
}
